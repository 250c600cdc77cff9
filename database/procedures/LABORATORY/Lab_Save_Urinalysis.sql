-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Finished datetime, @AccessionNum varchar(15), @Color varchar(100), @Transparency varchar(100), @Reaction varchar(100), @SpecificGravity varchar(100), @Sugar varchar(100), @Protein varchar(100), @WBC varchar(100), @RBC varchar(100), @Bacteria varchar(100), @MucusThreads varchar(100), @EpithelialCells varchar(100), @AmorphousUrates varchar(100), @AmorphousPhosphates varchar(100), @YeastCells varchar(100), @Others varchar(4000), @Crystals varchar(4000), @Casts varchar(4000), @Remarks varchar(4000), @Method varchar(500), @Finished2 datetime, @Leukocytes varchar(100), @Nitrite varchar(100), @Urobilinogen varchar(100), @Blood varchar(100), @Ketone varchar(100), @Bilirubin varchar(100), @CountRBC varchar(100), @CountWBC varchar(100), @CountBacteria varchar(100), @CountEpithelial varchar(100), @CountCast varchar(100)
-- A urinalysis as its request's generic result row: the fourteen pick lists in Result1 to
-- Result14, others, crystals and casts in Result15 to Result17, the remarks in Result18, the six
-- dipstick pads in Result21 to Result26 and the five counts per microlitre in Result27 to Result31.
-- The result row keeps no LRA moment; the saved-result header takes the finished moment there, as
-- the logbook row does. The finished moment also goes on the request, where the window reads it
-- back, and the method on the header. Both save modes write the same rows.
UPDATE tbLabRequest SET DateFinished = @Finished WHERE RequestNum = @RequestNum;
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9,
                               Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18,
                               Result21, Result22, Result23, Result24, Result25, Result26, Result27, Result28, Result29,
                               Result30, Result31, AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @Color, @Transparency, @Reaction, @SpecificGravity, @Sugar, @Protein, @WBC, @RBC, @Bacteria,
        @MucusThreads, @EpithelialCells, @AmorphousUrates, @AmorphousPhosphates, @YeastCells, @Others, @Crystals, @Casts,
        @Remarks, @Leukocytes, @Nitrite, @Urobilinogen, @Blood, @Ketone, @Bilirubin, @CountRBC, @CountWBC, @CountBacteria,
        @CountEpithelial, @CountCast, @AccessionNum, getdate(), @Submitted, NULL, @Finished2)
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
    DateFinished    = excluded.DateFinished;
INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, AccessionNum, Method, DateFinished)
VALUES (@RequestNum, @Finished, @Submitted, getdate(), 0, @AccessionNum, @Method, @Finished)
ON CONFLICT (RequestNum) DO UPDATE SET
    lratime         = excluded.lratime,
    samplesubmitted = excluded.samplesubmitted,
    ResultDate      = excluded.ResultDate,
    AccessionNum    = excluded.AccessionNum,
    Method          = excluded.Method,
    DateFinished    = excluded.DateFinished;
