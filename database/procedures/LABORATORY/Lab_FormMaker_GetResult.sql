-- params: @RequestNum varchar(20)
-- The saved-result header of a request; no row when nothing was saved yet.
SELECT lratime,
       samplesubmitted,
       ResultDate,
       EntryMode,
       isnull(Remarks, '')      AS Remarks,
       isnull(AccessionNum, '') AS AccessionNum,
       isnull(Method, '')       AS Method,
       DateFinished,
       InstrumentID
FROM tbLabResultHeader
WHERE RequestNum = @RequestNum;
