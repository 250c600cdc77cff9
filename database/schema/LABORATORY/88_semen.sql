-- The semen analysis window's reference normal values, by value kind ('1') and the list number of
-- the finding they stand beside (1 for Time Collected ... 10 for Sperm Count, 20 for Agglutination).
CREATE TABLE tbLabSemenValue (
    ValueKind   TEXT NOT NULL,
    ListNumber  TEXT NOT NULL,
    ResultValue TEXT,
    PRIMARY KEY (ValueKind, ListNumber)
);

-- The reference values in one row, as the semen reports print them beside the findings.
CREATE VIEW vwLabSemenReference AS
SELECT max(CASE WHEN ListNumber = '1' THEN ResultValue END) AS Ref1,
       max(CASE WHEN ListNumber = '2' THEN ResultValue END) AS Ref2,
       max(CASE WHEN ListNumber = '3' THEN ResultValue END) AS Ref3,
       max(CASE WHEN ListNumber = '4' THEN ResultValue END) AS Ref4,
       max(CASE WHEN ListNumber = '5' THEN ResultValue END) AS Ref5,
       max(CASE WHEN ListNumber = '6' THEN ResultValue END) AS Ref6,
       max(CASE WHEN ListNumber = '7' THEN ResultValue END) AS Ref7,
       max(CASE WHEN ListNumber = '8' THEN ResultValue END) AS Ref8,
       max(CASE WHEN ListNumber = '9' THEN ResultValue END) AS Ref9,
       max(CASE WHEN ListNumber = '10' THEN ResultValue END) AS Ref10,
       max(CASE WHEN ListNumber = '20' THEN ResultValue END) AS Ref20
FROM tbLabSemenValue
WHERE ValueKind = '1';

-- A request's result summary, one line of caption=value pairs, rewritten by every sperm count save.
CREATE TABLE tbLabResultSummary (
    RequestNum TEXT COLLATE CI PRIMARY KEY,
    Summary    TEXT NOT NULL
);
