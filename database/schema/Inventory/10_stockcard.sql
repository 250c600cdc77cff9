-- The stock card: one row a movement of an inventory item at a stock location. The laboratory
-- posts its reagent consumption here; the codes of a line belong to the inventory system.
CREATE TABLE tbInvStockCard (
    StockCardID    INTEGER PRIMARY KEY,
    Code1          TEXT COLLATE CI,           -- 'CS'
    ReagentRef     TEXT COLLATE CI,           -- 'M' + the reagent chosen, or empty
    RefNo          TEXT COLLATE CI NOT NULL,  -- 'L' + the request number
    ItemCode       TEXT COLLATE CI NOT NULL,
    PostDate       DATETIME NOT NULL,
    Code6          TEXT COLLATE CI,
    ChargeRef      TEXT COLLATE CI,           -- the request's charge reference
    Quantity       FLOAT NOT NULL DEFAULT 0,
    Number9        FLOAT NOT NULL DEFAULT 0,
    Amount         FLOAT NOT NULL DEFAULT 0,
    PostedBy       TEXT COLLATE CI,
    Code12         TEXT COLLATE CI,
    Text13         TEXT COLLATE CI,
    Code14         TEXT COLLATE CI,
    PostedBy2      TEXT COLLATE CI,
    StockLocation  TEXT COLLATE CI,
    StockLocation2 TEXT COLLATE CI,
    Code18         TEXT COLLATE CI,
    Text19         TEXT COLLATE CI,
    Text20         TEXT COLLATE CI,
    Code21         TEXT COLLATE CI,
    Int22          INTEGER NOT NULL DEFAULT 0,
    Int23          INTEGER NOT NULL DEFAULT 0,
    Text24         TEXT COLLATE CI,
    Int25          INTEGER NOT NULL DEFAULT 0,
    Text26         TEXT COLLATE CI,
    Text27         TEXT COLLATE CI,
    Text28         TEXT COLLATE CI,
    Int29          INTEGER NOT NULL DEFAULT 0,
    Int30          INTEGER NOT NULL DEFAULT 0,
    Text31         TEXT COLLATE CI,
    Text32         TEXT COLLATE CI,
    Text33         TEXT COLLATE CI,
    EntryDate      DATETIME
);
CREATE INDEX ixInvStockCardItem ON tbInvStockCard (ItemCode, StockLocation, PostDate);
CREATE INDEX ixInvStockCardRefNo ON tbInvStockCard (RefNo);
