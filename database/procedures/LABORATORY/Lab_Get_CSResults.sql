-- params: @RequestNum varchar(20)
-- The saved texts and dates of a culture and sensitivity result.
SELECT ResultDate, InoculationDate, Organism, Specimen, Additional, AccessionNum, samplesubmitted, lratime,
       microscopy, Org1, Org2, Org3, Org4
FROM tbLabResultCS
WHERE RequestNum = @RequestNum;
