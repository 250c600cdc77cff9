-- params: @RequestNum varchar(20), @EmployeeCode varchar(20)
-- A later save of a request's result: who saved it last and when, and how often it was saved again.
INSERT INTO tbLabResultLastEdit (RequestNum, EmployeeCode, EditDate, EditCount)
VALUES (@RequestNum, @EmployeeCode, getdate(), 1)
ON CONFLICT (RequestNum) DO UPDATE SET
    EmployeeCode = excluded.EmployeeCode,
    EditDate     = excluded.EditDate,
    EditCount    = tbLabResultLastEdit.EditCount + 1;
