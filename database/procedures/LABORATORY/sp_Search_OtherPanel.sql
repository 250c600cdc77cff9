-- params: @ExamID varchar(20)
-- The tests of a panel as its result grid lists them, with empty results. The saved rows
-- (Lab_GetResultOtherPanel) have the same columns in the same order.
SELECT t.ExamID, t.TestCode, t.TestName, t.LineNo, t.SIUnit, t.Method,
       '' AS Result, t.NormalValue, t.Unit, t.SINormalValue
FROM BUILD_FILE..tbcoLabPanelTest t
WHERE t.ExamID = @ExamID
ORDER BY t.LineNo;
