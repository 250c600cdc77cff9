-- params: @OrganismType varchar(1), @GroupLetter varchar(1)
-- The antibiotics of one group grid, unticked: key, code, name, type, group, order, S, I, R.
SELECT p.RowKey, p.AntibioticCode, t.Description AS Antibiotic, p.OrganismType, p.GroupLetter,
       p.SortOrder, '' AS S, '' AS I, '' AS R
FROM tbLab_MicroPanel p
JOIN tbLab_BuildMicroTesting t ON t.Code = p.AntibioticCode
WHERE p.OrganismType = @OrganismType AND p.GroupLetter = @GroupLetter
ORDER BY p.SortOrder, t.Description;
