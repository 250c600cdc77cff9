-- params: @RequestNum varchar(20)
-- The saved normal-range result of a request; no row when nothing was saved yet.
SELECT RequestNum, Patient, Control, Activity, INR, Report, Direct, Indirect, Bleeding, Clotting, FormType,
       TUptake, T3, T4, FTI, PBI, TSH, FT4, LH, FSH, Prolactin, TotalPSA, FreePSA
FROM tbLabResultNormalRange
WHERE RequestNum = @RequestNum;
