-- params: @RequestNum varchar(20), @SampleNum varchar(15), @Submitted datetime, @Finished datetime, @DateReported datetime, @LRALogbook datetime, @Specimen text, @Result1 text, @Result2 text, @Result3 text, @Result4 text, @Result5 text, @Result6 text, @Result7 text, @Result8 text, @Result9 text, @Pathologist varchar(150)
-- The immunohistochemistry result of a request, written anew or over the saved one: the windows
-- make the same call on every save.
INSERT INTO tbLabResultImmunohisto (RequestNum, SampleNum, Submitted, Finished, DateReported, LRALogbook, Specimen,
                                    Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9,
                                    Pathologist, SavedDate)
VALUES (@RequestNum, @SampleNum, @Submitted, @Finished, @DateReported, @LRALogbook, @Specimen, @Result1, @Result2,
        @Result3, @Result4, @Result5, @Result6, @Result7, @Result8, @Result9, @Pathologist, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    SampleNum = excluded.SampleNum,
    Submitted = excluded.Submitted,
    Finished = excluded.Finished,
    DateReported = excluded.DateReported,
    LRALogbook = excluded.LRALogbook,
    Specimen = excluded.Specimen,
    Result1 = excluded.Result1,
    Result2 = excluded.Result2,
    Result3 = excluded.Result3,
    Result4 = excluded.Result4,
    Result5 = excluded.Result5,
    Result6 = excluded.Result6,
    Result7 = excluded.Result7,
    Result8 = excluded.Result8,
    Result9 = excluded.Result9,
    Pathologist = excluded.Pathologist,
    SavedDate = excluded.SavedDate;
