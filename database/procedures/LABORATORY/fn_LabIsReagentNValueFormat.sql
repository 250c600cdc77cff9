-- params: @ExamCode varchar(20)
-- Whether a test's normal values depend on the reagent: always one row, IsReagent 0 or 1.
SELECT coalesce((SELECT CASE WHEN IsReagent <> 0 THEN 1 ELSE 0 END FROM BUILD_FILE..tbcoLabNValueFormat WHERE ExamCode = @ExamCode), 0) AS IsReagent;
