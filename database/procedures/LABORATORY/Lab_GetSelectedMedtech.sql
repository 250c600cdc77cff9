-- params: @RequestNum varchar(20)
-- The medical technologist recorded for a request; no row when nobody has signed it. MedTechID
-- is Null when only a verifier was recorded.
SELECT s.MedTechID                AS MedTechID,
       isnull(m.MedTech, '')       AS MedTech,
       isnull(m.MedTechLicense, '') AS MedTechLicense
FROM tbLabResultSignatory s
LEFT JOIN vwLabMedTechName m ON m.EmployeeID = s.MedTechID
WHERE s.RequestNum = @RequestNum;
