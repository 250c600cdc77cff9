-- params: @RequestNum varchar(20), @Color varchar(8000), @Consistency varchar(8000), @Mucus varchar(8000), @Pus varchar(8000), @Undigested varchar(8000), @Blood varchar(8000), @Parasites varchar(8000), @RBC varchar(8000), @WBC varchar(8000), @Ova varchar(8000), @Occult varchar(8000), @Fat varchar(8000), @Urobilinogen varchar(8000), @Bilirubin varchar(8000), @Remarks varchar(8000)
-- The stool examination of a package request, written on its first save and replaced on every
-- later one.
INSERT INTO tbLabResultExecutiveStool (RequestNum, Color, Consistency, Mucus, Pus, Undigested, Blood, Parasites, RBC, WBC, Ova, Occult, Fat, Urobilinogen, Bilirubin, Remarks, SavedDate)
VALUES (@RequestNum, @Color, @Consistency, @Mucus, @Pus, @Undigested, @Blood, @Parasites, @RBC, @WBC, @Ova, @Occult, @Fat, @Urobilinogen, @Bilirubin, @Remarks, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    Color = excluded.Color,
    Consistency = excluded.Consistency,
    Mucus = excluded.Mucus,
    Pus = excluded.Pus,
    Undigested = excluded.Undigested,
    Blood = excluded.Blood,
    Parasites = excluded.Parasites,
    RBC = excluded.RBC,
    WBC = excluded.WBC,
    Ova = excluded.Ova,
    Occult = excluded.Occult,
    Fat = excluded.Fat,
    Urobilinogen = excluded.Urobilinogen,
    Bilirubin = excluded.Bilirubin,
    Remarks = excluded.Remarks,
    SavedDate = excluded.SavedDate;
