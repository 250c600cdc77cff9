-- params: @RequestNum varchar(20), @HGB varchar(8000), @HCT varchar(8000), @WBC varchar(8000), @Diff varchar(8000), @Band varchar(8000), @Segmenter varchar(8000), @Basophil varchar(8000), @Eosinophil varchar(8000), @Lymphocyte varchar(8000), @Monocyte varchar(8000), @Total varchar(8000), @Platelets varchar(8000), @MCV varchar(8000), @MCH varchar(8000), @MCHC varchar(8000), @Remarks varchar(8000), @RBC varchar(8000), @MPV varchar(8000), @RDW varchar(8000), @Reticulocyte varchar(8000), @ESR varchar(8000)
-- The blood count of a panel request, with the counts the packages lack; written on the first
-- save, replaced on every later one.
INSERT INTO tbLabResultExecutiveCBC (RequestNum, HGB, HCT, WBC, Diff, Band, Segmenter, Basophil, Eosinophil, Lymphocyte, Monocyte, Total, Platelets, MCV, MCH, MCHC, Remarks, RBC, MPV, RDW, Reticulocyte, ESR, SavedDate)
VALUES (@RequestNum, @HGB, @HCT, @WBC, @Diff, @Band, @Segmenter, @Basophil, @Eosinophil, @Lymphocyte, @Monocyte, @Total, @Platelets, @MCV, @MCH, @MCHC, @Remarks, @RBC, @MPV, @RDW, @Reticulocyte, @ESR, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    HGB = excluded.HGB,
    HCT = excluded.HCT,
    WBC = excluded.WBC,
    Diff = excluded.Diff,
    Band = excluded.Band,
    Segmenter = excluded.Segmenter,
    Basophil = excluded.Basophil,
    Eosinophil = excluded.Eosinophil,
    Lymphocyte = excluded.Lymphocyte,
    Monocyte = excluded.Monocyte,
    Total = excluded.Total,
    Platelets = excluded.Platelets,
    MCV = excluded.MCV,
    MCH = excluded.MCH,
    MCHC = excluded.MCHC,
    Remarks = excluded.Remarks,
    RBC = excluded.RBC,
    MPV = excluded.MPV,
    RDW = excluded.RDW,
    Reticulocyte = excluded.Reticulocyte,
    ESR = excluded.ESR,
    SavedDate = excluded.SavedDate;
