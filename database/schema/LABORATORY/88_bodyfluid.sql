-- The body fluid window's reference values, by value kind ('1') and the row they belong to.
CREATE TABLE tbLabBodyFluidValue (
    ValueKind   TEXT NOT NULL,
    RowIndex    TEXT NOT NULL,
    ResultValue TEXT,
    PRIMARY KEY (ValueKind, RowIndex)
);
