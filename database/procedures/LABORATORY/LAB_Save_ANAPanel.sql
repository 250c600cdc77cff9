-- params: @RequestNum varchar(20), @NSubstrate varchar(8000), @NResult varchar(8000), @NPattern varchar(8000), @NTiter varchar(8000), @DSubstrate varchar(8000), @DResult varchar(8000), @DTiter varchar(8000), @Sci70Result varchar(8000), @JO1Result varchar(8000), @SSAResult varchar(8000), @SSBResult varchar(8000), @SmResult varchar(8000), @RNPResult varchar(8000), @Others varchar(8000), @LEPrep varchar(8000)
-- The ANA panel of a request: created by the first save, replaced by every later one.
INSERT INTO tbLabResultANAPanel (RequestNum, NSubstrate, NResult, NPattern, NTiter, DSubstrate, DResult, DTiter,
                                 Sci70Result, JO1Result, SSAResult, SSBResult, SmResult, RNPResult, Others, LEPrep,
                                 SavedDate)
VALUES (@RequestNum, @NSubstrate, @NResult, @NPattern, @NTiter, @DSubstrate, @DResult, @DTiter, @Sci70Result,
        @JO1Result, @SSAResult, @SSBResult, @SmResult, @RNPResult, @Others, @LEPrep, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    NSubstrate = excluded.NSubstrate, NResult = excluded.NResult, NPattern = excluded.NPattern,
    NTiter = excluded.NTiter, DSubstrate = excluded.DSubstrate, DResult = excluded.DResult,
    DTiter = excluded.DTiter, Sci70Result = excluded.Sci70Result, JO1Result = excluded.JO1Result,
    SSAResult = excluded.SSAResult, SSBResult = excluded.SSBResult, SmResult = excluded.SmResult,
    RNPResult = excluded.RNPResult, Others = excluded.Others, LEPrep = excluded.LEPrep,
    SavedDate = excluded.SavedDate;
