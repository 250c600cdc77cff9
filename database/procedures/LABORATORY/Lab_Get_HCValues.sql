-- params: @ExamCode varchar(20)
-- The result fields of one exam, in their order.
SELECT f.Mode, f.Fields, f.NormalValues, f.ExamCode AS code
FROM BUILD_FILE..tbcoLabCustomField f
WHERE f.ExamCode = @ExamCode
ORDER BY f.FieldNo;
