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
