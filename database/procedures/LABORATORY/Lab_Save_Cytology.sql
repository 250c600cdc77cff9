-- params: @SaveMode int, @RequestNum varchar(20), @CytologyNum varchar(15), @Specimen text, @History text, @Findings text, @Diagnosis text, @Result1 text, @Result2 text, @Result3 text, @ResultDate datetime, @ReaderID varchar(20), @PhysicianID varchar(20), @Physician varchar(100), @RequestDate varchar(50), @Submitted datetime, @LRATime datetime, @ResidentID varchar(20), @Conforme varchar(1), @Signature varchar(1), @ConPathologist varchar(150)
-- The cytology report of a request, the result lines as "value|text": written anew or over the
-- saved one, whatever the save mode says.
INSERT INTO tbLabResultPathology (RequestNum, CytologyNum, Specimen, clinicaldiagnosis, GrossDescription, Diagnosis,
                                  Result1, Result2, Result3, ResultDate, ReaderID, PhysicianID, Physician,
                                  strRequestDate, samplesubmitted, lratime, ResidentID, Conforme, Signature,
                                  ConPathologist, SavedDate)
VALUES (@RequestNum, @CytologyNum, @Specimen, @History, @Findings, @Diagnosis, @Result1, @Result2, @Result3,
        @ResultDate, @ReaderID, @PhysicianID, @Physician, @RequestDate, @Submitted, @LRATime, @ResidentID,
        @Conforme, @Signature, @ConPathologist, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    CytologyNum = excluded.CytologyNum,
    Specimen = excluded.Specimen,
    clinicaldiagnosis = excluded.clinicaldiagnosis,
    GrossDescription = excluded.GrossDescription,
    Diagnosis = excluded.Diagnosis,
    Result1 = excluded.Result1,
    Result2 = excluded.Result2,
    Result3 = excluded.Result3,
    ResultDate = excluded.ResultDate,
    ReaderID = excluded.ReaderID,
    PhysicianID = excluded.PhysicianID,
    Physician = excluded.Physician,
    strRequestDate = excluded.strRequestDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime = excluded.lratime,
    ResidentID = excluded.ResidentID,
    Conforme = excluded.Conforme,
    Signature = excluded.Signature,
    ConPathologist = excluded.ConPathologist,
    SavedDate = excluded.SavedDate;
