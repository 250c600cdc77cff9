-- Saved rows of the cut-off and threshold layouts: one a request and item.
CREATE TABLE tbLabResultWithCutOff (
    RequestNum      TEXT COLLATE CI NOT NULL,
    ItemID          TEXT COLLATE CI NOT NULL,
    RowNo           INTEGER NOT NULL,
    FormType        TEXT COLLATE CI,
    ExamName        TEXT COLLATE CI,
    PatientValue    TEXT COLLATE CI,         -- Result, or the threshold layout's patient's value
    CutOffValue     TEXT COLLATE CI,         -- Rate Note, or the interpretation
    Result          TEXT COLLATE CI,         -- Cut-Off / Index Value, or the threshold value
    Remarks         TEXT COLLATE CI,
    Method          TEXT COLLATE CI,
    ProfNum         TEXT COLLATE CI,
    AccessionNum    TEXT COLLATE CI,
    SampleSubmitted DATETIME,
    LogbookTime     DATETIME,
    DateFinished    DATETIME,
    SavedDate       DATETIME,
    PRIMARY KEY (RequestNum, ItemID)
);

-- The generic saved result of the special-exam windows: thirty-one free result texts a request.
CREATE TABLE tbLabResultHcodes (
    RequestNum      TEXT COLLATE CI PRIMARY KEY,
    Result1 TEXT, Result2 TEXT, Result3 TEXT, Result4 TEXT, Result5 TEXT, Result6 TEXT, Result7 TEXT,
    Result8 TEXT, Result9 TEXT, Result10 TEXT, Result11 TEXT, Result12 TEXT, Result13 TEXT, Result14 TEXT,
    Result15 TEXT, Result16 TEXT, Result17 TEXT, Result18 TEXT, Result19 TEXT, Result20 TEXT, Result21 TEXT,
    Result22 TEXT, Result23 TEXT, Result24 TEXT, Result25 TEXT, Result26 TEXT, Result27 TEXT, Result28 TEXT,
    Result29 TEXT, Result30 TEXT, Result31 TEXT,
    AccessionNum    TEXT COLLATE CI,
    ResultDate      DATETIME NOT NULL,
    samplesubmitted DATETIME NOT NULL,
    lratime         DATETIME,
    DateFinished    DATETIME NOT NULL
);

-- What the cut-off reports print: a report of one request shows the rows of every request entered
-- on its grid (the requests of one visit on one charge) under ReportRequestNum.
CREATE VIEW vwLabCutOffReportRow AS
SELECT r2.RequestNum AS ReportRequestNum, w.*
FROM tbLabResultWithCutOff w
JOIN tbLabRequest r1 ON r1.RequestNum = w.RequestNum
JOIN tbLabRequest r2 ON r2.RequestNum = r1.RequestNum
    OR (coalesce(r1.RefNum, '') <> '' AND r2.IDNum = r1.IDNum AND r2.RefNum = r1.RefNum);

-- The Widal titres as the report prints them: one row an antigen, the titres by dilution.
CREATE VIEW vwLabWidalReport AS
SELECT RequestNum, 1 AS RowNo, 'Typhoid "O" Somatic' AS Antigen, coalesce(Result1, '') AS T20, coalesce(Result2, '') AS T40, coalesce(Result3, '') AS T80, coalesce(Result4, '') AS T160, coalesce(Result5, '') AS T320 FROM tbLabResultHcodes
UNION ALL
SELECT RequestNum, 2 AS RowNo, 'Typhoid "H" Flagellar' AS Antigen, coalesce(Result6, '') AS T20, coalesce(Result7, '') AS T40, coalesce(Result8, '') AS T80, coalesce(Result9, '') AS T160, coalesce(Result10, '') AS T320 FROM tbLabResultHcodes
UNION ALL
SELECT RequestNum, 3 AS RowNo, 'PARA "A" Somatic' AS Antigen, coalesce(Result11, '') AS T20, coalesce(Result12, '') AS T40, coalesce(Result13, '') AS T80, coalesce(Result14, '') AS T160, coalesce(Result15, '') AS T320 FROM tbLabResultHcodes
UNION ALL
SELECT RequestNum, 4 AS RowNo, 'PARA "A" Flagellar' AS Antigen, coalesce(Result16, '') AS T20, coalesce(Result17, '') AS T40, coalesce(Result18, '') AS T80, coalesce(Result19, '') AS T160, coalesce(Result21, '') AS T320 FROM tbLabResultHcodes
UNION ALL
SELECT RequestNum, 5 AS RowNo, 'PARA "B" Somatic' AS Antigen, coalesce(Result22, '') AS T20, coalesce(Result23, '') AS T40, coalesce(Result24, '') AS T80, coalesce(Result25, '') AS T160, coalesce(Result26, '') AS T320 FROM tbLabResultHcodes
UNION ALL
SELECT RequestNum, 6 AS RowNo, 'PARA "B" Flagellar' AS Antigen, coalesce(Result27, '') AS T20, coalesce(Result28, '') AS T40, coalesce(Result29, '') AS T80, coalesce(Result30, '') AS T160, coalesce(Result31, '') AS T320 FROM tbLabResultHcodes;
