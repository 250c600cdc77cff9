-- params: @RequestNum varchar(20), @MinValue varchar(30), @MaxValue varchar(30), @LineText varchar(200), @ResultValue varchar(30), @ResultText varchar(4000), @Reserved7 varchar(50), @Reserved8 varchar(50), @Reserved9 varchar(50), @Reserved10 varchar(50), @Reserved11 varchar(50), @Reserved12 varchar(50), @Reserved13 varchar(50), @Remarks varchar(4000), @AccessionNum varchar(30), @SampleSubmitted datetime, @LogbookTime datetime, @LayoutLine varchar(500), @LineIndex int, @ExamCode varchar(20), @Reserved21 varchar(50), @Reserved22 varchar(50), @LayoutLine2 varchar(500), @ResultColumn int, @Method varchar(100), @DateFinished datetime
-- One line of an exam-entry grid with the request's saved-result header. A line saved before is
-- replaced; the header keeps its entry mode. Numbers that were not given are stored as Null.
INSERT INTO tbLabExamEntryResult (RequestNum, LineCode, ResultColumn, LineIndex, ResultText, ResultValue,
                                  MinValue, MaxValue, LineText, LayoutLine, SavedDate)
VALUES (@RequestNum, @ExamCode, @ResultColumn, @LineIndex,
        @ResultText, nullif(@ResultValue, ''), nullif(@MinValue, ''), nullif(@MaxValue, ''), @LineText,
        coalesce(nullif(@LayoutLine, ''), @LayoutLine2), getdate())
ON CONFLICT (RequestNum, LineCode, ResultColumn, LineIndex) DO UPDATE SET
    ResultText  = excluded.ResultText,
    ResultValue = excluded.ResultValue,
    MinValue    = excluded.MinValue,
    MaxValue    = excluded.MaxValue,
    LineText    = excluded.LineText,
    LayoutLine  = excluded.LayoutLine,
    SavedDate   = excluded.SavedDate;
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
