-- params: @RequestNum varchar(20)
-- Drops the request's result summary before a save writes the new one.
DELETE FROM tbLabResultSummary WHERE RequestNum = @RequestNum;
