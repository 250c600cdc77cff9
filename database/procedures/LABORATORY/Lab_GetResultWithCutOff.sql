-- params: @RequestNum varchar(20)
-- The saved cut-off or threshold rows of the request and of the requests entered with it (the
-- same visit, charge, format code and section; a panel alone), in the order they were saved.
SELECT w.ItemID, w.ExamName, w.PatientValue, w.CutOffValue, w.Result, w.RequestNum, w.Method, w.ProfNum
FROM tbLabRequest r
JOIN BUILD_FILE..tbcoLabExam re ON re.code = r.ExamCode
JOIN tbLabRequest g ON g.RequestNum = r.RequestNum
     OR (re.FormType <> 'P' AND coalesce(r.RefNum, '') <> '' AND g.IDNum = r.IDNum AND g.RefNum = r.RefNum)
JOIN BUILD_FILE..tbcoLabExam ge ON ge.code = g.ExamCode AND ge.FormType = re.FormType
     AND coalesce(ge.SectionID, '') = coalesce(re.SectionID, '')
JOIN tbLabResultWithCutOff w ON w.RequestNum = g.RequestNum
WHERE r.RequestNum = @RequestNum
ORDER BY w.RowNo, w.RequestNum, w.ItemID;
