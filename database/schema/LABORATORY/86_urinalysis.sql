-- The urinalysis reference ranges: one row (RangeID 1), the male and female range of five
-- microscopic elements per high-power field (1 to 10) and per microlitre (11 to 20), free texts.
CREATE TABLE tbLabUrinalysisRefRange (
    RangeID INTEGER PRIMARY KEY CHECK (RangeID = 1),
    RefRange1 TEXT,
    RefRange2 TEXT,
    RefRange3 TEXT,
    RefRange4 TEXT,
    RefRange5 TEXT,
    RefRange6 TEXT,
    RefRange7 TEXT,
    RefRange8 TEXT,
    RefRange9 TEXT,
    RefRange10 TEXT,
    RefRange11 TEXT,
    RefRange12 TEXT,
    RefRange13 TEXT,
    RefRange14 TEXT,
    RefRange15 TEXT,
    RefRange16 TEXT,
    RefRange17 TEXT,
    RefRange18 TEXT,
    RefRange19 TEXT,
    RefRange20 TEXT
);
