-- params: @ExamCode varchar(20), @ReagentCode varchar(30)
-- A test's SI limits with one reagent, for men and for women; no row when it has none.
SELECT MaleMinValue   AS Maleminvalue,
       MaleMaxValue   AS MaleMaxVAlue,
       FemaleMinValue AS feMaleminvalue,
       FemaleMaxValue AS feMaleMaxVAlue,
       SIUnit
FROM BUILD_FILE..tbcoLabReagentSexNValue
WHERE ExamCode = @ExamCode AND ReagentCode = @ReagentCode;
