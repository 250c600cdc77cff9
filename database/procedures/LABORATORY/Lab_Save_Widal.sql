-- params: @RequestNum varchar(20), @Submitted datetime, @Logbook datetime, @AccessionNum varchar(30), @T1 varchar(50), @T2 varchar(50), @T3 varchar(50), @T4 varchar(50), @T5 varchar(50), @T6 varchar(50), @T7 varchar(50), @T8 varchar(50), @T9 varchar(50), @T10 varchar(50), @T11 varchar(50), @T12 varchar(50), @T13 varchar(50), @T14 varchar(50), @T15 varchar(50), @T16 varchar(50), @T17 varchar(50), @T18 varchar(50), @T19 varchar(50), @T20 varchar(50), @T21 varchar(50), @T22 varchar(50), @T23 varchar(50), @T24 varchar(50), @T25 varchar(50), @T26 varchar(50), @T27 varchar(50), @T28 varchar(50), @T29 varchar(50), @T30 varchar(50), @Method varchar(100), @Remarks varchar(4000), @Method2 varchar(100), @Finished datetime
-- The Widal titres of a request as its generic result row: the thirty titre cells, row by row, in
-- Result1 to Result19 and Result21 to Result31, the remarks in Result20; with the request's
-- saved-result header.
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result20, Result21, Result22, Result23, Result24, Result25, Result26, Result27, Result28, Result29, Result30, Result31,
                               AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @T1, @T2, @T3, @T4, @T5, @T6, @T7, @T8, @T9, @T10, @T11, @T12, @T13, @T14, @T15, @T16, @T17, @T18, @T19, @Remarks, @T20, @T21, @T22, @T23, @T24, @T25, @T26, @T27, @T28, @T29, @T30,
        @AccessionNum, getdate(), @Submitted, @Logbook, @Finished)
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
    Result10 = excluded.Result10,
    Result11 = excluded.Result11,
    Result12 = excluded.Result12,
    Result13 = excluded.Result13,
    Result14 = excluded.Result14,
    Result15 = excluded.Result15,
    Result16 = excluded.Result16,
    Result17 = excluded.Result17,
    Result18 = excluded.Result18,
    Result19 = excluded.Result19,
    Result20 = excluded.Result20,
    Result21 = excluded.Result21,
    Result22 = excluded.Result22,
    Result23 = excluded.Result23,
    Result24 = excluded.Result24,
    Result25 = excluded.Result25,
    Result26 = excluded.Result26,
    Result27 = excluded.Result27,
    Result28 = excluded.Result28,
    Result29 = excluded.Result29,
    Result30 = excluded.Result30,
    Result31 = excluded.Result31,
    AccessionNum    = excluded.AccessionNum,
    ResultDate      = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime         = excluded.lratime,
    DateFinished    = excluded.DateFinished;
INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks, AccessionNum,
                               Method, DateFinished)
VALUES (@RequestNum, @Logbook, @Submitted, getdate(), 0, @Remarks, @AccessionNum, @Method, @Finished)
ON CONFLICT (RequestNum) DO UPDATE SET
    lratime         = excluded.lratime,
    samplesubmitted = excluded.samplesubmitted,
    ResultDate      = excluded.ResultDate,
    Remarks         = excluded.Remarks,
    AccessionNum    = excluded.AccessionNum,
    Method          = excluded.Method,
    DateFinished    = excluded.DateFinished;
