-- The inventory items a laboratory reagent draws, per exam.

CREATE TABLE tbInvItem (
    ItemCode     TEXT COLLATE CI PRIMARY KEY,
    ItemName     TEXT COLLATE CI NOT NULL,
    Unit         TEXT COLLATE CI,
    Amount       FLOAT,                      -- the unit price
    Suppliername TEXT COLLATE CI
);

-- Items one run of an exam with a reagent (BUILD_FILE..tbCoLabReagents) consumes, in list order.
CREATE TABLE tbInvReagentItem (
    ExamCode    TEXT COLLATE CI NOT NULL,    -- BUILD_FILE..tbcoLabExam
    ReagentCode TEXT COLLATE CI NOT NULL,    -- BUILD_FILE..tbCoLabReagents
    LineNo      INTEGER NOT NULL,
    ItemCode    TEXT COLLATE CI NOT NULL REFERENCES tbInvItem (ItemCode),
    Quantity    FLOAT NOT NULL DEFAULT 0,
    PRIMARY KEY (ExamCode, ReagentCode, ItemCode)
);
