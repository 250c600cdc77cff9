-- params: @Mode varchar(1), @ExamCode varchar(20), @Reserved varchar(20), @ReagentCode varchar(20)
-- Mode '3': the reagents an exam can be run with (Reagent), by name. Mode '1': the inventory
-- items one run of the exam with the reagent @ReagentCode consumes, in list order.
SELECT Reagent, ReagentCode, ItemName, Unit, Quantity, Amount, Suppliername
FROM (
    SELECT 0 AS SortKey, r.Reagent AS SortText, r.Reagent AS Reagent, r.ReagentCode AS ReagentCode,
           NULL AS ItemName, NULL AS Unit, NULL AS Quantity, NULL AS Amount, NULL AS Suppliername
    FROM BUILD_FILE..tbCoLabReagents r
    WHERE @Mode = '3'
      AND EXISTS (SELECT 1 FROM Inventory..tbInvReagentItem ri
                  WHERE ri.ExamCode = @ExamCode AND ri.ReagentCode = r.ReagentCode)
    UNION ALL
    SELECT ri.LineNo, '', NULL, i.ItemCode, i.ItemName, i.Unit, ri.Quantity, i.Amount, i.Suppliername
    FROM Inventory..tbInvReagentItem ri
    JOIN Inventory..tbInvItem i ON i.ItemCode = ri.ItemCode
    WHERE @Mode = '1'
      AND ri.ExamCode = @ExamCode
      AND ri.ReagentCode = @ReagentCode
) AS items
ORDER BY SortKey, SortText;
