-- The entries of the database-bound pick lists, by the list they belong to (the loading
-- procedure's own: 'Urinalysis', 'Fecalysis', 'Semen', 'Stone', 'Crossmatching') and the list's
-- number; load kind '0' holds the standing entries, '1' those the laboratory added after them.
CREATE TABLE tbLabPickListValue (
    ListName   TEXT COLLATE CI NOT NULL,
    ListNumber TEXT NOT NULL,
    LoadKind   TEXT NOT NULL,
    SortOrder  INTEGER NOT NULL,
    ListValue  TEXT NOT NULL,
    PRIMARY KEY (ListName, ListNumber, LoadKind, SortOrder)
);

-- The blood gas window's normal values, by value kind ('1') and the box they go into.
CREATE TABLE tbLabABGValue (
    ValueKind   TEXT NOT NULL,
    BoxIndex    TEXT NOT NULL,
    ResultValue TEXT,
    PRIMARY KEY (ValueKind, BoxIndex)
);
