-- params: @ExamCode varchar(20)
-- Whether a test's normal values depend on the age group: always one row, IsAge 0 or 1.
SELECT coalesce((SELECT CASE WHEN IsAge <> 0 THEN 1 ELSE 0 END FROM BUILD_FILE..tbcoLabNValueFormat WHERE ExamCode = @ExamCode), 0) AS IsAge;
