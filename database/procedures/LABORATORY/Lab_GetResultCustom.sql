-- params: @RequestNum varchar(20)
-- The saved results of one request, in field order; Fields names the field each belongs to.
SELECT c.Result, c.NormalValue, c.RequestNum, c.Fields
FROM tbLabResultCustom c
WHERE c.RequestNum = @RequestNum
ORDER BY c.Seq;
