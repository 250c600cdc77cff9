-- params: @RefNum varchar(30), @FormType varchar(5)
-- The exams of one order (charge) that use a format code, with their requests, in request order.
SELECT r.ExamCode AS code, r.RequestNum
FROM tbLabRequest r
JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode
WHERE r.RefNum = @RefNum AND e.FormType = @FormType
ORDER BY r.RequestNum;
