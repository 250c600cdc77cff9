-- params: @RequestNum varchar(20), @MedTechID varchar(20), @Pathologist varchar(150)
-- Records who performed a request's result and the pathologist line; an empty code records
-- nobody.
INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, Pathologist, SignedDate)
VALUES (@RequestNum, nullif(trim(@MedTechID), ''), @Pathologist, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    MedTechID   = excluded.MedTechID,
    Pathologist = excluded.Pathologist,
    SignedDate  = excluded.SignedDate;
