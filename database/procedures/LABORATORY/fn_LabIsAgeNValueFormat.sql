-- params: @ExamCode varchar(20)
-- Whether a test's normal values depend on the age group: always one row, IsAge 0 or 1.
SELECT coalesce((SELECT IsAge <> 0 FROM BUILD_FILE..tbcoLabNValueFormat WHERE ExamCode = @ExamCode), 0) AS IsAge;
