-- params: @RequestNum varchar(20), @InstrumentID varchar(20), @EntryMode varchar(10)
-- The tests of the request's exam with the normal values of the instrument they were run on, or
-- the test's own where the instrument has none for it. Values may be Null. Every mode reads the
-- same values.
SELECT t.TestCode                                        AS code,
       t.TestName                                        AS Exam,
       CASE WHEN i.TestCode IS NULL THEN t.NormalValue  ELSE i.sNValue END AS sNValue,
       CASE WHEN i.TestCode IS NULL THEN t.Unit         ELSE i.sUnit   END AS sUnit,
       CASE WHEN i.TestCode IS NULL THEN t.MinValue     ELSE i.sMin    END AS sMin,
       CASE WHEN i.TestCode IS NULL THEN t.MaxValue     ELSE i.sMax    END AS sMax,
       CASE WHEN i.TestCode IS NULL THEN t.CNormalValue ELSE i.CNValue END AS CNValue,
       CASE WHEN i.TestCode IS NULL THEN t.CUnit        ELSE i.CUnit   END AS CUnit,
       CASE WHEN i.TestCode IS NULL THEN t.CMinValue    ELSE i.CMinValue END AS CMin,
       CASE WHEN i.TestCode IS NULL THEN t.CMaxValue    ELSE i.CMaxValue END AS CMax,
       CASE WHEN i.TestCode IS NULL THEN t.Factor       ELSE i.Factor  END AS Factor,
       isnull(t.FormType, e.FormType)                    AS FormType,
       r.RequestNum                                      AS RequestNum
FROM tbLabRequest r
JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode
JOIN BUILD_FILE..tbCoLabExamTest t ON t.LabExamID = r.ExamCode
LEFT JOIN tbLabInstrumentNValue i ON i.InstrumentID = @InstrumentID AND i.TestCode = t.TestCode
WHERE r.RequestNum = @RequestNum
ORDER BY t.LineNo, t.TestCode;
