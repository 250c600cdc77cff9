-- BUILD_FILE: the laboratory's setup: sections, exams and their format codes, specimens,
-- doctors, and the reagent each exam consumes.

CREATE TABLE tbcoLabSection (
    SectionID   TEXT COLLATE CI PRIMARY KEY,
    LabSection  TEXT COLLATE CI NOT NULL
);

CREATE TABLE tbcoLabSpecimen (
    SpecimenID  TEXT COLLATE CI PRIMARY KEY,
    Specimen    TEXT COLLATE CI NOT NULL
);

-- One row an exam. FormType and ValueType choose the result window; they are compared exactly
-- by the component, so they are stored as given.
CREATE TABLE tbcoLabExam (
    code        TEXT COLLATE CI PRIMARY KEY,
    ExamName    TEXT COLLATE CI NOT NULL,
    FormType    TEXT NOT NULL DEFAULT '',
    ValueType   TEXT NOT NULL DEFAULT '',
    SectionID   TEXT COLLATE CI REFERENCES tbcoLabSection (SectionID),
    SpecimenID  TEXT COLLATE CI REFERENCES tbcoLabSpecimen (SpecimenID),
    Method      TEXT COLLATE CI,
    WithReagent BIT,
    SupExamID   TEXT COLLATE CI              -- the package or panel the exam belongs to, if any
);

CREATE TABLE tbCoDoctor (
    DoctorID    TEXT COLLATE CI PRIMARY KEY,
    LastName    TEXT COLLATE CI NOT NULL,
    FirstName   TEXT COLLATE CI,
    Middlename  TEXT COLLATE CI,
    Title       TEXT COLLATE CI,             -- 'MD', 'MD, FPSP' ...
    Specialty   TEXT COLLATE CI
);

-- The reagent an exam consumes from a stock location; no row means none.
CREATE TABLE tbcoLabExamReagent (
    LabExamID   TEXT COLLATE CI NOT NULL,
    LocationID  TEXT COLLATE CI,
    ReagentQty  FLOAT NOT NULL DEFAULT 0,
    ReagentID   TEXT COLLATE CI NOT NULL,
    PRIMARY KEY (LabExamID, ReagentID)
);
