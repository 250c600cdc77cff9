-- params: @RequestNum varchar(20)
-- The saved immunohistochemistry result of a request; no row when nothing was saved yet.
SELECT SampleNum, Submitted, DateReported, LRALogbook, Specimen, Result1, Result2, Result3, Result4, Result5,
       Result6, Result7, Result8, Result9, Pathologist
FROM tbLabResultImmunohisto
WHERE RequestNum = @RequestNum;
