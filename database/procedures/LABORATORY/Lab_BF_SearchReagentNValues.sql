-- params: @ExamCode varchar(20)
-- The reagents an exam can be run with, in the order of their codes.
SELECT r.Reagent, n.ReagentCode
FROM BUILD_FILE..tbCoLabReagentNValue n
JOIN BUILD_FILE..tbCoLabReagents r ON r.ReagentCode = n.ReagentCode
WHERE n.LabExamID = @ExamCode
ORDER BY n.ReagentCode;
