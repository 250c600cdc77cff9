-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Logbook datetime, @AccessionNum varchar(15), @Specimen varchar(500), @SpecimenNumber varchar(500), @VisualAppearance varchar(500), @AFBResult varchar(500), @Remarks varchar(4000), @Method varchar(500), @Finished datetime
-- An AFB smear result as its request's generic result row: the specimen, specimen number, visual
-- appearance and AFB result in Result1 to Result4, the remarks in Result20; the saved-result
-- header keeps the method and the finished moment. Both save modes write the same rows.
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result20, AccessionNum, ResultDate,
                               samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @Specimen, @SpecimenNumber, @VisualAppearance, @AFBResult, @Remarks, @AccessionNum, getdate(),
        @Submitted, @Logbook, @Finished)
ON CONFLICT (RequestNum) DO UPDATE SET
    Result1         = excluded.Result1,
    Result2         = excluded.Result2,
    Result3         = excluded.Result3,
    Result4         = excluded.Result4,
    Result20        = excluded.Result20,
    AccessionNum    = excluded.AccessionNum,
    ResultDate      = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime         = excluded.lratime,
    DateFinished    = excluded.DateFinished;
INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, AccessionNum, Method, DateFinished)
VALUES (@RequestNum, @Logbook, @Submitted, getdate(), 0, @AccessionNum, @Method, @Finished)
ON CONFLICT (RequestNum) DO UPDATE SET
    lratime         = excluded.lratime,
    samplesubmitted = excluded.samplesubmitted,
    ResultDate      = excluded.ResultDate,
    AccessionNum    = excluded.AccessionNum,
    Method          = excluded.Method,
    DateFinished    = excluded.DateFinished;
