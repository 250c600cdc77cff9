-- params: @RequestNum varchar(20)
-- The saved ANA panel of a request; no row when nothing was saved yet.
SELECT NSubstrate, NResult, NPattern, NTiter, DSubstrate, DResult, DTiter, Sci70Result, JO1Result, SSAResult,
       SSBResult, SmResult, RNPResult, Others, LEPrep
FROM tbLabResultANAPanel
WHERE RequestNum = @RequestNum;
