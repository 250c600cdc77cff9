-- params: @ExamCode varchar(20), @AgeGroup varchar(10)
-- With an empty group: the exam's age groups (Age), in order. With a group number: the test's
-- normal values for that group, one row, or none when it has no values for it.
SELECT Age, NULL AS RangeValue, NULL AS MinValue, NULL AS MaxValue, NULL AS Unit, NULL AS CRangeValue,
       NULL AS CMinValue, NULL AS CMaxValue, NULL AS ConversionUnit, NULL AS ConversionFactor, AgeCode AS GroupNo
FROM BUILD_FILE..tbCoLabAgeGroup
WHERE @AgeGroup = '' AND LabExamID = @ExamCode
UNION ALL
SELECT NULL, RangeValue, MinValue, MaxValue, Unit, CRangeValue, CMinValue, CMaxValue, ConversionUnit,
       ConversionFactor, GroupNo
FROM BUILD_FILE..tbcoLabAgeNValue
WHERE @AgeGroup <> '' AND ExamCode = @ExamCode AND GroupNo = CAST(@AgeGroup AS INTEGER)
ORDER BY GroupNo;
