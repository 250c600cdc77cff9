-- params: @RequestNum varchar(20)
-- The saved blood count of a package or panel request; no row when none was saved.
SELECT HGB, HCT, WBC, Diff, Band, Segmenter, Basophil, Eosinophil, Lymphocyte, Monocyte, Total, Platelets, MCV, MCH, MCHC, Remarks, RBC, MPV, RDW, Reticulocyte, ESR
FROM tbLabResultExecutiveCBC
WHERE RequestNum = @RequestNum;
