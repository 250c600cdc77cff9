-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Logbook datetime, @AccessionNum varchar(15), @TimeOfCollection varchar(500), @TotalVolume varchar(500), @AppearanceBefore varchar(500), @AppearanceAfter varchar(500), @pH varchar(500), @SpecificGravity varchar(500), @TotalCells varchar(500), @RBC varchar(500), @WBC varchar(500), @Lymphocytes varchar(500), @Neutrophils varchar(500), @Protein varchar(500), @Glucose varchar(500), @LDH varchar(500), @RefTimeOfCollection varchar(500), @RefTotalVolume varchar(500), @RefAppearanceBefore varchar(500), @RefAppearanceAfter varchar(500), @RefpH varchar(500), @RefSpecificGravity varchar(500), @RefTotalCells varchar(500), @RefRBC varchar(500), @RefWBC varchar(500), @RefLymphocytes varchar(500), @RefNeutrophils varchar(500), @RefProtein varchar(500), @RefGlucose varchar(500), @RefLDH varchar(500), @Remarks varchar(4000), @Method varchar(500), @Finished datetime
-- A body fluid analysis as its request's generic result row: the fourteen findings in Result1 to
-- Result14, their reference values from Result15 on, the remarks in Result20 and therefore the
-- sixth reference value (specific gravity) in Result29; the saved-result header keeps the method
-- and the finished moment, which the window reads back from there. Both save modes write the same
-- rows.
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7,
                               Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15,
                               Result16, Result17, Result18, Result19, Result29, Result21, Result22,
                               Result23, Result24, Result25, Result26, Result27, Result28, Result20,
                               AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @TimeOfCollection, @TotalVolume, @AppearanceBefore, @AppearanceAfter, @pH,
        @SpecificGravity, @TotalCells, @RBC, @WBC, @Lymphocytes, @Neutrophils, @Protein, @Glucose, @LDH,
        @RefTimeOfCollection, @RefTotalVolume, @RefAppearanceBefore, @RefAppearanceAfter, @RefpH,
        @RefSpecificGravity, @RefTotalCells, @RefRBC, @RefWBC, @RefLymphocytes, @RefNeutrophils, @RefProtein,
        @RefGlucose, @RefLDH, @Remarks, @AccessionNum, getdate(), @Submitted, @Logbook, @Finished)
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
    AccessionNum = excluded.AccessionNum,
    ResultDate = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime = excluded.lratime,
    DateFinished = excluded.DateFinished;
INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, AccessionNum, Method, DateFinished)
VALUES (@RequestNum, @Logbook, @Submitted, getdate(), 0, @AccessionNum, @Method, @Finished)
ON CONFLICT (RequestNum) DO UPDATE SET
    lratime = excluded.lratime,
    samplesubmitted = excluded.samplesubmitted,
    ResultDate = excluded.ResultDate,
    AccessionNum = excluded.AccessionNum,
    Method = excluded.Method,
    DateFinished = excluded.DateFinished;
