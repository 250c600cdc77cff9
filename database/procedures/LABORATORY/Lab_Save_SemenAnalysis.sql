-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Logbook datetime, @AccessionNum varchar(15), @TimeCollected varchar(100), @TimeReceived varchar(100), @Reaction varchar(100), @TotalVolume varchar(100), @RBC varchar(100), @WBC varchar(100), @Epithelial varchar(100), @Lecithin varchar(100), @Liquefaction varchar(100), @SpermCount varchar(100), @Morphology varchar(100), @NormalForms varchar(100), @AbnormalForms varchar(100), @BaselineMotile varchar(100), @BaselineNonMotile varchar(100), @FirstHourMotile varchar(100), @FirstHourNonMotile varchar(100), @SecondHourMotile varchar(100), @SecondHourNonMotile varchar(100), @ThirdHourMotile varchar(100), @Agglutination varchar(100), @ThirdHourNonMotile varchar(100), @FourthHourMotile varchar(100), @FourthHourNonMotile varchar(100), @Remarks varchar(4000), @Method varchar(100), @Finished datetime
-- A semen analysis as its request's generic result row, each finding where the window reads it
-- back: the lists 0 to 18 in Result1 to Result19, the third-hour motile list in Result21, the
-- agglutination in Result20, the lists 21 to 23 in Result22 to Result24, the remarks in Result25.
-- The finished moment also on the request, where the window reads it; the method stays the exam's.
UPDATE tbLabRequest SET DateFinished = @Finished WHERE RequestNum = @RequestNum;
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16,
                               Result17, Result18, Result19, Result20, Result21, Result22, Result23, Result24,
                               Result25, AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @TimeCollected, @TimeReceived, @Reaction, @TotalVolume, @RBC, @WBC, @Epithelial, @Lecithin,
        @Liquefaction, @SpermCount, @Morphology, @NormalForms, @AbnormalForms, @BaselineMotile, @BaselineNonMotile,
        @FirstHourMotile, @FirstHourNonMotile, @SecondHourMotile, @SecondHourNonMotile, @Agglutination,
        @ThirdHourMotile, @ThirdHourNonMotile, @FourthHourMotile, @FourthHourNonMotile, @Remarks, @AccessionNum,
        getdate(), @Submitted, @Logbook, @Finished)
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
    AccessionNum    = excluded.AccessionNum,
    ResultDate      = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime         = excluded.lratime,
    DateFinished    = excluded.DateFinished;
