-- params: @RequestNum varchar(20), @Quantity varchar(8000), @Color varchar(8000), @Appearance varchar(8000), @Reaction varchar(8000), @Gravity varchar(8000), @Protein varchar(8000), @Glucose varchar(8000), @Ketones varchar(8000), @Blood varchar(8000), @Leucocytes varchar(8000), @Nitrite varchar(8000), @Urobilinogen varchar(8000), @Bilirubin varchar(8000), @RBC varchar(8000), @WBC varchar(8000), @Epith varchar(8000), @Mucus varchar(8000), @Crystals varchar(8000), @Bacteria varchar(8000), @MicroCast varchar(8000), @Remarks varchar(8000)
-- The urinalysis of a package or panel request, written on its first save and replaced on every
-- later one.
INSERT INTO tbLabResultExecutiveUrine (RequestNum, Quantity, Color, Appearance, Reaction, Gravity, Protein, Glucose, Ketones, Blood, Leucocytes, Nitrite, Urobilinogen, Bilirubin, RBC, WBC, Epith, Mucus, Crystals, Bacteria, MicroCast, Remarks, SavedDate)
VALUES (@RequestNum, @Quantity, @Color, @Appearance, @Reaction, @Gravity, @Protein, @Glucose, @Ketones, @Blood, @Leucocytes, @Nitrite, @Urobilinogen, @Bilirubin, @RBC, @WBC, @Epith, @Mucus, @Crystals, @Bacteria, @MicroCast, @Remarks, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    Quantity = excluded.Quantity,
    Color = excluded.Color,
    Appearance = excluded.Appearance,
    Reaction = excluded.Reaction,
    Gravity = excluded.Gravity,
    Protein = excluded.Protein,
    Glucose = excluded.Glucose,
    Ketones = excluded.Ketones,
    Blood = excluded.Blood,
    Leucocytes = excluded.Leucocytes,
    Nitrite = excluded.Nitrite,
    Urobilinogen = excluded.Urobilinogen,
    Bilirubin = excluded.Bilirubin,
    RBC = excluded.RBC,
    WBC = excluded.WBC,
    Epith = excluded.Epith,
    Mucus = excluded.Mucus,
    Crystals = excluded.Crystals,
    Bacteria = excluded.Bacteria,
    MicroCast = excluded.MicroCast,
    Remarks = excluded.Remarks,
    SavedDate = excluded.SavedDate;
