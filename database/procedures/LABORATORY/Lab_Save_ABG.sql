-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Finished datetime, @AccessionNum varchar(15), @Box0 varchar(100), @Box1 varchar(100), @Box2 varchar(100), @Box3 varchar(100), @Box4 varchar(100), @Box5 varchar(100), @Box6 varchar(100), @Box7 varchar(100), @Box8 varchar(100), @Box9 varchar(100), @Box10 varchar(100), @Box11 varchar(100), @Box12 varchar(100), @Box13 varchar(100), @Box14 varchar(100), @Box15 varchar(100), @Box16 varchar(100), @Box17 varchar(100), @Box18 varchar(100), @Box19 varchar(100), @Box20 varchar(100), @Box21 varchar(100), @Box22 varchar(100), @Comments varchar(4000), @ReportDate varchar(20), @ReportTime varchar(20)
-- A blood gas result as its request's generic result row: boxes 0 to 18 in Result1 to Result19,
-- the comments in Result20, boxes 19 to 22 in Result21 to Result24, the report date and time as
-- sent in Result30 and Result31; the time finished in lratime. A first save (mode 0) or a later
-- one (1) write the same row.
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result20, Result21, Result22, Result23, Result24, Result30, Result31,
                               AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @Box0, @Box1, @Box2, @Box3, @Box4, @Box5, @Box6, @Box7, @Box8, @Box9, @Box10, @Box11, @Box12, @Box13, @Box14, @Box15, @Box16, @Box17, @Box18, @Comments, @Box19, @Box20, @Box21, @Box22, @ReportDate, @ReportTime,
        @AccessionNum, getdate(), @Submitted, @Finished, @Finished)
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
    Result30 = excluded.Result30,
    Result31 = excluded.Result31,
    AccessionNum    = excluded.AccessionNum,
    ResultDate      = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime         = excluded.lratime,
    DateFinished    = excluded.DateFinished;
