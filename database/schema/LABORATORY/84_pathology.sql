-- The anatomic-pathology results: the surgical pathology or cytology report, the Pap smear, the
-- conforming pathologist of a request, and the result with an interpretation. One row a request;
-- the check values travel and are kept as the texts the windows send ("0", "1").

-- The surgical pathology (HistopathNum, diagnoses, microscopic, comments) or cytology report
-- (CytologyNum, the three result lines as "value|text") of a request.
CREATE TABLE tbLabResultPathology (
    RequestNum        TEXT COLLATE CI PRIMARY KEY,
    HistopathNum      TEXT COLLATE CI,
    CytologyNum       TEXT COLLATE CI,
    Specimen          TEXT,
    clinicaldiagnosis TEXT,
    GrossDescription  TEXT,
    Diagnosis         TEXT,
    Comments          TEXT,
    microscopic       TEXT,
    diagnosis1        TEXT,
    diagnosis2        TEXT,
    Result1           TEXT,
    Result2           TEXT,
    Result3           TEXT,
    ResultDate        DATETIME,
    ReaderID          TEXT COLLATE CI,
    PhysicianID       TEXT COLLATE CI,
    Physician         TEXT COLLATE CI,
    ResidentID        TEXT COLLATE CI,
    strRequestDate    TEXT,
    samplesubmitted   DATETIME,
    lratime           DATETIME,
    Conforme          TEXT,
    Signature         TEXT,
    ConPathologist    TEXT,
    SavedDate         DATETIME
);

-- The Pap smear of a request; its moments submitted and LRA are those of its logbook row.
CREATE TABLE tbLabResultPapsmear (
    RequestNum        TEXT COLLATE CI PRIMARY KEY,
    CytologyNum       TEXT COLLATE CI,
    LMP               TEXT,
    Specimen          TEXT,       -- four parts "0|0|0|0"
    SpAdequacy        TEXT,       -- two parts "1|0"
    Generalcategory   TEXT,       -- two parts with a trailing bar "1|0|"
    Remarks           TEXT,       -- the descriptive interpretation
    clinicaldiagnosis TEXT,
    ResultDate        DATETIME,
    ReaderID          TEXT COLLATE CI,
    PhysicianID       TEXT COLLATE CI,
    Physician         TEXT COLLATE CI,
    ResidentID        TEXT COLLATE CI,
    SA1               TEXT,
    SA2               TEXT,
    SpecimenType      TEXT,       -- "0" conventional, "1" liquid based, "" none
    SavedDate         DATETIME
);

-- The pathologist who concurs with a Pap smear or an interpreted result, by name.
CREATE TABLE tbLabResultConforme (
    RequestNum     TEXT COLLATE CI PRIMARY KEY,
    Conforme       TEXT,
    Signature      TEXT,
    ConPathologist TEXT
);

-- A cytology-type result with its interpretation; ResultDate is the first save's moment.
CREATE TABLE tbLabResultInterpretation (
    RequestNum           TEXT COLLATE CI PRIMARY KEY,
    samplesubmitted      DATETIME,
    lratime              DATETIME,
    AccessionNum         TEXT COLLATE CI,
    Result               TEXT,
    Remarks              TEXT,
    Interpretation       TEXT,  -- the legend
    ResultInterpretation TEXT,  -- the diagnosis
    site                 TEXT,
    Specimen             TEXT,
    ResultDate           DATETIME,
    SavedDate            DATETIME
);
