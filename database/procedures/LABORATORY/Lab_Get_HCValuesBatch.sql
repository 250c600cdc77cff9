-- params: @Code1 varchar(20) = NULL, @Code2 varchar(20) = NULL, @Code3 varchar(20) = NULL, @Code4 varchar(20) = NULL, @Code5 varchar(20) = NULL, @Code6 varchar(20) = NULL, @Code7 varchar(20) = NULL, @Code8 varchar(20) = NULL, @Code9 varchar(20) = NULL, @Code10 varchar(20) = NULL, @Code11 varchar(20) = NULL, @Code12 varchar(20) = NULL, @Code13 varchar(20) = NULL, @Code14 varchar(20) = NULL, @Code15 varchar(20) = NULL, @Code16 varchar(20) = NULL, @Code17 varchar(20) = NULL, @Code18 varchar(20) = NULL, @Code19 varchar(20) = NULL, @Code20 varchar(20) = NULL, @Code21 varchar(20) = NULL, @Code22 varchar(20) = NULL, @Code23 varchar(20) = NULL, @Code24 varchar(20) = NULL, @Code25 varchar(20) = NULL, @Code26 varchar(20) = NULL, @Code27 varchar(20) = NULL, @Code28 varchar(20) = NULL, @Code29 varchar(20) = NULL, @Code30 varchar(20) = NULL
-- The result fields of the exams of a batch, exam after exam in the order given, each exam's
-- fields in their order. The callers close the list with one blank value, which names no exam.
SELECT f.Mode, f.Fields, f.NormalValues, f.ExamCode AS code
FROM BUILD_FILE..tbcoLabCustomField f
WHERE f.ExamCode IN (@Code1, @Code2, @Code3, @Code4, @Code5, @Code6, @Code7, @Code8, @Code9, @Code10, @Code11, @Code12, @Code13, @Code14, @Code15, @Code16, @Code17, @Code18, @Code19, @Code20, @Code21, @Code22, @Code23, @Code24, @Code25, @Code26, @Code27, @Code28, @Code29, @Code30)
ORDER BY CASE f.ExamCode
              WHEN @Code1 THEN 1
              WHEN @Code2 THEN 2
              WHEN @Code3 THEN 3
              WHEN @Code4 THEN 4
              WHEN @Code5 THEN 5
              WHEN @Code6 THEN 6
              WHEN @Code7 THEN 7
              WHEN @Code8 THEN 8
              WHEN @Code9 THEN 9
              WHEN @Code10 THEN 10
              WHEN @Code11 THEN 11
              WHEN @Code12 THEN 12
              WHEN @Code13 THEN 13
              WHEN @Code14 THEN 14
              WHEN @Code15 THEN 15
              WHEN @Code16 THEN 16
              WHEN @Code17 THEN 17
              WHEN @Code18 THEN 18
              WHEN @Code19 THEN 19
              WHEN @Code20 THEN 20
              WHEN @Code21 THEN 21
              WHEN @Code22 THEN 22
              WHEN @Code23 THEN 23
              WHEN @Code24 THEN 24
              WHEN @Code25 THEN 25
              WHEN @Code26 THEN 26
              WHEN @Code27 THEN 27
              WHEN @Code28 THEN 28
              WHEN @Code29 THEN 29
              WHEN @Code30 THEN 30
         END,
         f.FieldNo;
