-- params: @SearchBy int, @SearchText varchar(50)
-- Active medical technologists: by the beginning of the last name (0) or by employee code
-- (any other number). % and _ in the text are letters, not wildcards.
SELECT EmployeeID AS MedTechID,
       LastName,
       FirstName,
       isnull(Middlename, '') AS Middlename
FROM tbLabMedTech
WHERE Active = 1
  AND ((@SearchBy = 0 AND LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')
       OR (@SearchBy <> 0 AND EmployeeID = @SearchText))
ORDER BY LastName, FirstName, EmployeeID;
