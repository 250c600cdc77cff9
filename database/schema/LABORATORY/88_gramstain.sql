-- The gram stain (or KOH) result of a request: one row a request, written over on every save.
-- Only Specimen, Result and KOH (the remarks box) are shown; the other texts are kept as saved.
CREATE TABLE tbLabResultGramStain (
    RequestNum  TEXT COLLATE CI PRIMARY KEY,
    Specimen    TEXT,
    Result      TEXT,
    Pus1        TEXT,
    Pus2        TEXT,
    Epithelial1 TEXT,
    Epithelial2 TEXT,
    Organism    TEXT,
    Seen        TEXT,
    AFB         TEXT,
    Smear       TEXT,
    KOH         TEXT,
    Remarks     TEXT,
    SavedDate   DATETIME
);

-- The laboratory's flags of a request that the request row does not carry. SendOuts: 'Y' when
-- the specimen was sent out to another laboratory, 'N' or Null when not.
CREATE TABLE tbLabMaster (
    RequestNum TEXT COLLATE CI PRIMARY KEY,
    SendOuts   TEXT COLLATE CI
);
