-- params: @RequestNum varchar(20)
-- The verifier recorded for a request; no row when nobody has signed it. VerifyID is Null while
-- the result is not verified.
SELECT s.VerifyID            AS VerifyID,
       isnull(m.MedTech, '') AS MedTech
FROM tbLabResultSignatory s
LEFT JOIN vwLabMedTechName m ON m.EmployeeID = s.VerifyID
WHERE s.RequestNum = @RequestNum;
