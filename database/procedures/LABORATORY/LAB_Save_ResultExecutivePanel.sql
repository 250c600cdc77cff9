-- params: @RequestNum varchar(20), @ExamID varchar(20), @TestCode varchar(20), @Result varchar(8000), @SIResult varchar(8000), @Remarks varchar(8000)
-- One test row of a package request. The window deletes the request's rows before it writes
-- them again, so a row is always new.
INSERT INTO tbLABResultExecutivePanel (RequestNum, ExamID, TestCode, Result, SIResult, Remarks, SavedDate)
VALUES (@RequestNum, @ExamID, @TestCode, @Result, @SIResult, @Remarks, getdate());
