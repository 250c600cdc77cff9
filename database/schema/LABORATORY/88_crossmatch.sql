-- The crossmatching result as its report prints it: the check-box groups ("1|0": Yes ticked, No
-- not) in words, the rest of the generic result row as saved.
CREATE VIEW vwLabCrossmatchReport AS
SELECT RequestNum, AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished,
       CASE WHEN substr(coalesce(Result1, ''), 1, 1) = '1' AND substr(coalesce(Result1, ''), 3, 1) = '1' THEN 'Yes, No'
            WHEN substr(coalesce(Result1, ''), 1, 1) = '1' THEN 'Yes'
            WHEN substr(coalesce(Result1, ''), 3, 1) = '1' THEN 'No' ELSE '' END AS PrevTransfusion,
       CASE WHEN substr(coalesce(Result2, ''), 1, 1) = '1' AND substr(coalesce(Result2, ''), 3, 1) = '1' THEN 'Yes, No'
            WHEN substr(coalesce(Result2, ''), 1, 1) = '1' THEN 'Yes'
            WHEN substr(coalesce(Result2, ''), 3, 1) = '1' THEN 'No' ELSE '' END AS PrevReaction,
       CASE WHEN substr(coalesce(Result26, ''), 1, 1) = '1' AND substr(coalesce(Result26, ''), 3, 1) = '1' THEN 'Yes, No'
            WHEN substr(coalesce(Result26, ''), 1, 1) = '1' THEN 'Yes'
            WHEN substr(coalesce(Result26, ''), 3, 1) = '1' THEN 'No' ELSE '' END AS Reaction,
       trim(CASE WHEN substr(coalesce(Result25, ''), 1, 1) = '1' THEN 'Saline ' ELSE '' END
            || CASE WHEN substr(coalesce(Result25, ''), 3, 1) = '1' THEN 'Protein ' ELSE '' END
            || CASE WHEN substr(coalesce(Result25, ''), 5, 1) = '1' THEN 'Antihuman' ELSE '' END) AS Phase,
       Result3 AS BloodBankNum, Result4 AS TimeNeeded, Result5 AS DateNeeded, Result6 AS IssuedBy,
       Result7 AS DateIssued, Result8 AS TimeIssued, Result9 AS TimeBegun, Result10 AS TimeCompleted,
       Result11 AS AmountGiven, Result12 AS TransfusedBy,
       Result13 AS PatientBloodType, Result14 AS PatientRH, Result15 AS DonorBloodType, Result16 AS DonorRH,
       Result17 AS TemperatureBefore, Result18 AS TemperatureAfter, Result19 AS PulseBefore, Result21 AS PulseAfter,
       Result22 AS PressureBefore, Result23 AS PressureAfter, Result24 AS ReceivedBy,
       Result20 AS CrossmatchResult, Result27 AS BloodComponent, Result28 AS Remarks, Result29 AS Method
FROM tbLabResultHcodes;
