-- The saved results of the numeric exams: one row a test of a request, with the result and the
-- normal values in both unit sets as they were on the window when it was saved.
CREATE TABLE tbLabResultNormalValues (
    RequestNum   TEXT COLLATE CI NOT NULL,
    ExamCode     TEXT COLLATE CI NOT NULL,    -- the test (BUILD_FILE..tbCoLabExamTest.TestCode)
    LineNo       INTEGER NOT NULL,            -- the grid row it was saved from
    ExamName     TEXT COLLATE CI NOT NULL,
    sResult      TEXT COLLATE CI,
    sNValues     TEXT COLLATE CI,
    sUnit        TEXT COLLATE CI,
    sMin         TEXT COLLATE CI,
    sMax         TEXT COLLATE CI,
    CResult      TEXT COLLATE CI,
    CNValues     TEXT COLLATE CI,
    CUnit        TEXT COLLATE CI,
    CMinValue         TEXT COLLATE CI,
    CMaxValue         TEXT COLLATE CI,
    Factor       TEXT COLLATE CI,
    FormType     TEXT COLLATE CI,
    Verified     TEXT COLLATE CI NOT NULL DEFAULT 'N',  -- 'Y' when saved as verified
    EmployeeCode TEXT COLLATE CI,
    SavedDate    DATETIME NOT NULL,
    PRIMARY KEY (RequestNum, ExamCode)
);
CREATE INDEX ixLabResultNormalValuesLine ON tbLabResultNormalValues (RequestNum, LineNo);

-- The exams whose results print in the blood-count part of the report.
CREATE TABLE tbLabCBCExam (
    code TEXT COLLATE CI PRIMARY KEY
);

-- The results of the hematology requests, for the report's blood-count part.
CREATE VIEW vwLabCBCResults AS
SELECT v.RequestNum, v.LineNo, v.ExamName, v.sResult, v.sUnit, v.sNValues, v.CResult, v.CUnit, v.CNValues
FROM tbLabResultNormalValues v
JOIN tbLabRequest r ON r.RequestNum = v.RequestNum
WHERE r.ExamCode IN (SELECT code FROM tbLabCBCExam);
