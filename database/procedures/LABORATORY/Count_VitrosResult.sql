-- params: @SpecimenID varchar(30), @MachineExam varchar(20)
-- How many analyser results the specimen has for the test; with an empty test code, the most any
-- one test of the specimen has (more than 1 means a repeated exam). Always one row.
SELECT ifnull(max(n), 0) AS Number
FROM (SELECT count(*) AS n
      FROM tbLabVitrosResult
      WHERE SpecimenID = @SpecimenID
        AND (@MachineExam = '' OR TestCode = @MachineExam)
      GROUP BY TestCode) AS perTest;
