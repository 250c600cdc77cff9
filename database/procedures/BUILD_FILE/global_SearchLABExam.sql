-- params: @ExamID varchar(20), @SearchBy varchar(5)
-- One exam by its code ("2": search by code, the only search the windows ask for).
SELECT e.code AS LabExamID, e.ExamName AS LabExam, e.SectionID, e.FormType, e.ValueType
FROM BUILD_FILE..tbcoLabExam e
WHERE e.code = @ExamID AND @SearchBy = '2';
