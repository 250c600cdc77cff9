-- The cut-off window's set-up: the value an exam item shows before a result is typed (its
-- cut-off), and the threshold values of the threshold exams.
CREATE TABLE tbcoLabExamDefault (
    ExamCode     TEXT COLLATE CI NOT NULL REFERENCES tbcoLabExam (code),
    LineCode     TEXT COLLATE CI NOT NULL,    -- an exam line, or the exam's own code
    DefaultValue TEXT COLLATE CI,
    PRIMARY KEY (ExamCode, LineCode)
);

CREATE TABLE tbcoLabThreshold (
    ExamCode  TEXT COLLATE CI NOT NULL REFERENCES tbcoLabExam (code),
    LineCode  TEXT COLLATE CI NOT NULL,
    SortOrder INTEGER NOT NULL DEFAULT 0,     -- the last row read is the one shown
    TValue    TEXT COLLATE CI,
    PRIMARY KEY (ExamCode, LineCode, SortOrder)
);

-- The requests entered on one grid with a request: those of the same visit and charge whose exams
-- share its format code and section; a panel, or a request without a charge, alone. Here rather
-- than in LABORATORY, whose schema is built before the exams exist on the server.
CREATE VIEW vwLabRequestGroup AS
SELECT r.RequestNum, g.RequestNum AS MemberNum
FROM LABORATORY..tbLabRequest r
JOIN tbcoLabExam re ON re.code = r.ExamCode
JOIN LABORATORY..tbLabRequest g ON g.RequestNum = r.RequestNum
     OR (re.FormType <> 'P' AND coalesce(r.RefNum, '') <> '' AND g.IDNum = r.IDNum AND g.RefNum = r.RefNum)
JOIN tbcoLabExam ge ON ge.code = g.ExamCode AND ge.FormType = re.FormType
     AND coalesce(ge.SectionID, '') = coalesce(re.SectionID, '');
