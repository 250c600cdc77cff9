-- params: @RequestNum varchar(20)
-- The antibiotics of a culture and sensitivity report with the released codes of organisms 1 to 4:
-- a code marked "*" is not released and prints empty; an antibiotic without any released code
-- does not print.
SELECT Code, Description, Org1Code, Org2Code, Org3Code, Org4Code
FROM (SELECT a.Code, a.Description,
             max(CASE WHEN c.OrganismNo = '1' AND instr(c.SusceptCode, '*') = 0 THEN c.SusceptCode END) AS Org1Code,
             max(CASE WHEN c.OrganismNo = '2' AND instr(c.SusceptCode, '*') = 0 THEN c.SusceptCode END) AS Org2Code,
             max(CASE WHEN c.OrganismNo = '3' AND instr(c.SusceptCode, '*') = 0 THEN c.SusceptCode END) AS Org3Code,
             max(CASE WHEN c.OrganismNo = '4' AND instr(c.SusceptCode, '*') = 0 THEN c.SusceptCode END) AS Org4Code
      FROM tbLabResultCSCodes c
      JOIN BUILD_FILE..tbCoAntibiotic a ON a.Code = c.AntibioticCode
      WHERE c.RequestNum = @RequestNum
      GROUP BY a.Code, a.Description) AS r
WHERE Org1Code IS NOT NULL OR Org2Code IS NOT NULL OR Org3Code IS NOT NULL OR Org4Code IS NOT NULL
ORDER BY Description;
