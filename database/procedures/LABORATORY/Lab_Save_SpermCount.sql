-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Logbook datetime, @AccessionNum varchar(15), @Color varchar(100), @Odor varchar(100), @Viscosity varchar(100), @Volume varchar(100), @Motility varchar(100), @TotalCellCount varchar(100), @NormalCells varchar(100), @DeadCells varchar(100), @DoubleHead varchar(100), @PinHead varchar(100), @LongTailed varchar(100), @Amorphous varchar(100), @Remarks varchar(4000), @Method varchar(100), @Finished datetime
-- A sperm count as its request's generic result row: the twelve findings in Result1 to Result12,
-- the remarks in Result20; the finished moment also on the request, where the window reads it
-- back. A first save (mode 0) or a later one (1) write the same row. The method stays the exam's.
UPDATE tbLabRequest SET DateFinished = @Finished WHERE RequestNum = @RequestNum;
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result20, AccessionNum, ResultDate,
                               samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @Color, @Odor, @Viscosity, @Volume, @Motility, @TotalCellCount, @NormalCells, @DeadCells,
        @DoubleHead, @PinHead, @LongTailed, @Amorphous, @Remarks, @AccessionNum, getdate(), @Submitted, @Logbook,
        @Finished)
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
    Result20 = excluded.Result20,
    AccessionNum    = excluded.AccessionNum,
    ResultDate      = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime         = excluded.lratime,
    DateFinished    = excluded.DateFinished;
