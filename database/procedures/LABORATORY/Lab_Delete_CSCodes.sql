-- params: @RequestNum varchar(20)
-- Removes the saved susceptibility codes of a request before a re-save writes them again.
DELETE FROM tbLabResultCSCodes WHERE RequestNum = @RequestNum;
