-- params: @ExamCode varchar(20)
-- The legend template of an exam.
SELECT ExamCode, Interpretation
FROM BUILD_FILE..tbcoLabExamLegend
WHERE ExamCode = @ExamCode;
