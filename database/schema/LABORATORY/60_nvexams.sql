-- One saved line of the exam-entry grids: a test of a request (ResultColumn 0), or a line of a
-- specific-format layout (ResultColumn 1 or 2, LineIndex counting over both columns).
CREATE TABLE tbLabExamEntryResult (
    ResultID     INTEGER PRIMARY KEY,
    RequestNum   TEXT COLLATE CI NOT NULL,
    LineCode     TEXT COLLATE CI NOT NULL,  -- the line's test code, or the exam's code
    ResultColumn INTEGER NOT NULL DEFAULT 0,
    LineIndex    INTEGER NOT NULL DEFAULT 0,
    ResultText   TEXT COLLATE CI,
    ResultValue  FLOAT,                      -- the result as a number, where the layout keeps one
    MinValue     FLOAT,
    MaxValue     FLOAT,
    LineText     TEXT COLLATE CI,            -- the line's normal values as printed
    LayoutLine   TEXT COLLATE CI,
    SavedDate    DATETIME NOT NULL,
    UNIQUE (RequestNum, LineCode, ResultColumn, LineIndex)
);
