-- What the stand-in host (quenmoor-host --demo) passes with a demo request where the demo names
-- it: the layout index (intResult), the exam ID (Get_ExamID), and the window a request is opened
-- in by name (Show_ResultWindow) where no format code opens one. The component never reads it.
CREATE TABLE tbHostDemoRequest (
    RequestNum  TEXT COLLATE CI PRIMARY KEY,
    ResultIndex INTEGER,
    ExamID      TEXT COLLATE CI,
    WindowName  TEXT COLLATE CI
);
