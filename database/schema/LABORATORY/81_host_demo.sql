-- What the stand-in host (quenmoor-host --demo) passes with a demo request where the demo names
-- it: the layout index (intResult) and the exam ID (Get_ExamID). The component never reads it.
CREATE TABLE tbHostDemoRequest (
    RequestNum  TEXT COLLATE CI PRIMARY KEY,
    ResultIndex INTEGER,
    ExamID      TEXT COLLATE CI
);
