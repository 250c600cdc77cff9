-- params: @RequestNum varchar(20), @EntryMode varchar(5)
-- The items to enter for the request and the requests entered with it (the same visit, charge,
-- format code and section; a panel alone): each exam's lines, or the exam itself when it has
-- none, with its unit and default (cut-off) value. Lab# is the item's request.
SELECT coalesce(l.LineCode, ge.code) AS ExamId,
       coalesce(l.LineName, ge.ExamName) AS Exam,
       coalesce(l.Unit, '') AS Unit,
       g.RequestNum AS "Lab#",
       coalesce(d.DefaultValue, '') AS DefaultValue
FROM BUILD_FILE..vwLabRequestGroup grp
JOIN tbLabRequest g ON g.RequestNum = grp.MemberNum
JOIN BUILD_FILE..tbcoLabExam ge ON ge.code = g.ExamCode
LEFT JOIN BUILD_FILE..tbcoLabExamLine l ON l.ExamCode = ge.code
LEFT JOIN BUILD_FILE..tbcoLabExamDefault d ON d.ExamCode = ge.code AND d.LineCode = coalesce(l.LineCode, ge.code)
WHERE grp.RequestNum = @RequestNum
ORDER BY g.RequestNum, l.LineNo;
