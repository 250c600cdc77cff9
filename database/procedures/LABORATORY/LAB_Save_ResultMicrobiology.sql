-- params: @RequestNum varchar(20), @RowKey varchar(30), @Culture varchar(20), @Isolate varchar(2000), @ResultS varchar(1), @ResultI varchar(1), @ResultR varchar(1), @FormType varchar(1), @PreSpecimen varchar(10), @PreTest varchar(10), @PreSite varchar(200), @PreOther1 varchar(2000), @PreOther2 varchar(2000), @PreReport varchar(8000), @FinalSpecimen varchar(10), @FinalTest varchar(10), @FinalSite varchar(200), @FinalOther1 varchar(2000), @FinalOther2 varchar(2000), @FinalReport varchar(8000), @Others varchar(200)
-- One grid row of a bacteriology report, with the report fields repeated.
INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Culture, Isolate, ResultS, ResultI, ResultR,
    FormType, PreSpecimen, PreTest, PreSite, PreOther1, PreOther2, PreReport, FinalSpecimen,
    FinalTest, FinalSite, FinalOther1, FinalOther2, FinalReport, Others)
VALUES (@RequestNum, @RowKey, @Culture, @Isolate, @ResultS, @ResultI, @ResultR, @FormType,
    @PreSpecimen, @PreTest, @PreSite, @PreOther1, @PreOther2, @PreReport, @FinalSpecimen,
    @FinalTest, @FinalSite, @FinalOther1, @FinalOther2, @FinalReport, @Others)
ON CONFLICT (RequestNum, RowKey) DO UPDATE SET
    Culture = excluded.Culture, Isolate = excluded.Isolate, ResultS = excluded.ResultS,
    ResultI = excluded.ResultI, ResultR = excluded.ResultR, FormType = excluded.FormType,
    PreSpecimen = excluded.PreSpecimen, PreTest = excluded.PreTest, PreSite = excluded.PreSite,
    PreOther1 = excluded.PreOther1, PreOther2 = excluded.PreOther2, PreReport = excluded.PreReport,
    FinalSpecimen = excluded.FinalSpecimen, FinalTest = excluded.FinalTest,
    FinalSite = excluded.FinalSite, FinalOther1 = excluded.FinalOther1,
    FinalOther2 = excluded.FinalOther2, FinalReport = excluded.FinalReport, Others = excluded.Others;
