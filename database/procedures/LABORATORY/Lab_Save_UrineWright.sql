-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Logbook datetime, @AccessionNum varchar(15), @Color varchar(100), @Clarity varchar(100), @Neutrophils varchar(100), @Lymphocytes varchar(100), @Eosinophils varchar(100), @ReportDate varchar(20), @ReportTime varchar(20), @Comments varchar(4000)
-- A urine Wright stain result as its request's generic result row: color, clarity and the three
-- percentages in Result1 to Result5, the comments in Result20, the report date and time as sent
-- in Result30 and Result31. A first save (mode 0) or a later one (1) write the same row.
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result20, Result30, Result31,
                               AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @Color, @Clarity, @Neutrophils, @Lymphocytes, @Eosinophils, @Comments, @ReportDate, @ReportTime,
        @AccessionNum, getdate(), @Submitted, @Logbook, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1,
    Result2 = excluded.Result2,
    Result3 = excluded.Result3,
    Result4 = excluded.Result4,
    Result5 = excluded.Result5,
    Result20 = excluded.Result20,
    Result30 = excluded.Result30,
    Result31 = excluded.Result31,
    AccessionNum    = excluded.AccessionNum,
    ResultDate      = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime         = excluded.lratime;
