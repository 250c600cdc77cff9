-- The saved result of the normal-range window: one row a request, in the layout it was saved in
-- (FormType holds the layout's index as digits). Each save rewrites the whole row, so the
-- columns of the other layouts hold empty texts.
CREATE TABLE tbLabResultNormalRange (
    RequestNum TEXT COLLATE CI PRIMARY KEY,
    Patient    TEXT COLLATE CI,
    Control    TEXT COLLATE CI,
    Activity   TEXT COLLATE CI,
    INR        TEXT COLLATE CI,
    Report     TEXT COLLATE CI,
    Direct     TEXT COLLATE CI,
    Indirect   TEXT COLLATE CI,
    Bleeding   TEXT COLLATE CI,
    Clotting   TEXT COLLATE CI,
    FormType   TEXT COLLATE CI,
    TUptake    TEXT COLLATE CI,
    T3         TEXT COLLATE CI,
    T4         TEXT COLLATE CI,
    FTI        TEXT COLLATE CI,
    PBI        TEXT COLLATE CI,
    TSH        TEXT COLLATE CI,
    FT4        TEXT COLLATE CI,
    LH         TEXT COLLATE CI,
    FSH        TEXT COLLATE CI,
    Prolactin  TEXT COLLATE CI,
    TotalPSA   TEXT COLLATE CI,
    FreePSA    TEXT COLLATE CI,
    SavedDate  DATETIME NOT NULL
);

-- What the normal-range reports print: the saved row with one flag a layout ('Y' or empty), so
-- that a report shared by several layouts prints the rows and ranges of the saved one.
CREATE VIEW vwLabNormalRangeReport AS
SELECT r.*,
       CASE WHEN r.FormType = '3' THEN 'Y' ELSE '' END AS Layout3,
       CASE WHEN r.FormType = '4' THEN 'Y' ELSE '' END AS Layout4,
       CASE WHEN r.FormType = '5' THEN 'Y' ELSE '' END AS Layout5,
       CASE WHEN r.FormType = '6' THEN 'Y' ELSE '' END AS Layout6,
       CASE WHEN r.FormType = '7' THEN 'Y' ELSE '' END AS Layout7,
       CASE WHEN r.FormType = '8' THEN 'Y' ELSE '' END AS Layout8,
       CASE WHEN r.FormType = '9' THEN 'Y' ELSE '' END AS Layout9,
       CASE WHEN r.FormType = '10' THEN 'Y' ELSE '' END AS Layout10,
       CASE WHEN r.FormType = '11' THEN 'Y' ELSE '' END AS Layout11
FROM tbLabResultNormalRange r;

-- The saved ANA panel: fifteen free texts of one request.
CREATE TABLE tbLabResultANAPanel (
    RequestNum  TEXT COLLATE CI PRIMARY KEY,
    NSubstrate  TEXT COLLATE CI,
    NResult     TEXT COLLATE CI,
    NPattern    TEXT COLLATE CI,
    NTiter      TEXT COLLATE CI,
    DSubstrate  TEXT COLLATE CI,
    DResult     TEXT COLLATE CI,
    DTiter      TEXT COLLATE CI,
    Sci70Result TEXT COLLATE CI,
    JO1Result   TEXT COLLATE CI,
    SSAResult   TEXT COLLATE CI,
    SSBResult   TEXT COLLATE CI,
    SmResult    TEXT COLLATE CI,
    RNPResult   TEXT COLLATE CI,
    Others      TEXT COLLATE CI,
    LEPrep      TEXT COLLATE CI,
    SavedDate   DATETIME NOT NULL
);
