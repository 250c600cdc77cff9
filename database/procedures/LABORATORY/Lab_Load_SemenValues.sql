-- params: @ValueKind varchar(5), @ListNumber varchar(5), @Unused varchar(50)
-- The reference normal value shown beside one semen finding; no row where none is set.
SELECT ResultValue
FROM tbLabSemenValue
WHERE ValueKind = @ValueKind AND ListNumber = @ListNumber;
