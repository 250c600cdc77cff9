-- params: @RequestNum varchar(20), @Final varchar(1)
-- The antibiotic grid of a saved culture and sensitivity: code, description, then code and zone
-- of organisms 1 to 4. Not final ('N'): every active antibiotic and every one with a saved code;
-- final: only those with a saved code.
SELECT a.Code, a.Description,
       max(CASE WHEN c.OrganismNo = '1' THEN c.SusceptCode END) AS Org1Code,
       max(CASE WHEN c.OrganismNo = '1' THEN c.Zone END) AS Org1Zone,
       max(CASE WHEN c.OrganismNo = '2' THEN c.SusceptCode END) AS Org2Code,
       max(CASE WHEN c.OrganismNo = '2' THEN c.Zone END) AS Org2Zone,
       max(CASE WHEN c.OrganismNo = '3' THEN c.SusceptCode END) AS Org3Code,
       max(CASE WHEN c.OrganismNo = '3' THEN c.Zone END) AS Org3Zone,
       max(CASE WHEN c.OrganismNo = '4' THEN c.SusceptCode END) AS Org4Code,
       max(CASE WHEN c.OrganismNo = '4' THEN c.Zone END) AS Org4Zone
FROM BUILD_FILE..tbCoAntibiotic a
LEFT JOIN tbLabResultCSCodes c ON c.AntibioticCode = a.Code AND c.RequestNum = @RequestNum
WHERE (@Final = 'N' AND a.Status = 'A') OR c.RequestNum IS NOT NULL
GROUP BY a.Code, a.Description
ORDER BY a.Description;
