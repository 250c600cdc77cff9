-- params: @SearchKind varchar(1), @SearchText varchar(50)
-- Doctors ('1') or pathologists only ('2') whose last name begins with the text as typed ("" lists
-- all); % and _ in the text are letters, not wildcards. The code first, the name parts last.
SELECT DoctorID,
       isnull(Title, '')      AS Title,
       LastName,
       isnull(FirstName, '')  AS FirstName,
       isnull(Middlename, '') AS MiddleName
FROM BUILD_FILE..tbCoDoctor
WHERE (@SearchKind <> '2' OR IsPathologist = 1)
  AND LastName LIKE replace(replace(replace(@SearchText, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
ORDER BY LastName, FirstName, DoctorID;
