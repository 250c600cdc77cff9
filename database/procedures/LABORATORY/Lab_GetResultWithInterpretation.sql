-- params: @RequestNum varchar(20)
-- The saved result with its interpretation of a request.
SELECT RequestNum, samplesubmitted, lratime, AccessionNum, Result, Interpretation, ResultInterpretation, site,
       Specimen, ResultDate
FROM tbLabResultInterpretation
WHERE RequestNum = @RequestNum;
