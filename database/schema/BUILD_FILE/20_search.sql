-- Lists the exam search component picks from, beside the exams, specimens and doctors.

CREATE TABLE tbCoCompany (
    CompanyID   TEXT COLLATE CI PRIMARY KEY,
    Company     TEXT COLLATE CI NOT NULL       -- the charge company or HMO
);

-- Standard descriptions a result may carry.
CREATE TABLE tbCoLabDescription (
    DescriptionID TEXT COLLATE CI PRIMARY KEY,
    Description   TEXT COLLATE CI NOT NULL
);

-- The reagents (methods) tests are run with; the code is five characters.
CREATE TABLE tbCoLabReagents (
    ReagentCode TEXT COLLATE CI PRIMARY KEY,
    Reagent     TEXT COLLATE CI NOT NULL
);

-- Normal values of an exam by the reagent it was run with: SI (NormalValue ... Unit) and
-- conventional (CNormalValue ... CUnit), the factor from SI to conventional, the row's form type.
CREATE TABLE tbCoLabReagentNValue (
    LabExamID    TEXT COLLATE CI NOT NULL,
    ReagentCode  TEXT COLLATE CI NOT NULL REFERENCES tbCoLabReagents (ReagentCode),
    NormalValue  TEXT COLLATE CI,
    MinValue     TEXT COLLATE CI,
    MaxValue     TEXT COLLATE CI,
    Unit         TEXT COLLATE CI,
    CNormalValue TEXT COLLATE CI,
    CMinValue    TEXT COLLATE CI,
    CMaxValue    TEXT COLLATE CI,
    CUnit        TEXT COLLATE CI,
    Factor       TEXT COLLATE CI,
    FormType     TEXT COLLATE CI,
    PRIMARY KEY (LabExamID, ReagentCode)
);

-- Age groups of an exam whose normal values depend on age, in their list order.
CREATE TABLE tbCoLabAgeGroup (
    LabExamID   TEXT COLLATE CI NOT NULL,
    AgeCode     INTEGER NOT NULL,
    Age         TEXT COLLATE CI NOT NULL,
    PRIMARY KEY (LabExamID, AgeCode)
);

-- General result codes with their meaning.
CREATE TABLE tbCoLabCode (
    code        TEXT COLLATE CI PRIMARY KEY,
    Description TEXT COLLATE CI NOT NULL
);

-- The standard interpretations of an exam's result.
CREATE TABLE tbCoLabInterpretation (
    InterpretationID INTEGER PRIMARY KEY,
    LabExamID        TEXT COLLATE CI NOT NULL,
    Interpretation   TEXT COLLATE CI NOT NULL
);
CREATE INDEX ixLabInterpretationExam ON tbCoLabInterpretation (LabExamID);
