-- params: @EmployeeCode varchar(20)
-- The signed-in employee as the verifier: no row when the code is no active medical technologist.
SELECT EmployeeID AS MedTechID, MedTech, MedTechLicense
FROM vwLabMedTechName
WHERE EmployeeID = @EmployeeCode AND Active = 1;
