-- params: @Kind varchar(1), @RequestNum varchar(20)
-- The saved report of a request from the table its kind names; the kinds are this fixed list
-- ('H': surgical pathology and cytology), any other kind gives no row.
SELECT RequestNum, HistopathNum, CytologyNum, ResultDate, Specimen, clinicaldiagnosis, GrossDescription,
       Diagnosis, Comments, samplesubmitted, lratime, strRequestDate, diagnosis1, diagnosis2, microscopic,
       Result1, Result2, Result3, ReaderID, PhysicianID, Physician, ResidentID, Conforme, ConPathologist, Signature
FROM tbLabResultPathology
WHERE upper(@Kind) = 'H' AND RequestNum = @RequestNum;
