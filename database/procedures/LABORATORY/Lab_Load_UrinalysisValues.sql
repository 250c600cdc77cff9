-- params: @LoadKind varchar(1), @ListNumber varchar(5)
-- The entries of one urinalysis pick list: the standing ones ('0') or those added after them ('1').
SELECT ListValue
FROM tbLabPickListValue
WHERE ListName = 'Urinalysis' AND ListNumber = @ListNumber AND LoadKind = @LoadKind
ORDER BY SortOrder;
