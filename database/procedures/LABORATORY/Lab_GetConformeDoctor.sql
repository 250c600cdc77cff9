-- params: @DoctorID varchar(20)
-- The name parts of a conforming pathologist by code.
SELECT DoctorID, FirstName, Middlename, LastName
FROM BUILD_FILE..tbCoDoctor
WHERE DoctorID = @DoctorID;
