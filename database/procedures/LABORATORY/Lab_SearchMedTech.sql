-- params: @SearchText varchar(50)
-- Active medical technologists whose last name begins with the text as typed ("" lists all);
-- % and _ in the text are letters, not wildcards.
SELECT EmployeeID,
       LastName,
       FirstName,
       isnull(Middlename, '') AS MiddleName,
       isnull(LicenseNo, '')  AS "License#"
FROM tbLabMedTech
WHERE Active = 1
  AND LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
ORDER BY LastName, FirstName, EmployeeID;
