-- Bacteriology report: the culture descriptions and antibiotics offered by the pickers, the
-- antibiotic lists of each organism type and group, and the saved report, one row a grid row
-- with the report fields repeated.
CREATE TABLE tbLab_BuildCulture (
    CultureID   INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT COLLATE CI NOT NULL
);

CREATE TABLE tbLab_BuildMicroTesting (
    Code        TEXT COLLATE CI PRIMARY KEY,
    Description TEXT COLLATE CI NOT NULL
);

-- Organism types 1 to 6 (two a family), groups A, B, C and U.
CREATE TABLE tbLab_MicroPanel (
    RowKey         TEXT COLLATE CI PRIMARY KEY,
    OrganismType   TEXT COLLATE CI NOT NULL,
    GroupLetter    TEXT COLLATE CI NOT NULL,
    AntibioticCode TEXT COLLATE CI NOT NULL,     -- tbLab_BuildMicroTesting
    SortOrder      INTEGER NOT NULL
);

CREATE TABLE tbLABResultMicrobiology (
    RequestNum    TEXT COLLATE CI NOT NULL,
    RowKey        TEXT COLLATE CI NOT NULL,      -- a panel row's key, or '00' and the code
    Culture       TEXT,
    Isolate       TEXT COLLATE CI,
    ResultS       TEXT,
    ResultI       TEXT,
    ResultR       TEXT,
    FormType      TEXT,
    PreSpecimen   TEXT,
    PreTest       TEXT,
    PreSite       TEXT COLLATE CI,
    PreOther1     TEXT COLLATE CI,
    PreOther2     TEXT COLLATE CI,
    PreReport     TEXT COLLATE CI,
    FinalSpecimen TEXT,
    FinalTest     TEXT,
    FinalSite     TEXT COLLATE CI,
    FinalOther1   TEXT COLLATE CI,
    FinalOther2   TEXT COLLATE CI,
    FinalReport   TEXT COLLATE CI,
    Others        TEXT COLLATE CI,
    PRIMARY KEY (RequestNum, RowKey)
);

-- Antibiotics added by hand to a grid (1 to 8, odd on the left).
CREATE TABLE tbLABResultMicrobiologyAdd (
    RequestNum     TEXT COLLATE CI NOT NULL,
    RowKey         TEXT COLLATE CI NOT NULL,
    AntibioticCode TEXT COLLATE CI NOT NULL,
    Description    TEXT COLLATE CI,
    GridNo         TEXT NOT NULL,
    GroupLetter    TEXT COLLATE CI NOT NULL,
    PRIMARY KEY (RequestNum, RowKey)
);
