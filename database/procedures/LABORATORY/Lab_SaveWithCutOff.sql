-- params: @AccessionNum varchar(30), @SampleSubmitted datetime, @LogbookTime datetime, @RequestNum varchar(20), @ItemID varchar(20), @FormType varchar(5), @ExamName varchar(200), @PatientValue varchar(200), @CutOffValue varchar(200), @Result varchar(200), @Remarks varchar(4000), @RowNo int, @Method varchar(100), @DateFinished datetime
-- One row of the cut-off or threshold layout, with the request's saved-result header. A row saved
-- before is replaced; the header keeps its entry mode.
INSERT INTO tbLabResultWithCutOff (RequestNum, ItemID, RowNo, FormType, ExamName, PatientValue, CutOffValue, Result,
                                   Remarks, Method, AccessionNum, SampleSubmitted, LogbookTime, DateFinished, SavedDate)
VALUES (@RequestNum, @ItemID, @RowNo, @FormType, @ExamName, @PatientValue, @CutOffValue, @Result, @Remarks, @Method,
        @AccessionNum, @SampleSubmitted, @LogbookTime, @DateFinished, getdate())
ON CONFLICT (RequestNum, ItemID) DO UPDATE SET
    RowNo           = excluded.RowNo,
    FormType        = excluded.FormType,
    ExamName        = excluded.ExamName,
    PatientValue    = excluded.PatientValue,
    CutOffValue     = excluded.CutOffValue,
    Result          = excluded.Result,
    Remarks         = excluded.Remarks,
    Method          = excluded.Method,
    AccessionNum    = excluded.AccessionNum,
    SampleSubmitted = excluded.SampleSubmitted,
    LogbookTime     = excluded.LogbookTime,
    DateFinished    = excluded.DateFinished,
    SavedDate       = excluded.SavedDate;
INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks, AccessionNum,
                               Method, DateFinished)
VALUES (@RequestNum, @LogbookTime, @SampleSubmitted, getdate(), 0, @Remarks, @AccessionNum, @Method, @DateFinished)
ON CONFLICT (RequestNum) DO UPDATE SET
    lratime         = excluded.lratime,
    samplesubmitted = excluded.samplesubmitted,
    ResultDate      = excluded.ResultDate,
    Remarks         = excluded.Remarks,
    AccessionNum    = excluded.AccessionNum,
    Method          = excluded.Method,
    DateFinished    = excluded.DateFinished;
