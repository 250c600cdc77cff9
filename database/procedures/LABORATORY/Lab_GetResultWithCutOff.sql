-- params: @RequestNum varchar(20)
-- The saved cut-off or threshold rows of the request and of the requests entered with it (the
-- same visit, charge, format code and section; a panel alone), in the order they were saved.
SELECT w.ItemID, w.ExamName, w.PatientValue, w.CutOffValue, w.Result, w.RequestNum, w.Method, w.ProfNum
FROM BUILD_FILE..vwLabRequestGroup g
JOIN tbLabResultWithCutOff w ON w.RequestNum = g.MemberNum
WHERE g.RequestNum = @RequestNum
ORDER BY w.RowNo, w.RequestNum, w.ItemID;
