-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Finished datetime, @AccessionNum varchar(15), @Color varchar(500), @Consistency varchar(500), @OccultBlood varchar(500), @PusCells varchar(500), @Mucus varchar(500), @PHReaction varchar(500), @Amoebas varchar(500), @Flagellates varchar(500), @BloodParasites varchar(500), @Filaria varchar(500), @Helminth1 varchar(500), @WetMount1 varchar(500), @Concentration1 varchar(500), @Helminth2 varchar(500), @WetMount2 varchar(500), @Concentration2 varchar(500), @Helminth3 varchar(500), @WetMount3 varchar(500), @Concentration3 varchar(500), @Helminth4 varchar(500), @WetMount4 varchar(500), @Concentration4 varchar(500), @Helminth5 varchar(500), @WetMount5 varchar(500), @Concentration5 varchar(500), @Helminth6 varchar(500), @WetMount6 varchar(500), @Concentration6 varchar(500), @ReportDate varchar(20), @ReportTime varchar(20), @Comments varchar(4000)
-- A stool examination as its request's generic result row: the physical examination in Result1
-- to Result7, flagellates, blood parasites and filaria in Result8 to Result10, the six helminth
-- rows (name, wet mount, concentration) in Result11 to Result28, the comments in Result29 and the
-- report date and time as sent in Result30 and Result31. Both save modes write the same row.
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result20, Result21, Result22, Result23, Result24, Result25, Result26, Result27, Result28, Result29, Result30, Result31, AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @Color, @Consistency, @OccultBlood, @PusCells, @Mucus, @PHReaction, @Amoebas, @Flagellates, @BloodParasites, @Filaria, @Helminth1, @WetMount1, @Concentration1, @Helminth2, @WetMount2, @Concentration2, @Helminth3, @WetMount3, @Concentration3, @Helminth4, @WetMount4, @Concentration4, @Helminth5, @WetMount5, @Concentration5, @Helminth6, @WetMount6, @Concentration6, @Comments, @ReportDate, @ReportTime, @AccessionNum, getdate(), @Submitted, @Finished, getdate())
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
    AccessionNum = excluded.AccessionNum,
    ResultDate = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime = excluded.lratime;
