-- params: @RefNum varchar(30), @RefNo varchar(30)
-- The reagents whose consumption was posted for a request (its stock-card reference "L" and the
-- request number, under its charge reference); MachineDescription names the reagent, Null for a
-- line posted without one. No row: nothing was posted yet.
SELECT DISTINCT r.Reagent AS MachineDescription
FROM Inventory..tbInvStockCard s
LEFT JOIN BUILD_FILE..tbCoLabReagents r ON 'M' || r.ReagentCode = s.ReagentRef
WHERE s.RefNo = @RefNo
  AND s.ChargeRef = @RefNum;
