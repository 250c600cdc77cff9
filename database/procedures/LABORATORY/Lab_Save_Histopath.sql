-- params: @SaveMode int, @RequestNum varchar(20), @HistopathNum varchar(15), @Specimen text, @History text, @Gross text, @Diagnosis text, @Comments text, @ResultDate datetime, @ReaderID varchar(20), @PhysicianID varchar(20), @Physician varchar(100), @RequestDate varchar(50), @Submitted datetime, @LRATime datetime, @ResidentID varchar(20), @Diagnosis1 text, @Diagnosis2 text, @Microscopic text, @Conforme varchar(1), @Signature varchar(1), @ConPathologist varchar(150)
-- The surgical pathology report of a request: written anew or over the saved one, whatever the
-- save mode says (a logbook row left by an earlier failed save must not hide the report).
INSERT INTO tbLabResultPathology (RequestNum, HistopathNum, Specimen, clinicaldiagnosis, GrossDescription, Diagnosis,
                                  Comments, ResultDate, ReaderID, PhysicianID, Physician, strRequestDate,
                                  samplesubmitted, lratime, ResidentID, diagnosis1, diagnosis2, microscopic,
                                  Conforme, Signature, ConPathologist, SavedDate)
VALUES (@RequestNum, @HistopathNum, @Specimen, @History, @Gross, @Diagnosis, @Comments, @ResultDate, @ReaderID,
        @PhysicianID, @Physician, @RequestDate, @Submitted, @LRATime, @ResidentID, @Diagnosis1, @Diagnosis2,
        @Microscopic, @Conforme, @Signature, @ConPathologist, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    HistopathNum = excluded.HistopathNum,
    Specimen = excluded.Specimen,
    clinicaldiagnosis = excluded.clinicaldiagnosis,
    GrossDescription = excluded.GrossDescription,
    Diagnosis = excluded.Diagnosis,
    Comments = excluded.Comments,
    ResultDate = excluded.ResultDate,
    ReaderID = excluded.ReaderID,
    PhysicianID = excluded.PhysicianID,
    Physician = excluded.Physician,
    strRequestDate = excluded.strRequestDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime = excluded.lratime,
    ResidentID = excluded.ResidentID,
    diagnosis1 = excluded.diagnosis1,
    diagnosis2 = excluded.diagnosis2,
    microscopic = excluded.microscopic,
    Conforme = excluded.Conforme,
    Signature = excluded.Signature,
    ConPathologist = excluded.ConPathologist,
    SavedDate = excluded.SavedDate;
