-- The chemistry analyser's test codes for the laboratory's tests (its results are filed under
-- its own codes, tbLabVitrosResult.TestCode).
CREATE TABLE tbLabVitrosTestCode (
    TestCode    TEXT COLLATE CI PRIMARY KEY, -- BUILD_FILE..tbCoLabExamTest.TestCode
    MachineExam TEXT COLLATE CI NOT NULL
);

-- The normal values a test is reported with when it was run on a given instrument.
CREATE TABLE tbLabInstrumentNValue (
    InstrumentID TEXT COLLATE CI NOT NULL,   -- tbLabInstrumentName
    TestCode     TEXT COLLATE CI NOT NULL,
    sNValue      TEXT COLLATE CI,
    sMin         TEXT COLLATE CI,
    sMax         TEXT COLLATE CI,
    sUnit        TEXT COLLATE CI,
    CNValue      TEXT COLLATE CI,
    CMinValue         TEXT COLLATE CI,
    CMaxValue         TEXT COLLATE CI,
    CUnit        TEXT COLLATE CI,
    Factor       TEXT COLLATE CI,
    PRIMARY KEY (InstrumentID, TestCode)
);
