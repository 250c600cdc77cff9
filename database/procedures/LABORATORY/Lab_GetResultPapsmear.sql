-- params: @RequestNum varchar(20)
-- The saved Pap smear of a request with the moments of its logbook row.
SELECT p.RequestNum, p.CytologyNum, p.LMP, p.Specimen, p.SpAdequacy, p.Generalcategory, p.Remarks,
       p.clinicaldiagnosis, p.ResultDate, p.SA1, p.SA2, p.SpecimenType,
       l.SampleSubmitted AS samplesubmitted, l.LogbookTime AS lratime
FROM tbLabResultPapsmear p
LEFT JOIN tbLabLogbook l ON l.RequestNum = p.RequestNum
WHERE p.RequestNum = @RequestNum;
