-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Logbook datetime, @AccessionNum varchar(15), @Size varchar(100), @Before varchar(255), @After varchar(255), @Carbonate varchar(100), @Calcium varchar(100), @Oxalate varchar(100), @Ammonium varchar(100), @Phosphate varchar(100), @Magnesium varchar(100), @UricAcid varchar(100), @Cystine varchar(100), @Remarks varchar(4000), @Method varchar(100), @Finished datetime
-- A stone analysis as its request's generic result row: size and the two appearances in Result1
-- to Result3, the eight constituents in Result4 to Result11, the remarks in Result20; the finished
-- moment also on the request, where the window reads it back. A first save (mode 0)
-- or a later one (1) write the same row. The method stays the exam's.
UPDATE tbLabRequest SET DateFinished = @Finished WHERE RequestNum = @RequestNum;
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result20, AccessionNum, ResultDate, samplesubmitted, lratime,
                               DateFinished)
VALUES (@RequestNum, @Size, @Before, @After, @Carbonate, @Calcium, @Oxalate, @Ammonium, @Phosphate, @Magnesium,
        @UricAcid, @Cystine, @Remarks, @AccessionNum, getdate(), @Submitted, @Logbook, @Finished)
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
    Result20 = excluded.Result20,
    AccessionNum    = excluded.AccessionNum,
    ResultDate      = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime         = excluded.lratime,
    DateFinished    = excluded.DateFinished;
