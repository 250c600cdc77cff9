-- params: @ValueKind varchar(5), @RowIndex varchar(5), @Unused varchar(50)
-- The reference value of one row of the body fluid window; no row where none is set.
SELECT ResultValue
FROM tbLabBodyFluidValue
WHERE ValueKind = @ValueKind AND RowIndex = @RowIndex;
