-- params: @ExamID varchar(20)
-- The tests of a check-up package as its result grid lists them, with empty results. The
-- saved rows (Lab_GetResultExecutivePanel) have the same columns in the same order.
SELECT t.ExamID, t.TestCode, t.TestName, t.LineNo, t.SIUnit, t.Method,
       t.NormalValue, t.Unit, t.SINormalValue,
       '' AS Result, '' AS SIResult, '' AS Remarks
FROM BUILD_FILE..tbcoLabPanelTest t
WHERE t.ExamID = @ExamID
ORDER BY t.LineNo;
