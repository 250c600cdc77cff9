-- One saved line of the exam-entry grids: a test of a request (ResultColumn 0), or a line of a
-- specific-format layout (ResultColumn 1 or 2, LineIndex counting over both columns). The
-- line's name, unit and normal values are kept as they were when it was saved, for the reports.
CREATE TABLE tbLabExamEntryResult (
    ResultID     INTEGER PRIMARY KEY,
    RequestNum   TEXT COLLATE CI NOT NULL,
    LineCode     TEXT COLLATE CI NOT NULL,  -- the line's test code, or the exam's code
    ResultColumn INTEGER NOT NULL DEFAULT 0,
    LineIndex    INTEGER NOT NULL DEFAULT 0,
    LineName     TEXT COLLATE CI,
    Unit         TEXT COLLATE CI,
    NormalText   TEXT COLLATE CI,
    ResultText   TEXT COLLATE CI,
    ResultValue  FLOAT,                      -- the result as a number, where the layout keeps one
    MinValue     FLOAT,
    MaxValue     FLOAT,
    Flag         TEXT COLLATE CI,            -- LOW or HIGH against the limits, else empty
    LineText     TEXT COLLATE CI,            -- the line's further text as the grid showed it
    LayoutLine   TEXT COLLATE CI,
    SavedDate    DATETIME NOT NULL,
    UNIQUE (RequestNum, LineCode, ResultColumn, LineIndex)
);

-- What the pre-formatted reports print. A report of one request shows the lines of every request
-- entered on its grid (the requests of one visit on one charge) under ReportRequestNum.
CREATE VIEW vwLabExamEntryReportLine AS
SELECT r2.RequestNum AS ReportRequestNum, x.*
FROM tbLabExamEntryResult x
JOIN tbLabRequest r1 ON r1.RequestNum = x.RequestNum
JOIN tbLabRequest r2 ON r2.RequestNum = r1.RequestNum
    OR (isnull(r1.RefNum, '') <> '' AND r2.IDNum = r1.IDNum AND r2.RefNum = r1.RefNum);

-- One view a sub-report: text results without and with normal values, numbers with their unit
-- and limits, numbers without a unit, and the two columns of a specific-format layout.
CREATE VIEW vwLabExamEntryShortForm AS
SELECT * FROM vwLabExamEntryReportLine
WHERE ResultColumn = 0 AND ResultValue IS NULL AND isnull(NormalText, '') = '';
CREATE VIEW vwLabExamEntryNormalValue AS
SELECT * FROM vwLabExamEntryReportLine
WHERE ResultColumn = 0 AND ResultValue IS NULL AND isnull(NormalText, '') <> '';
CREATE VIEW vwLabExamEntryConversion AS
SELECT * FROM vwLabExamEntryReportLine
WHERE ResultColumn = 0 AND ResultValue IS NOT NULL AND isnull(Unit, '') <> '';
CREATE VIEW vwLabExamEntryRange AS
SELECT * FROM vwLabExamEntryReportLine
WHERE ResultColumn = 0 AND ResultValue IS NOT NULL AND isnull(Unit, '') = '';
CREATE VIEW vwLabExamEntryColumn1 AS
SELECT * FROM vwLabExamEntryReportLine WHERE ResultColumn = 1;
CREATE VIEW vwLabExamEntryColumn2 AS
SELECT * FROM vwLabExamEntryReportLine WHERE ResultColumn = 2;

-- The signatories of a request with their names as printed.
CREATE VIEW vwLabResultSignatoryNames AS
SELECT s.RequestNum,
       isnull(m.MedTech, '')          AS MedTech,
       isnull(m.MedTechLicense, '')   AS MedTechLicense,
       isnull(v.MedTech, '')          AS Verifier,
       isnull(v.MedTechLicense, '')   AS VerifierLicense,
       isnull(s.Pathologist, '')      AS Pathologist
FROM tbLabResultSignatory s
LEFT JOIN vwLabMedTechName m ON m.EmployeeID = s.MedTechID
LEFT JOIN vwLabMedTechName v ON v.EmployeeID = s.VerifyID;
