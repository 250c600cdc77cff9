-- params: @SaveMode int, @RequestNum varchar(20), @CytologyNum varchar(15), @LMP varchar(50), @Specimen varchar(20), @SpAdequacy varchar(20), @Generalcategory varchar(20), @Remarks text, @ClinicalDiagnosis text, @ResultDate datetime, @ReaderID varchar(20), @PhysicianID varchar(20), @Physician varchar(100), @ResidentID varchar(20), @SA1 text, @SA2 text, @SpecimenType varchar(5)
-- The Pap smear of a request: written anew or over the saved one, whatever the save mode says.
INSERT INTO tbLabResultPapsmear (RequestNum, CytologyNum, LMP, Specimen, SpAdequacy, Generalcategory, Remarks,
                                 clinicaldiagnosis, ResultDate, ReaderID, PhysicianID, Physician, ResidentID,
                                 SA1, SA2, SpecimenType, SavedDate)
VALUES (@RequestNum, @CytologyNum, @LMP, @Specimen, @SpAdequacy, @Generalcategory, @Remarks, @ClinicalDiagnosis,
        @ResultDate, @ReaderID, @PhysicianID, @Physician, @ResidentID, @SA1, @SA2, @SpecimenType, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    CytologyNum = excluded.CytologyNum,
    LMP = excluded.LMP,
    Specimen = excluded.Specimen,
    SpAdequacy = excluded.SpAdequacy,
    Generalcategory = excluded.Generalcategory,
    Remarks = excluded.Remarks,
    clinicaldiagnosis = excluded.clinicaldiagnosis,
    ResultDate = excluded.ResultDate,
    ReaderID = excluded.ReaderID,
    PhysicianID = excluded.PhysicianID,
    Physician = excluded.Physician,
    ResidentID = excluded.ResidentID,
    SA1 = excluded.SA1,
    SA2 = excluded.SA2,
    SpecimenType = excluded.SpecimenType,
    SavedDate = excluded.SavedDate;
