-- params: @RequestNum varchar(20), @EntryMode varchar(5)
-- The saved short-form rows of the request and of the requests entered with it, in grid order.
SELECT x.LineCode AS ExamId, x.LineName AS Exam, x.ResultText AS Result, x.Unit, x.LineText AS Remarks,
       x.RequestNum
FROM BUILD_FILE..vwLabRequestGroup g
JOIN tbLabExamEntryResult x ON x.RequestNum = g.MemberNum AND x.ResultColumn = 3
WHERE g.RequestNum = @RequestNum
ORDER BY x.LineIndex, x.RequestNum;
