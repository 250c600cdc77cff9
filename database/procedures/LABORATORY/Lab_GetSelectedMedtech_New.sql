-- params: @EmployeeCode varchar(20)
-- The signed-in employee as the medical technologist: no row when the code is no active one.
SELECT EmployeeID AS MedTechID, MedTech, MedTechLicense
FROM vwLabMedTechName
WHERE EmployeeID = @EmployeeCode AND Active = 1;
