-- params: @SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Logbook datetime, @AccessionNum varchar(15), @PrevTransfusion varchar(20), @PrevReaction varchar(20), @BloodBankNum varchar(100), @TimeNeeded varchar(20), @DateNeeded varchar(20), @IssuedBy varchar(100), @DateIssued varchar(20), @TimeIssued varchar(20), @TimeBegun varchar(20), @TimeCompleted varchar(20), @AmountGiven varchar(100), @TransfusedBy varchar(100), @Box0 varchar(100), @Box1 varchar(100), @Box2 varchar(100), @Box3 varchar(100), @Box4 varchar(100), @Box5 varchar(100), @Box6 varchar(100), @Box7 varchar(100), @Box8 varchar(100), @Box9 varchar(100), @Box10 varchar(100), @Phase varchar(20), @Reaction varchar(20), @CrossmatchResult varchar(100), @Method varchar(500), @PatientBloodType varchar(100), @Finished datetime, @BloodComponent varchar(100), @Remarks varchar(4000)
-- A crossmatching result as its request's generic result row: the history groups, the blood
-- bank number and the blood-issue moments (texts, as the window formats them) and the
-- transfusion in Result1 to Result12, the typing and monitoring boxes 0 to 6 in Result13 to
-- Result19, boxes 7 to 9 in Result21 to Result23, box 10 in Result24, the crossmatch result in
-- Result20, the phase and reaction groups in Result25 and Result26, the blood component in
-- Result27, the remarks in Result28 and the method in Result29. The patient's blood type comes a
-- second time for the laboratory's older reports; it is already Result13 and is not kept twice.
-- Both save modes write the same row.
INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10,
                               Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result20,
                               Result21, Result22, Result23, Result24, Result25, Result26, Result27, Result28, Result29,
                               AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
VALUES (@RequestNum, @PrevTransfusion, @PrevReaction, @BloodBankNum, @TimeNeeded, @DateNeeded, @IssuedBy, @DateIssued, @TimeIssued,
        @TimeBegun, @TimeCompleted, @AmountGiven, @TransfusedBy, @Box0, @Box1, @Box2, @Box3, @Box4, @Box5, @Box6, @CrossmatchResult,
        @Box7, @Box8, @Box9, @Box10, @Phase, @Reaction, @BloodComponent, @Remarks, @Method,
        @AccessionNum, getdate(), @Submitted, @Logbook, @Finished)
ON CONFLICT (RequestNum) DO UPDATE SET
    Result1 = excluded.Result1,
    Result2 = excluded.Result2,
    Result3 = excluded.Result3,
    Result4 = excluded.Result4,
    Result5 = excluded.Result5,
    Result6 = excluded.Result6,
    Result7 = excluded.Result7,
    Result8 = excluded.Result8,
    Result9 = excluded.Result9,
    Result10 = excluded.Result10,
    Result11 = excluded.Result11,
    Result12 = excluded.Result12,
    Result13 = excluded.Result13,
    Result14 = excluded.Result14,
    Result15 = excluded.Result15,
    Result16 = excluded.Result16,
    Result17 = excluded.Result17,
    Result18 = excluded.Result18,
    Result19 = excluded.Result19,
    Result20 = excluded.Result20,
    Result21 = excluded.Result21,
    Result22 = excluded.Result22,
    Result23 = excluded.Result23,
    Result24 = excluded.Result24,
    Result25 = excluded.Result25,
    Result26 = excluded.Result26,
    Result27 = excluded.Result27,
    Result28 = excluded.Result28,
    Result29 = excluded.Result29,
    AccessionNum    = excluded.AccessionNum,
    ResultDate      = excluded.ResultDate,
    samplesubmitted = excluded.samplesubmitted,
    lratime         = excluded.lratime,
    DateFinished    = excluded.DateFinished;
