-- params: @RequestNum varchar(20), @MedTechID varchar(20), @VerifyID varchar(20), @Pathologist varchar(150)
-- Records the verifier of a request's result, with its medical technologist and pathologist
-- line; an empty code records nobody.
INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, VerifiedDate)
VALUES (@RequestNum, nullif(trim(@MedTechID), ''), nullif(trim(@VerifyID), ''), @Pathologist, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    MedTechID    = excluded.MedTechID,
    VerifyID     = excluded.VerifyID,
    Pathologist  = excluded.Pathologist,
    VerifiedDate = excluded.VerifiedDate;
