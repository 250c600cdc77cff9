-- Culture and sensitivity: one saved result a request, and its susceptibility codes, one a
-- request, antibiotic and organism.
CREATE TABLE tbLabResultCS (
    RequestNum      TEXT COLLATE CI PRIMARY KEY,
    ResultDate      DATETIME,
    InoculationDate DATETIME,
    Organism        TEXT COLLATE CI,             -- the growth result
    Specimen        TEXT COLLATE CI,
    Remarks         TEXT COLLATE CI,             -- the saved-result header's remarks
    Additional      TEXT COLLATE CI,             -- the remarks tab
    AccessionNum    TEXT COLLATE CI,
    samplesubmitted DATETIME,
    lratime         DATETIME,
    microscopy      TEXT COLLATE CI,             -- the colony count
    Org1            TEXT COLLATE CI,
    Org2            TEXT COLLATE CI,
    Org3            TEXT COLLATE CI,
    Org4            TEXT COLLATE CI,
    Method          TEXT COLLATE CI,
    DateFinished    DATETIME,
    FinalResult     TEXT,                        -- 'N', empty or Null: not final
    Reserved7       TEXT COLLATE CI,
    SavedDate       DATETIME
);

CREATE TABLE tbLabResultCSCodes (
    RequestNum     TEXT COLLATE CI NOT NULL,
    AntibioticCode TEXT COLLATE CI NOT NULL,     -- BUILD_FILE..tbCoAntibiotic
    OrganismNo     TEXT COLLATE CI NOT NULL,     -- '1' to '4'
    SusceptCode    TEXT,                         -- S, I, R, optionally followed by *
    Zone           TEXT COLLATE CI,
    PRIMARY KEY (RequestNum, AntibioticCode, OrganismNo)
);
