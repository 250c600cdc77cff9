-- params: @RequestNum varchar(20), @EntryMode varchar(10)
-- New rows for a request that has no saved result: the tests of its exam with their default
-- normal values, in the exam's order. The entry mode is accepted for the callers' sake: every
-- mode starts from the same set-up. Texts are never Null.
SELECT t.TestCode                        AS code,
       t.TestName                        AS Exam,
       isnull(t.NormalValue, '')         AS sNValue,
       isnull(t.MinValue, '')            AS sMin,
       isnull(t.MaxValue, '')            AS sMax,
       isnull(t.Unit, '')                AS sUnit,
       isnull(t.CNormalValue, '')        AS CNValue,
       isnull(t.CMinValue, '')           AS CMin,
       isnull(t.CMaxValue, '')           AS CMax,
       isnull(t.CUnit, '')               AS CUnit,
       isnull(t.Factor, '')              AS Factor,
       isnull(t.FormType, e.FormType)    AS FormType,
       r.RequestNum                      AS RequestNum
FROM tbLabRequest r
JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode
JOIN BUILD_FILE..tbCoLabExamTest t ON t.LabExamID = r.ExamCode
WHERE r.RequestNum = @RequestNum
ORDER BY t.LineNo, t.TestCode;
