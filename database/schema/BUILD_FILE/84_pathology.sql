-- The legend an interpreted result starts from, kept per exam.
CREATE TABLE tbcoLabExamLegend (
    ExamCode       TEXT COLLATE CI PRIMARY KEY,
    Interpretation TEXT
);
