-- Normal values that depend on the patient's age group (the groups: tbCoLabAgeGroup) or on the
-- reagent a test was run with (the reagents: tbCoLabReagentNValue) and the patient's sex.

-- Which tests take their normal values from the age groups, which from the reagents. A test
-- without a row takes neither.
CREATE TABLE tbcoLabNValueFormat (
    ExamCode  TEXT COLLATE CI PRIMARY KEY,   -- a test code (tbCoLabExamTest.TestCode)
    IsAge     INTEGER NOT NULL DEFAULT 0,
    IsReagent INTEGER NOT NULL DEFAULT 0
);

-- A test's normal values for one age group (tbCoLabAgeGroup.AgeCode) of its exam, in both unit sets.
CREATE TABLE tbcoLabAgeNValue (
    ExamCode         TEXT COLLATE CI NOT NULL, -- a test code
    GroupNo          INTEGER NOT NULL,
    RangeValue       TEXT COLLATE CI,
    MinValue         TEXT COLLATE CI,
    MaxValue         TEXT COLLATE CI,
    Unit             TEXT COLLATE CI,
    CRangeValue      TEXT COLLATE CI,
    CMinValue        TEXT COLLATE CI,
    CMaxValue        TEXT COLLATE CI,
    ConversionUnit   TEXT COLLATE CI,
    ConversionFactor TEXT COLLATE CI,
    PRIMARY KEY (ExamCode, GroupNo)
);

-- A test's SI limits with one reagent, for men and for women.
CREATE TABLE tbcoLabReagentSexNValue (
    ExamCode       TEXT COLLATE CI NOT NULL, -- a test code
    ReagentCode    TEXT COLLATE CI NOT NULL,
    MaleMinValue   TEXT COLLATE CI,
    MaleMaxValue   TEXT COLLATE CI,
    FemaleMinValue TEXT COLLATE CI,
    FemaleMaxValue TEXT COLLATE CI,
    SIUnit         TEXT COLLATE CI,
    PRIMARY KEY (ExamCode, ReagentCode)
);

-- The list positions (from 0) a row's form type selects in the age and reagent lists; Null
-- selects the first.
CREATE TABLE tbcoLabFormTypeCode (
    FormType  TEXT COLLATE CI PRIMARY KEY,
    HasAge    INTEGER NOT NULL DEFAULT 0,
    AgeCode   INTEGER,
    HasReagent INTEGER NOT NULL DEFAULT 0,
    ReagentID INTEGER
);
