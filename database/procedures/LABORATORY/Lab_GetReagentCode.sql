-- params: @FormType varchar(20)
-- The reagent-list position (from 0) a row's form type selects; Null selects the first. No row:
-- the form type selects no reagent.
SELECT ReagentID FROM BUILD_FILE..tbcoLabFormTypeCode WHERE FormType = @FormType AND HasReagent <> 0;
