-- params: @RequestNum varchar(20), @EntryMode varchar(5), @RowRequest varchar(20), @ItemID varchar(20)
-- The threshold values of an item of the row's request's exam, in their order; the window shows
-- the last.
SELECT t.TValue
FROM tbLabRequest r
JOIN BUILD_FILE..tbcoLabThreshold t ON t.ExamCode = r.ExamCode AND t.LineCode = @ItemID
WHERE r.RequestNum = coalesce(nullif(@RowRequest, ''), @RequestNum)
ORDER BY t.SortOrder;
