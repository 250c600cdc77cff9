-- The immunohistochemistry result of a request (receptor scores, C-erbB-2 score): one row a
-- request, written over on every save. Result1 to Result9 mean what the window that saved them
-- says; the completed moment is kept in the saved-result header, not here.
CREATE TABLE tbLabResultImmunohisto (
    RequestNum   TEXT COLLATE CI PRIMARY KEY,
    SampleNum    TEXT COLLATE CI,
    Submitted    DATETIME,
    Finished     DATETIME,
    DateReported DATETIME,
    LRALogbook   DATETIME,
    Specimen     TEXT,
    Result1      TEXT,
    Result2      TEXT,
    Result3      TEXT,
    Result4      TEXT,
    Result5      TEXT,
    Result6      TEXT,
    Result7      TEXT,
    Result8      TEXT,
    Result9      TEXT,
    Pathologist  TEXT,
    SavedDate    DATETIME
);
