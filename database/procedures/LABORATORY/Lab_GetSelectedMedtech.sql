-- params: @RequestNum varchar(20)
-- The medical technologist recorded for a request; no row when nobody has signed it. MedTechID
-- is Null when only a verifier was recorded.
SELECT s.MedTechID                                                        AS MedTechID,
       isnull(m.FirstName || isnull(' ' || substr(m.Middlename, 1, 1) || '.', '') || ' ' || m.LastName, '') AS MedTech,
       isnull(m.LicenseNo, '')                                            AS MedTechLicense
FROM tbLabResultSignatory s
LEFT JOIN tbLabMedTech m ON m.EmployeeID = s.MedTechID
WHERE s.RequestNum = @RequestNum;
