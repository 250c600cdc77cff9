-- params: @RequestNum varchar(20), @ExamCode varchar(20), @sResult varchar(8000), @sNValues varchar(8000), @sUnit varchar(8000), @sMin varchar(50), @sMax varchar(50), @CResult varchar(8000), @CNValues varchar(8000), @CUnit varchar(8000), @CMin varchar(8000), @CMax varchar(8000), @Factor varchar(50), @FormType varchar(10), @LineNo int, @AccessionNum varchar(8000), @Remarks varchar(8000), @SampleSubmitted datetime, @LogbookTime datetime, @LogbookExtra varchar(50), @EmployeeCode varchar(20), @Verified varchar(1), @Method varchar(8000), @DateFinished datetime
-- One test row of a numeric result, saved or saved over, and the request's saved-result header
-- (sample number, remarks, method and times) that every row of the save carries alike. A row
-- keeps its test's name from the set-up, or the exam's when the test is the exam itself.
INSERT INTO tbLabResultNormalValues (RequestNum, ExamCode, LineNo, ExamName, sResult, sNValues, sUnit, sMin, sMax,
                                     CResult, CNValues, CUnit, CMinValue, CMaxValue, Factor, FormType, Verified,
                                     EmployeeCode, SavedDate)
SELECT @RequestNum, @ExamCode, @LineNo,
       coalesce((SELECT t.TestName FROM BUILD_FILE..tbCoLabExamTest t
                 JOIN tbLabRequest r ON r.ExamCode = t.LabExamID
                 WHERE r.RequestNum = @RequestNum AND t.TestCode = @ExamCode),
                (SELECT v.ExamName FROM tbLabResultNormalValues v
                 WHERE v.RequestNum = @RequestNum AND v.ExamCode = @ExamCode),
                (SELECT e.ExamName FROM BUILD_FILE..tbcoLabExam e WHERE e.code = @ExamCode),
                @ExamCode),
       @sResult, @sNValues, @sUnit, @sMin, @sMax,
       @CResult, @CNValues, @CUnit, @CMin, @CMax, @Factor, @FormType, @Verified, @EmployeeCode, getdate()
WHERE true
ON CONFLICT (RequestNum, ExamCode) DO UPDATE SET
    LineNo = excluded.LineNo, sResult = excluded.sResult, sNValues = excluded.sNValues, sUnit = excluded.sUnit,
    sMin = excluded.sMin, sMax = excluded.sMax, CResult = excluded.CResult, CNValues = excluded.CNValues,
    CUnit = excluded.CUnit, CMinValue = excluded.CMinValue, CMaxValue = excluded.CMaxValue, Factor = excluded.Factor,
    FormType = excluded.FormType, Verified = excluded.Verified, EmployeeCode = excluded.EmployeeCode,
    SavedDate = excluded.SavedDate;

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks, AccessionNum,
                               Method, DateFinished, InstrumentID)
VALUES (@RequestNum, @LogbookTime, @SampleSubmitted, getdate(), 0, @Remarks, @AccessionNum, @Method, @DateFinished,
        NULL)
ON CONFLICT (RequestNum) DO UPDATE SET
    lratime = excluded.lratime, samplesubmitted = excluded.samplesubmitted, ResultDate = excluded.ResultDate,
    Remarks = excluded.Remarks, AccessionNum = excluded.AccessionNum, Method = excluded.Method,
    DateFinished = excluded.DateFinished;
