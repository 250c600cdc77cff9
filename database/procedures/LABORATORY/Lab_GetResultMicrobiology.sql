-- params: @RequestNum varchar(20), @Mode varchar(1), @OrganismType varchar(1) = NULL, @GroupLetter varchar(1) = NULL, @Extra varchar(10) = NULL
-- Mode 2: one row, the report fields of a saved result, its ticks taken over every row. Mode 3:
-- the saved rows of one group grid (key, code, name, type, group, order, S, I, R), those added
-- by hand to a grid of the same side and group last. One column set serves both.
SELECT RowKey, AntibioticCode, Antibiotic, OrganismType, GroupLetter, SortOrder, S, I, R,
       Culture, Isolate, ResultS, ResultI, ResultR, FormType, PreSpecimen, PreTest, PreSite,
       PreOther1, PreOther2, PreReport, FinalSpecimen, FinalTest, FinalSite, FinalOther1,
       FinalOther2, FinalReport, Others
FROM (SELECT NULL AS RowKey, NULL AS AntibioticCode, NULL AS Antibiotic, NULL AS OrganismType,
             NULL AS GroupLetter, 0 AS SortOrder, NULL AS S, NULL AS I, NULL AS R,
             max(Culture) AS Culture, max(Isolate) AS Isolate, max(ResultS) AS ResultS,
             max(ResultI) AS ResultI, max(ResultR) AS ResultR, max(FormType) AS FormType,
             max(PreSpecimen) AS PreSpecimen, max(PreTest) AS PreTest, max(PreSite) AS PreSite,
             max(PreOther1) AS PreOther1, max(PreOther2) AS PreOther2, max(PreReport) AS PreReport,
             max(FinalSpecimen) AS FinalSpecimen, max(FinalTest) AS FinalTest,
             max(FinalSite) AS FinalSite, max(FinalOther1) AS FinalOther1,
             max(FinalOther2) AS FinalOther2, max(FinalReport) AS FinalReport, max(Others) AS Others,
             0 AS Added
      FROM tbLABResultMicrobiology
      WHERE @Mode = '2' AND RequestNum = @RequestNum
      HAVING count(*) > 0
      UNION ALL
      SELECT r.RowKey, p.AntibioticCode, t.Description, p.OrganismType, p.GroupLetter, p.SortOrder,
             isnull(r.ResultS, ''), isnull(r.ResultI, ''), isnull(r.ResultR, ''),
             NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
             NULL, NULL, NULL, NULL, NULL, 0
      FROM tbLABResultMicrobiology r
      JOIN tbLab_MicroPanel p ON p.RowKey = r.RowKey
      JOIN tbLab_BuildMicroTesting t ON t.Code = p.AntibioticCode
      WHERE @Mode = '3' AND r.RequestNum = @RequestNum AND p.OrganismType = @OrganismType
        AND p.GroupLetter = @GroupLetter
      UNION ALL
      SELECT r.RowKey, a.AntibioticCode, a.Description, @OrganismType, a.GroupLetter, 0,
             isnull(r.ResultS, ''), isnull(r.ResultI, ''), isnull(r.ResultR, ''),
             NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
             NULL, NULL, NULL, NULL, NULL, 1
      FROM tbLABResultMicrobiology r
      JOIN tbLABResultMicrobiologyAdd a ON a.RequestNum = r.RequestNum AND a.RowKey = r.RowKey
      WHERE @Mode = '3' AND r.RequestNum = @RequestNum AND a.GroupLetter = @GroupLetter
        AND CAST(a.GridNo AS INTEGER) % 2 = CAST(@OrganismType AS INTEGER) % 2) AS u
ORDER BY Added, SortOrder, Antibiotic;
