-- params: @RequestNum varchar(20)
-- The saved stool examination of a package request; no row when none was saved.
SELECT Color, Consistency, Mucus, Pus, Undigested, Blood, Parasites, RBC, WBC, Ova, Occult, Fat, Urobilinogen, Bilirubin, Remarks
FROM tbLabResultExecutiveStool
WHERE RequestNum = @RequestNum;
