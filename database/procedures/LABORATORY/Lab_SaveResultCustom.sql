-- params: @RequestNum varchar(20), @ExamCode varchar(20), @Fields varchar(500), @Result varchar(4000), @NormalValue varchar(4000), @Seq int, @Reserved7 varchar(50), @Remarks varchar(4000), @AccessionNum varchar(30), @SampleSubmitted datetime, @DateFinished datetime
-- One field of a custom-format result, with the request's saved-result header. A field saved
-- before is replaced; the header keeps its entry mode and method.
INSERT INTO tbLabResultCustom (RequestNum, Fields, Seq, ExamCode, Result, NormalValue, Remarks, AccessionNum,
                               SampleSubmitted, DateFinished, SavedDate)
VALUES (@RequestNum, @Fields, @Seq, @ExamCode, @Result, @NormalValue, @Remarks, @AccessionNum, @SampleSubmitted,
        @DateFinished, getdate())
ON CONFLICT (RequestNum, Fields) DO UPDATE SET
    Seq             = excluded.Seq,
    ExamCode        = excluded.ExamCode,
    Result          = excluded.Result,
    NormalValue     = excluded.NormalValue,
    Remarks         = excluded.Remarks,
    AccessionNum    = excluded.AccessionNum,
    SampleSubmitted = excluded.SampleSubmitted,
    DateFinished    = excluded.DateFinished,
    SavedDate       = excluded.SavedDate;
INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks, AccessionNum,
                               Method, DateFinished)
VALUES (@RequestNum, @SampleSubmitted, @SampleSubmitted, getdate(), 0, @Remarks, @AccessionNum, NULL, @DateFinished)
ON CONFLICT (RequestNum) DO UPDATE SET
    samplesubmitted = excluded.samplesubmitted,
    ResultDate      = excluded.ResultDate,
    Remarks         = excluded.Remarks,
    AccessionNum    = excluded.AccessionNum,
    DateFinished    = excluded.DateFinished;
