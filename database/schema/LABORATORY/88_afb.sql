-- The last later save of a request's result: who saved it again, when, and how many times it was
-- saved after the first (the first save is the logbook row's).
CREATE TABLE tbLabResultLastEdit (
    RequestNum   TEXT COLLATE CI PRIMARY KEY,
    EmployeeCode TEXT COLLATE CI,
    EditDate     DATETIME NOT NULL,
    EditCount    INTEGER NOT NULL
);
