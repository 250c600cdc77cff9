-- params: @RequestNum varchar(20), @Patient varchar(8000), @Control varchar(8000), @Activity varchar(8000), @INR varchar(8000), @Report varchar(8000), @Direct varchar(8000), @Indirect varchar(8000), @Bleeding varchar(8000), @Clotting varchar(8000), @FormType varchar(10), @TUptake varchar(8000), @T3 varchar(8000), @T4 varchar(8000), @FTI varchar(8000), @PBI varchar(8000), @TSH varchar(8000), @FT4 varchar(8000), @LH varchar(8000), @FSH varchar(8000), @Prolactin varchar(8000), @TotalPSA varchar(8000), @FreePSA varchar(8000)
-- The normal-range result of a request: created by the first save, replaced whole by every later one.
INSERT INTO tbLabResultNormalRange (RequestNum, Patient, Control, Activity, INR, Report, Direct, Indirect, Bleeding,
                                    Clotting, FormType, TUptake, T3, T4, FTI, PBI, TSH, FT4, LH, FSH, Prolactin,
                                    TotalPSA, FreePSA, SavedDate)
VALUES (@RequestNum, @Patient, @Control, @Activity, @INR, @Report, @Direct, @Indirect, @Bleeding, @Clotting,
        @FormType, @TUptake, @T3, @T4, @FTI, @PBI, @TSH, @FT4, @LH, @FSH, @Prolactin, @TotalPSA, @FreePSA, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    Patient = excluded.Patient, Control = excluded.Control, Activity = excluded.Activity, INR = excluded.INR,
    Report = excluded.Report, Direct = excluded.Direct, Indirect = excluded.Indirect, Bleeding = excluded.Bleeding,
    Clotting = excluded.Clotting, FormType = excluded.FormType, TUptake = excluded.TUptake, T3 = excluded.T3,
    T4 = excluded.T4, FTI = excluded.FTI, PBI = excluded.PBI, TSH = excluded.TSH, FT4 = excluded.FT4,
    LH = excluded.LH, FSH = excluded.FSH, Prolactin = excluded.Prolactin, TotalPSA = excluded.TotalPSA,
    FreePSA = excluded.FreePSA, SavedDate = excluded.SavedDate;
