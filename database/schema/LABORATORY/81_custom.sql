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

