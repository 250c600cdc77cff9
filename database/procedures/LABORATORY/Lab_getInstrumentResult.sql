-- params: @SampleNum varchar(30), @RequestNum varchar(20), @EntryMode varchar(10)
-- The analyser's latest result for each test of the request's exam, with the test's normal
-- values; the conventional result is the SI one divided by the factor. A test the analyser gave
-- no value for has a Null sResult. No row when the analyser holds nothing for the sample. Every
-- mode reads the same results.
SELECT t.TestCode                     AS code,
       t.TestName                     AS Exam,
       v.sResult                      AS sResult,
       isnull(t.NormalValue, '')      AS sNValue,
       isnull(t.Unit, '')             AS sUnit,
       isnull(t.MinValue, '')         AS sMin,
       isnull(t.MaxValue, '')         AS sMax,
       CASE WHEN CAST(t.Factor AS REAL) <> 0 THEN v.sResult / CAST(t.Factor AS REAL) END AS CResult,
       isnull(t.CNormalValue, '')     AS CNValue,
       isnull(t.CUnit, '')            AS CUnit,
       isnull(t.CMinValue, '')        AS CMin,
       isnull(t.CMaxValue, '')        AS CMax,
       isnull(t.Factor, '')           AS Factor,
       isnull(t.FormType, e.FormType) AS FormType,
       r.RequestNum                   AS RequestNum
FROM tbLabRequest r
JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode
JOIN BUILD_FILE..tbCoLabExamTest t ON t.LabExamID = r.ExamCode
LEFT JOIN tbLabVitrosTestCode m ON m.TestCode = t.TestCode
LEFT JOIN tbLabVitrosResult v ON v.ResultID =
     (SELECT x.ResultID FROM tbLabVitrosResult x
      WHERE x.SpecimenID = @SampleNum AND x.TestCode = m.MachineExam
      ORDER BY x.RunDate DESC, x.ResultID DESC LIMIT 1)
WHERE r.RequestNum = @RequestNum
  AND EXISTS (SELECT 1 FROM tbLabVitrosResult s WHERE s.SpecimenID = @SampleNum)
ORDER BY t.LineNo, t.TestCode;
