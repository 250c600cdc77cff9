-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Logbook datetime, @AccessionNum varchar(15), @Method varchar(500), @PatientValue varchar(500), @NormalPatientValue varchar(500), @ControlValue varchar(500), @NormalControlValue varchar(500), @AbnormalControlValue varchar(500), @AbnormalControlRange varchar(500), @INR varchar(500), @NormalValue varchar(500), @Comments varchar(4000), @HeaderMethod varchar(500), @Finished datetime
-- An APTT result as its request's generic result row: the method and the eight values in Result1
-- to Result9, the comments in Result20; the saved-result header keeps the method and the finished
-- moment, which the window reads back from there. Both save modes write the same rows.
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9,
                               Result20, AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @Method, @PatientValue, @NormalPatientValue, @ControlValue, @NormalControlValue, @AbnormalControlValue,
        @AbnormalControlRange, @INR, @NormalValue, @Comments, @AccessionNum, getdate(), @Submitted, @Logbook, @Finished)
ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1,
    Result2 = excluded.Result2,
    Result3 = excluded.Result3,
    Result4 = excluded.Result4,
    Result5 = excluded.Result5,
    Result6 = excluded.Result6,
    Result7 = excluded.Result7,
    Result8 = excluded.Result8,
    Result9 = excluded.Result9,
    Result20 = excluded.Result20,
    AccessionNum    = excluded.AccessionNum,
    ResultDate      = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime         = excluded.lratime,
    DateFinished    = excluded.DateFinished;
INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, AccessionNum, Method, DateFinished)
VALUES (@RequestNum, @Logbook, @Submitted, getdate(), 0, @AccessionNum, @HeaderMethod, @Finished)
ON CONFLICT (RequestNum) DO UPDATE SET
    lratime         = excluded.lratime,
    samplesubmitted = excluded.samplesubmitted,
    ResultDate      = excluded.ResultDate,
    AccessionNum    = excluded.AccessionNum,
    Method          = excluded.Method,
    DateFinished    = excluded.DateFinished;
