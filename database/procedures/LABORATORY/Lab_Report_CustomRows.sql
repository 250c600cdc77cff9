-- params: @RequestNum varchar(20)
-- What the custom reports print of a request: each saved field, in order, with the name of the
-- request's exam.
SELECT c.RequestNum, c.Seq, c.Fields, c.Result, c.NormalValue, e.ExamName
FROM tbLabResultCustom c
JOIN tbLabRequest r ON r.RequestNum = c.RequestNum
JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode
WHERE c.RequestNum = @RequestNum
ORDER BY c.Seq;
