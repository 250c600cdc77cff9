-- params: @RequestNum varchar(20), @EntryMode varchar(5)
-- The saved short-form rows of the request and of the requests entered with it, in grid order.
SELECT x.LineCode AS ExamId, x.LineName AS Exam, x.ResultText AS Result, x.Unit, x.LineText AS Remarks,
       x.RequestNum
FROM tbLabRequest r
JOIN BUILD_FILE..tbcoLabExam re ON re.code = r.ExamCode
JOIN tbLabRequest g ON g.RequestNum = r.RequestNum
     OR (re.FormType <> 'P' AND coalesce(r.RefNum, '') <> '' AND g.IDNum = r.IDNum AND g.RefNum = r.RefNum)
JOIN BUILD_FILE..tbcoLabExam ge ON ge.code = g.ExamCode AND ge.FormType = re.FormType
     AND coalesce(ge.SectionID, '') = coalesce(re.SectionID, '')
JOIN tbLabExamEntryResult x ON x.RequestNum = g.RequestNum AND x.ResultColumn = 3
WHERE r.RequestNum = @RequestNum
ORDER BY x.LineIndex, x.RequestNum;
