-- Beside the demo's normal values: a third glucose kit whose code is longer than five characters,
-- and LAB-0111, a fasting blood sugar of a male patient (the demo's LAB-0001 is a woman's).
INSERT INTO BUILD_FILE..tbCoLabReagents (ReagentCode, Reagent) VALUES ('RG0100-EXT', 'Glucose dehydrogenase kit');
INSERT INTO BUILD_FILE..tbCoLabReagentNValue (LabExamID, ReagentCode, NormalValue, MinValue, MaxValue, Unit,
                                              CNormalValue, CMinValue, CMaxValue, CUnit, Factor, FormType) VALUES
    ('CH001', 'RG0100-EXT', '3.6 - 5.3', '3.6', '5.3', 'mmol/L', '65 - 95', '65', '95', 'mg/dL', '0.0555', 'P');
INSERT INTO BUILD_FILE..tbcoLabReagentSexNValue (ExamCode, ReagentCode, MaleMinValue, MaleMaxValue, FemaleMinValue,
                                                 FemaleMaxValue, SIUnit) VALUES
    ('CH001', 'RG0100-EXT', '3.7', '5.4', NULL, NULL, 'mmol/L'),
    ('CH001', 'RG010',      '9.9', '9.9', '9.9', '9.9', 'mmol/L'); -- the long code's first five: never read

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0111', 'V260002', 'H000102', 'CH001', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-7111', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

-- LAB-0140, a renal panel by age group whose rows select different groups: the adult creatinine
-- (form type P) first, a newborn's urea (form type NB) last.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('CH140', 'Renal Panel', 'P', '1', 'A', 'S02', 'Mixed', 0, NULL);
INSERT INTO BUILD_FILE..tbCoLabAgeGroup (LabExamID, AgeCode, Age) VALUES
    ('CH140', 1, 'Newborn'), ('CH140', 2, 'Child'), ('CH140', 3, 'Adult');
INSERT INTO BUILD_FILE..tbCoLabExamTest (LabExamID, LineNo, TestCode, TestName, NormalValue, MinValue, MaxValue, Unit,
                                        CNormalValue, CMinValue, CMaxValue, CUnit, Factor, FormType) VALUES
    ('CH140', 1, 'CH002', 'Creatinine', '53 - 115',  '53',  '115', 'umol/L', '0.6 - 1.3', '0.6', '1.3', 'mg/dL', '88.4',  'P'),
    ('CH140', 2, 'UREA',  'Urea',       '2.5 - 7.1', '2.5', '7.1', 'mmol/L', '15 - 43',   '15',  '43',  'mg/dL', '0.166', 'NB');
INSERT INTO BUILD_FILE..tbcoLabNValueFormat (ExamCode, IsAge, IsReagent) VALUES ('UREA', 1, 0);
INSERT INTO BUILD_FILE..tbcoLabAgeNValue (ExamCode, GroupNo, RangeValue, MinValue, MaxValue, Unit,
                                          CRangeValue, CMinValue, CMaxValue, ConversionUnit, ConversionFactor) VALUES
    ('UREA', 1, '0.8 - 5.4', '0.8', '5.4', 'mmol/L', '5 - 32',  '5',  '32', 'mg/dL', '0.166'),
    ('UREA', 3, '2.5 - 7.1', '2.5', '7.1', 'mmol/L', '15 - 43', '15', '43', 'mg/dL', '0.166');
INSERT INTO BUILD_FILE..tbcoLabFormTypeCode (FormType, HasAge, AgeCode, HasReagent, ReagentID) VALUES
    ('NB', 1, 0, 0, NULL);
INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0140', 'V260002', 'H000102', 'CH140', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-7140', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);
