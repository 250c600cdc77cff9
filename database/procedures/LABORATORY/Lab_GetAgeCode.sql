-- params: @FormType varchar(20)
-- The age-list position (from 0) a row's form type selects; Null selects the first. No row: the
-- form type selects no group.
SELECT AgeCode FROM BUILD_FILE..tbcoLabFormTypeCode WHERE FormType = @FormType AND HasAge <> 0;
