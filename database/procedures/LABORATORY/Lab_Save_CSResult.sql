-- params: @SaveMode varchar(1), @RequestNum varchar(20), @ResultDate datetime, @Specimen varchar(8000), @Organism varchar(8000), @InoculationDate datetime, @Reserved7 varchar(50), @Remarks varchar(8000), @Additional varchar(8000), @AccessionNum varchar(30), @SampleSubmitted datetime, @LRATime datetime, @ColonyCount varchar(8000), @Org1 varchar(200), @Org2 varchar(200), @Org3 varchar(200), @Org4 varchar(200), @Method varchar(200), @DateFinished datetime
-- The texts and dates of a culture and sensitivity result: created by a first save, replaced by a
-- re-save. A result stays not final ('N') until something outside the window finalises it.
INSERT INTO tbLabResultCS (RequestNum, ResultDate, InoculationDate, Organism, Specimen, Remarks, Additional,
                           AccessionNum, samplesubmitted, lratime, microscopy, Org1, Org2, Org3, Org4, Method,
                           DateFinished, FinalResult, Reserved7, SavedDate)
VALUES (@RequestNum, @ResultDate, @InoculationDate, @Organism, @Specimen, @Remarks, @Additional, @AccessionNum,
        @SampleSubmitted, @LRATime, @ColonyCount, @Org1, @Org2, @Org3, @Org4, @Method, @DateFinished, 'N',
        @Reserved7, getdate())
ON CONFLICT (RequestNum) DO UPDATE SET
    ResultDate = excluded.ResultDate, InoculationDate = excluded.InoculationDate, Organism = excluded.Organism,
    Specimen = excluded.Specimen, Remarks = excluded.Remarks, Additional = excluded.Additional,
    AccessionNum = excluded.AccessionNum, samplesubmitted = excluded.samplesubmitted, lratime = excluded.lratime,
    microscopy = excluded.microscopy, Org1 = excluded.Org1, Org2 = excluded.Org2, Org3 = excluded.Org3,
    Org4 = excluded.Org4, Method = excluded.Method, DateFinished = excluded.DateFinished,
    Reserved7 = excluded.Reserved7, SavedDate = excluded.SavedDate;
