-- params: @RequestNum varchar(20)
-- The saved gram stain (or KOH) result of a request; no row when nothing was saved yet.
SELECT Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2, Organism, Seen, AFB, Smear, KOH, Remarks
FROM tbLabResultGramStain
WHERE RequestNum = @RequestNum;
