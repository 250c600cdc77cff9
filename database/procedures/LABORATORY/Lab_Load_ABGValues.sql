-- params: @ValueKind varchar(5), @BoxIndex varchar(5), @Unused varchar(50)
-- The normal value of one box of the blood gas window; no row where none is set.
SELECT ResultValue
FROM tbLabABGValue
WHERE ValueKind = @ValueKind AND BoxIndex = @BoxIndex;
