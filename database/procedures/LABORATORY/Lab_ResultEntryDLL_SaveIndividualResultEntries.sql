-- params: @RequestNum varchar(20), @MinValue varchar(30), @MaxValue varchar(30), @LineText varchar(200), @ResultValue varchar(30), @ResultText varchar(4000), @Reserved7 varchar(50), @Reserved8 varchar(50), @Reserved9 varchar(50), @Reserved10 varchar(50), @Reserved11 varchar(50), @Reserved12 varchar(50), @Reserved13 varchar(50), @Remarks varchar(4000), @AccessionNum varchar(30), @SampleSubmitted datetime, @LogbookTime datetime, @LayoutLine varchar(500), @LineIndex int, @ExamCode varchar(20), @Reserved21 varchar(500), @Reserved22 varchar(100), @LayoutLine2 varchar(500), @ResultColumn int, @Method varchar(100), @DateFinished datetime
-- One line of an exam-entry grid with the request's saved-result header. A line saved before is
-- replaced; the header keeps its entry mode. Numbers that were not given are stored as Null; the
-- line's name, unit and normal values are taken from the exam's set-up as it is now.
-- The short-form rows of the cut-off window are result column 3: their unit comes in @LineText and
-- the row's remark in @Reserved21, and both are stored as sent.
INSERT INTO tbLabExamEntryResult (RequestNum, LineCode, ResultColumn, LineIndex, LineName, Unit, NormalText,
                                  ResultText, ResultValue, MinValue, MaxValue, Flag, LineText, LayoutLine, SavedDate)
SELECT @RequestNum, @ExamCode, @ResultColumn, @LineIndex,
       coalesce(l.LineName, e.ExamName, @ExamCode),
       CASE WHEN @ResultColumn = 3 THEN isnull(@LineText, '') ELSE isnull(l.Unit, '') END,
       isnull(l.NormalText, ''),
       @ResultText, CAST(nullif(@ResultValue, '') AS FLOAT), CAST(nullif(@MinValue, '') AS FLOAT),
       CAST(nullif(@MaxValue, '') AS FLOAT),
       CASE WHEN nullif(@ResultValue, '') IS NULL OR nullif(@MinValue, '') IS NULL OR nullif(@MaxValue, '') IS NULL
                 OR (CAST(@MinValue AS FLOAT) = 0 AND CAST(@MaxValue AS FLOAT) = 0) THEN ''
            -- a text result ("<5") is kept as 0 and flagged by nobody
            WHEN trim(isnull(@ResultText, '')) = '' OR only_chars(trim(@ResultText), '0123456789.eE+-') = 0 THEN ''
            WHEN CAST(@ResultValue AS FLOAT) < CAST(@MinValue AS FLOAT) THEN 'LOW'
            WHEN CAST(@ResultValue AS FLOAT) > CAST(@MaxValue AS FLOAT) THEN 'HIGH'
            ELSE '' END,
       CASE WHEN @ResultColumn = 3 THEN @Reserved21 ELSE @LineText END,
       coalesce(nullif(@LayoutLine, ''), @LayoutLine2), getdate()
FROM (SELECT 1) AS one
LEFT JOIN tbLabRequest r ON r.RequestNum = @RequestNum
LEFT JOIN BUILD_FILE..tbcoLabExamLine l ON l.ExamCode = r.ExamCode AND l.LineCode = @ExamCode
LEFT JOIN BUILD_FILE..tbcoLabExam e ON e.code = @ExamCode
WHERE true
ON CONFLICT (RequestNum, LineCode, ResultColumn, LineIndex) DO UPDATE SET
    LineName    = excluded.LineName,
    Unit        = excluded.Unit,
    NormalText  = excluded.NormalText,
    ResultText  = excluded.ResultText,
    ResultValue = excluded.ResultValue,
    MinValue    = excluded.MinValue,
    MaxValue    = excluded.MaxValue,
    Flag        = excluded.Flag,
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
