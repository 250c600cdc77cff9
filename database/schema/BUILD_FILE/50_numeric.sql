-- The tests a numeric exam is reported with, in their order, each with its default normal values
-- in the SI units (NormalValue ... Unit) and the conventional ones (CNormalValue ... CUnit), the
-- factor between them (conventional = SI / Factor) and the row's form type.
CREATE TABLE tbCoLabExamTest (
    LabExamID    TEXT COLLATE CI NOT NULL REFERENCES tbcoLabExam (code),
    LineNo       INTEGER NOT NULL,
    TestCode     TEXT COLLATE CI NOT NULL,
    TestName     TEXT COLLATE CI NOT NULL,
    NormalValue  TEXT COLLATE CI,
    MinValue     TEXT COLLATE CI,
    MaxValue     TEXT COLLATE CI,
    Unit         TEXT COLLATE CI,
    CNormalValue TEXT COLLATE CI,
    CMinValue    TEXT COLLATE CI,
    CMaxValue    TEXT COLLATE CI,
    CUnit        TEXT COLLATE CI,
    Factor       TEXT COLLATE CI,
    FormType     TEXT COLLATE CI,
    PRIMARY KEY (LabExamID, TestCode)
);
CREATE INDEX ixCoLabExamTestLine ON tbCoLabExamTest (LabExamID, LineNo);
