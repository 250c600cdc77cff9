-- Saved results of the custom-format window: one row a request and field.
CREATE TABLE tbLabResultCustom (
    RequestNum      TEXT COLLATE CI NOT NULL,
    Fields          TEXT COLLATE CI NOT NULL,    -- the field's description
    Seq             INTEGER NOT NULL,
    ExamCode        TEXT COLLATE CI,             -- the exam the window was opened for
    Result          TEXT COLLATE CI,
    NormalValue     TEXT COLLATE CI,
    Remarks         TEXT COLLATE CI,
    AccessionNum    TEXT COLLATE CI,
    SampleSubmitted DATETIME,
    DateFinished    DATETIME,
    SavedDate       DATETIME,
    PRIMARY KEY (RequestNum, Fields)
);

-- What the custom reports print: each saved field with the name of its request's exam.
CREATE VIEW vwLabCustomReportRow AS
SELECT c.RequestNum, c.Seq, c.Fields, c.Result, c.NormalValue, e.ExamName
FROM tbLabResultCustom c
JOIN tbLabRequest r ON r.RequestNum = c.RequestNum
JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode;
