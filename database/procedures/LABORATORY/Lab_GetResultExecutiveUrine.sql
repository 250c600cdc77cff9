-- params: @RequestNum varchar(20)
-- The saved urinalysis of a package or panel request; no row when none was saved.
SELECT Quantity, Color, Appearance, Reaction, Gravity, Protein, Glucose, Ketones, Blood, Leucocytes, Nitrite, Urobilinogen, Bilirubin, RBC, WBC, Epith, Mucus, Crystals, Bacteria, MicroCast, Remarks
FROM tbLabResultExecutiveUrine
WHERE RequestNum = @RequestNum;
