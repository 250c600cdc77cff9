-- LABORATORY: the requests (one exam a request number), the saved-result headers and the
-- laboratory logbook.

-- One row a request number: one exam ordered for one visit.
CREATE TABLE tbLabRequest (
    RequestNum    TEXT COLLATE CI PRIMARY KEY,
    IDNum         TEXT COLLATE CI NOT NULL,   -- Patient_Data..tbPatient
    HospNum       TEXT COLLATE CI NOT NULL,   -- Patient_Data..tbMaster
    ExamCode      TEXT COLLATE CI NOT NULL,   -- BUILD_FILE..tbcoLabExam
    RequestDate   DATETIME,
    DoctorID      TEXT COLLATE CI,            -- requesting doctor, BUILD_FILE..tbCoDoctor
    Rush          TEXT COLLATE CI,            -- 'Y' or 'N'
    RefNum        TEXT COLLATE CI,            -- the charge reference
    ORNum         TEXT COLLATE CI,
    Transplant    TEXT COLLATE CI,
    Dialysis      TEXT COLLATE CI,
    SpecimenID    TEXT COLLATE CI,            -- overrides the exam's specimen when given
    PathologistID TEXT COLLATE CI,
    ReaderID      TEXT COLLATE CI,
    PhysicianID   TEXT COLLATE CI,
    ResidentID    TEXT COLLATE CI,
    DateFinished  DATETIME
);
CREATE INDEX ixLabRequestIDNum ON tbLabRequest (IDNum);

-- The saved-result header of a request, shared by most result windows.
CREATE TABLE tbLabResultHeader (
    RequestNum      TEXT COLLATE CI PRIMARY KEY,
    lratime         DATETIME NOT NULL,
    samplesubmitted DATETIME NOT NULL,
    ResultDate      DATETIME NOT NULL,
    EntryMode       INTEGER NOT NULL DEFAULT 0,
    Remarks         TEXT COLLATE CI,
    AccessionNum    TEXT COLLATE CI,          -- the sample number
    Method          TEXT COLLATE CI,
    DateFinished    DATETIME NOT NULL,
    InstrumentID    TEXT COLLATE CI
);

-- Written before the first save of a request; its presence makes later saves re-saves.
CREATE TABLE tbLabLogbook (
    LogbookID       INTEGER PRIMARY KEY,
    RequestNum      TEXT COLLATE CI NOT NULL,
    LogbookExtra    TEXT COLLATE CI,
    EmployeeCode    TEXT COLLATE CI,
    SampleSubmitted DATETIME,
    LogbookTime     DATETIME,
    AccessionNum    TEXT COLLATE CI,
    MethodAgeValue  TEXT COLLATE CI,
    EntryDate       DATETIME
);
CREATE INDEX ixLabLogbookRequestNum ON tbLabLogbook (RequestNum);

-- How often a request's result was saved, and the last save's employee, workstation and moment.
-- A save goes ahead only while the count is the one its window opened the request with, so one
-- workstation never replaces another's result unseen.
CREATE TABLE tbLabResultSave (
    RequestNum   TEXT COLLATE CI PRIMARY KEY,
    SaveCount    INTEGER NOT NULL,
    EmployeeCode TEXT COLLATE CI,
    EmployeeName TEXT COLLATE CI,
    Workstation  TEXT COLLATE CI,
    SavedAt      DATETIME
);
