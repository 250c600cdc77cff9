-- The pick-list values of the urinalysis boxes, by the box's result code (0 colour, 1
-- appearance, 3 specific gravity, 4 protein and glucose).
CREATE TABLE tbLab_BuildUrinalysis (
    ResultCode  TEXT COLLATE CI NOT NULL,
    SortOrder   INTEGER NOT NULL,
    ResultValue TEXT COLLATE CI NOT NULL,
    PRIMARY KEY (ResultCode, SortOrder)
);

-- The saved test rows of the check-up packages and of the other panels: one row a test of a
-- request, in the order of the grid it was saved from (LineID).
CREATE TABLE tbLABResultExecutivePanel (
    LineID     INTEGER PRIMARY KEY,
    RequestNum TEXT COLLATE CI NOT NULL,
    ExamID     TEXT COLLATE CI NOT NULL,
    TestCode   TEXT COLLATE CI NOT NULL,
    Result     TEXT COLLATE CI,
    SIResult   TEXT COLLATE CI,
    Remarks    TEXT COLLATE CI,
    SavedDate  DATETIME NOT NULL
);
CREATE INDEX ixLabResultExecutivePanel ON tbLABResultExecutivePanel (RequestNum, ExamID);

CREATE TABLE tbLABResultOtherPanel (
    LineID     INTEGER PRIMARY KEY,
    RequestNum TEXT COLLATE CI NOT NULL,
    ExamID     TEXT COLLATE CI NOT NULL,
    TestCode   TEXT COLLATE CI NOT NULL,
    Result     TEXT COLLATE CI,
    SavedDate  DATETIME NOT NULL
);
CREATE INDEX ixLabResultOtherPanel ON tbLABResultOtherPanel (RequestNum, ExamID);

-- The blood count of a package or panel request; the packages leave RBC to ESR empty.
CREATE TABLE tbLabResultExecutiveCBC (
    RequestNum   TEXT COLLATE CI PRIMARY KEY,
    HGB          TEXT COLLATE CI,
    HCT          TEXT COLLATE CI,
    WBC          TEXT COLLATE CI,
    Diff         TEXT COLLATE CI,
    Band         TEXT COLLATE CI,
    Segmenter    TEXT COLLATE CI,
    Basophil     TEXT COLLATE CI,
    Eosinophil   TEXT COLLATE CI,
    Lymphocyte   TEXT COLLATE CI,
    Monocyte     TEXT COLLATE CI,
    Total        TEXT COLLATE CI,
    Platelets    TEXT COLLATE CI,
    MCV          TEXT COLLATE CI,
    MCH          TEXT COLLATE CI,
    MCHC         TEXT COLLATE CI,
    Remarks      TEXT COLLATE CI,
    RBC          TEXT COLLATE CI,
    MPV          TEXT COLLATE CI,
    RDW          TEXT COLLATE CI,
    Reticulocyte TEXT COLLATE CI,
    ESR          TEXT COLLATE CI,
    SavedDate    DATETIME NOT NULL
);

CREATE TABLE tbLabResultExecutiveUrine (
    RequestNum   TEXT COLLATE CI PRIMARY KEY,
    Quantity     TEXT COLLATE CI,
    Color        TEXT COLLATE CI,
    Appearance   TEXT COLLATE CI,
    Reaction     TEXT COLLATE CI,
    Gravity      TEXT COLLATE CI,
    Protein      TEXT COLLATE CI,
    Glucose      TEXT COLLATE CI,
    Ketones      TEXT COLLATE CI,
    Blood        TEXT COLLATE CI,
    Leucocytes   TEXT COLLATE CI,
    Nitrite      TEXT COLLATE CI,
    Urobilinogen TEXT COLLATE CI,
    Bilirubin    TEXT COLLATE CI,
    RBC          TEXT COLLATE CI,
    WBC          TEXT COLLATE CI,
    Epith        TEXT COLLATE CI,
    Mucus        TEXT COLLATE CI,
    Crystals     TEXT COLLATE CI,
    Bacteria     TEXT COLLATE CI,
    MicroCast    TEXT COLLATE CI,
    Remarks      TEXT COLLATE CI,
    SavedDate    DATETIME NOT NULL
);

CREATE TABLE tbLabResultExecutiveStool (
    RequestNum   TEXT COLLATE CI PRIMARY KEY,
    Color        TEXT COLLATE CI,
    Consistency  TEXT COLLATE CI,
    Mucus        TEXT COLLATE CI,
    Pus          TEXT COLLATE CI,
    Undigested   TEXT COLLATE CI,
    Blood        TEXT COLLATE CI,
    Parasites    TEXT COLLATE CI,
    RBC          TEXT COLLATE CI,
    WBC          TEXT COLLATE CI,
    Ova          TEXT COLLATE CI,
    Occult       TEXT COLLATE CI,
    Fat          TEXT COLLATE CI,
    Urobilinogen TEXT COLLATE CI,
    Bilirubin    TEXT COLLATE CI,
    Remarks      TEXT COLLATE CI,
    SavedDate    DATETIME NOT NULL
);

-- What the package and panel reports print of each result: its boxes, and Filled ('Y') when any
-- of them holds a text, so that a tab the window hid or left empty prints nothing.
CREATE VIEW vwLabReportExecutiveCBC AS
SELECT RequestNum, HGB, HCT, WBC, Diff, Band, Segmenter, Basophil, Eosinophil, Lymphocyte, Monocyte, Total, Platelets, MCV, MCH, MCHC, Remarks, RBC, MPV, RDW, Reticulocyte, ESR,
       CASE WHEN COALESCE(HGB, '') || COALESCE(HCT, '') || COALESCE(WBC, '') || COALESCE(Diff, '') || COALESCE(Band, '') || COALESCE(Segmenter, '') || COALESCE(Basophil, '') || COALESCE(Eosinophil, '') || COALESCE(Lymphocyte, '') || COALESCE(Monocyte, '') || COALESCE(Total, '') || COALESCE(Platelets, '') || COALESCE(MCV, '') || COALESCE(MCH, '') || COALESCE(MCHC, '') || COALESCE(Remarks, '') || COALESCE(RBC, '') || COALESCE(MPV, '') || COALESCE(RDW, '') || COALESCE(Reticulocyte, '') || COALESCE(ESR, '') <> '' THEN 'Y' ELSE '' END AS Filled
FROM tbLabResultExecutiveCBC;
CREATE VIEW vwLabReportExecutiveUrine AS
SELECT RequestNum, Quantity, Color, Appearance, Reaction, Gravity, Protein, Glucose, Ketones, Blood, Leucocytes, Nitrite, Urobilinogen, Bilirubin, RBC, WBC, Epith, Mucus, Crystals, Bacteria, MicroCast, Remarks,
       CASE WHEN COALESCE(Quantity, '') || COALESCE(Color, '') || COALESCE(Appearance, '') || COALESCE(Reaction, '') || COALESCE(Gravity, '') || COALESCE(Protein, '') || COALESCE(Glucose, '') || COALESCE(Ketones, '') || COALESCE(Blood, '') || COALESCE(Leucocytes, '') || COALESCE(Nitrite, '') || COALESCE(Urobilinogen, '') || COALESCE(Bilirubin, '') || COALESCE(RBC, '') || COALESCE(WBC, '') || COALESCE(Epith, '') || COALESCE(Mucus, '') || COALESCE(Crystals, '') || COALESCE(Bacteria, '') || COALESCE(MicroCast, '') || COALESCE(Remarks, '') <> '' THEN 'Y' ELSE '' END AS Filled
FROM tbLabResultExecutiveUrine;
CREATE VIEW vwLabReportExecutiveStool AS
SELECT RequestNum, Color, Consistency, Mucus, Pus, Undigested, Blood, Parasites, RBC, WBC, Ova, Occult, Fat, Urobilinogen, Bilirubin, Remarks,
       CASE WHEN COALESCE(Color, '') || COALESCE(Consistency, '') || COALESCE(Mucus, '') || COALESCE(Pus, '') || COALESCE(Undigested, '') || COALESCE(Blood, '') || COALESCE(Parasites, '') || COALESCE(RBC, '') || COALESCE(WBC, '') || COALESCE(Ova, '') || COALESCE(Occult, '') || COALESCE(Fat, '') || COALESCE(Urobilinogen, '') || COALESCE(Bilirubin, '') || COALESCE(Remarks, '') <> '' THEN 'Y' ELSE '' END AS Filled
FROM tbLabResultExecutiveStool;
