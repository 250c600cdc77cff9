-- params: @RequestNum varchar(20), @ExamID varchar(20)
-- The saved test rows of a panel request, in the order they were saved; a test no longer in the
-- panel's set-up shows by its code.
SELECT r.ExamID, r.TestCode, COALESCE(t.TestName, r.TestCode) AS TestName, t.LineNo, t.SIUnit, t.Method,
       r.Result, t.NormalValue, t.Unit, t.SINormalValue
FROM tbLABResultOtherPanel r
LEFT JOIN BUILD_FILE..tbcoLabPanelTest t ON t.ExamID = r.ExamID AND t.TestCode = r.TestCode
WHERE r.RequestNum = @RequestNum AND r.ExamID = @ExamID
ORDER BY r.LineID;
