-- params: @RequestNum varchar(20), @Submitted datetime, @LRATime datetime, @AccessionNum varchar(30), @Result text, @Remarks text, @Interpretation text, @ResultInterpretation text, @Site text, @Specimen text
-- The result with its interpretation of a request, over the one saved before; the reported moment
-- is the first save's.
INSERT INTO tbLabResultInterpretation (RequestNum, samplesubmitted, lratime, AccessionNum, Result, Remarks,
                                       Interpretation, ResultInterpretation, site, Specimen, ResultDate, SavedDate)
VALUES (@RequestNum, @Submitted, @LRATime, @AccessionNum, @Result, @Remarks, @Interpretation, @ResultInterpretation,
        @Site, @Specimen, getdate(), getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    samplesubmitted = excluded.samplesubmitted,
    lratime = excluded.lratime,
    AccessionNum = excluded.AccessionNum,
    Result = excluded.Result,
    Remarks = excluded.Remarks,
    Interpretation = excluded.Interpretation,
    ResultInterpretation = excluded.ResultInterpretation,
    site = excluded.site,
    Specimen = excluded.Specimen,
    SavedDate = excluded.SavedDate;
