-- params: @RequestNum varchar(20), @Specimen text, @Result text, @Pus1 text, @Pus2 text, @Epithelial1 text, @Epithelial2 text, @Organism text, @Seen text, @AFB text, @Smear text, @KOH text, @Remarks text
-- The gram stain (or KOH) result of a request, written anew or over the saved one: the window
-- makes the same call on every save.
INSERT INTO tbLabResultGramStain (RequestNum, Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2, Organism, Seen,
                                  AFB, Smear, KOH, Remarks, SavedDate)
VALUES (@RequestNum, @Specimen, @Result, @Pus1, @Pus2, @Epithelial1, @Epithelial2, @Organism, @Seen, @AFB, @Smear,
        @KOH, @Remarks, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    Specimen = excluded.Specimen,
    Result = excluded.Result,
    Pus1 = excluded.Pus1,
    Pus2 = excluded.Pus2,
    Epithelial1 = excluded.Epithelial1,
    Epithelial2 = excluded.Epithelial2,
    Organism = excluded.Organism,
    Seen = excluded.Seen,
    AFB = excluded.AFB,
    Smear = excluded.Smear,
    KOH = excluded.KOH,
    Remarks = excluded.Remarks,
    SavedDate = excluded.SavedDate;
