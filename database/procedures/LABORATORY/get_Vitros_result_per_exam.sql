-- params: @SpecimenID varchar(30), @MachineExam varchar(20)
-- The analyser's results for the specimen and test, the latest run first.
SELECT sResult, RunDate
FROM tbLabVitrosResult
WHERE SpecimenID = @SpecimenID
  AND TestCode = @MachineExam
ORDER BY RunDate DESC, ResultID DESC;
