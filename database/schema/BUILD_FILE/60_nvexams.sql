-- The lines an exam is entered in on the exam-entry grid: a panel's tests, or the parts of one
-- exam. An exam without lines is entered as one line, its own code and name. Limits are kept as
-- the laboratory writes them.
CREATE TABLE tbcoLabExamLine (
    ExamCode   TEXT COLLATE CI NOT NULL REFERENCES tbcoLabExam (code),
    LineNo     INTEGER NOT NULL,
    LineCode   TEXT COLLATE CI NOT NULL,
    LineName   TEXT COLLATE CI NOT NULL,
    Unit       TEXT COLLATE CI,
    MinValue   TEXT COLLATE CI,
    MaxValue   TEXT COLLATE CI,
    NormalText TEXT COLLATE CI,           -- the normal values as printed
    PRIMARY KEY (ExamCode, LineNo)
);

-- The pre-formatted layout of a specific-format exam, per result column (1 or 2): one test a
-- line, lines ending in CR LF.
CREATE TABLE tbcoLabExamLayout (
    ExamCode     TEXT COLLATE CI NOT NULL REFERENCES tbcoLabExam (code),
    ResultColumn INTEGER NOT NULL,
    LayoutText   TEXT NOT NULL,
    PRIMARY KEY (ExamCode, ResultColumn)
);
