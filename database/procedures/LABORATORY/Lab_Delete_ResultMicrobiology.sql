-- params: @RequestNum varchar(20)
-- A save replaces the request's saved bacteriology rows as a whole.
DELETE FROM tbLABResultMicrobiology WHERE RequestNum = @RequestNum;
