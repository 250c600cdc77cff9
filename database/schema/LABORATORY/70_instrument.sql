-- The laboratory's instruments (analysers), as the instrument picker lists them: the identifier
-- first, the name second and the reagent code seventh.
CREATE TABLE tbLabInstrumentName (
    InstrumentID   TEXT COLLATE CI PRIMARY KEY,
    InstrumentName TEXT COLLATE CI NOT NULL,
    Manufacturer   TEXT COLLATE CI,
    Model          TEXT COLLATE CI,
    SectionID      TEXT COLLATE CI,            -- BUILD_FILE..tbcoLabSection
    Active         INTEGER NOT NULL DEFAULT 1,
    ReagentCode    TEXT COLLATE CI              -- BUILD_FILE..tbCoLabReagents; Null when none
);

-- The chemistry analyser's results as it files them: one row a run of a test on a specimen. The
-- specimen ID is the sample number, followed by "U" for urine and "S" for serum specimens; a test
-- run more than once on a specimen has several rows.
CREATE TABLE tbLabVitrosResult (
    ResultID   INTEGER PRIMARY KEY AUTOINCREMENT,
    SpecimenID TEXT COLLATE CI NOT NULL,
    TestCode   TEXT COLLATE CI NOT NULL,     -- the analyser's test code ("Crea", "TP" ...)
    sResult    REAL,                         -- Null when the run gave no value
    RunDate    DATETIME NOT NULL
);
CREATE INDEX ixLabVitrosResultSpecimen ON tbLabVitrosResult (SpecimenID, TestCode);
