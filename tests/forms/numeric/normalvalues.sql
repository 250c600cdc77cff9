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
