-- The tests of the check-up packages and the other panels, in the order their result grids list
-- them, with the normal values the grids show beside the results.
CREATE TABLE tbcoLabPanelTest (
    ExamID        TEXT COLLATE CI NOT NULL,   -- the package or panel (tbcoLabExam.code)
    LineNo        INTEGER NOT NULL,
    TestCode      TEXT COLLATE CI NOT NULL,
    TestName      TEXT COLLATE CI NOT NULL,
    NormalValue   TEXT COLLATE CI,
    Unit          TEXT COLLATE CI,
    SINormalValue TEXT COLLATE CI,
    SIUnit        TEXT COLLATE CI,
    Method        TEXT COLLATE CI,
    PRIMARY KEY (ExamID, TestCode)
);
