-- params: @RequestNum varchar(20), @ExamID varchar(20), @TestCode varchar(20), @Result varchar(8000)
-- One test row of a panel request. The window deletes the request's rows before it writes them
-- again, so a row is always new.
INSERT INTO tbLABResultOtherPanel (RequestNum, ExamID, TestCode, Result, SavedDate)
VALUES (@RequestNum, @ExamID, @TestCode, @Result, getdate());
