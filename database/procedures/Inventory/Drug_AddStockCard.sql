-- params: @Code1 varchar(10), @ReagentRef varchar(30), @RefNo varchar(30), @ItemCode varchar(30), @PostDate datetime, @Code6 varchar(10), @ChargeRef varchar(30), @Quantity float, @Number9 float, @Amount float, @PostedBy varchar(20), @Code12 varchar(10), @Text13 varchar(50), @Code14 varchar(10), @PostedBy2 varchar(20), @StockLocation varchar(20), @StockLocation2 varchar(20), @Code18 varchar(10), @Text19 varchar(50), @Text20 varchar(50), @Code21 varchar(10), @Int22 int, @Int23 int, @Text24 varchar(50), @Int25 int, @Text26 varchar(50), @Text27 varchar(50), @Text28 varchar(50), @Int29 int, @Int30 int, @Text31 varchar(50), @Text32 varchar(50), @Text33 varchar(50)
-- Posts one line of the stock card (a reagent consumed by a laboratory request).
INSERT INTO Inventory..tbInvStockCard (
    Code1, ReagentRef, RefNo, ItemCode, PostDate, Code6,
    ChargeRef, Quantity, Number9, Amount, PostedBy, Code12,
    Text13, Code14, PostedBy2, StockLocation, StockLocation2, Code18,
    Text19, Text20, Code21, Int22, Int23, Text24,
    Int25, Text26, Text27, Text28, Int29, Int30,
    Text31, Text32, Text33,
    EntryDate)
VALUES (
    @Code1, @ReagentRef, @RefNo, @ItemCode, @PostDate, @Code6,
    @ChargeRef, @Quantity, @Number9, @Amount, @PostedBy, @Code12,
    @Text13, @Code14, @PostedBy2, @StockLocation, @StockLocation2, @Code18,
    @Text19, @Text20, @Code21, @Int22, @Int23, @Text24,
    @Int25, @Text26, @Text27, @Text28, @Int29, @Int30,
    @Text31, @Text32, @Text33,
    getdate());
