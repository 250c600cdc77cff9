-- The result fields of the exams whose fields the database defines (format code "K"), one row a
-- field in its order. Mode "A" on the first field: no normal values are shown.
CREATE TABLE tbcoLabCustomField (
    ExamCode     TEXT COLLATE CI NOT NULL REFERENCES tbcoLabExam (code),
    FieldNo      INTEGER NOT NULL,
    Fields       TEXT COLLATE CI NOT NULL,
    NormalValues TEXT COLLATE CI,
    Mode         TEXT COLLATE CI,
    PRIMARY KEY (ExamCode, FieldNo)
);
