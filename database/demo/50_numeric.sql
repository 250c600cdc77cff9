-- Demo numeric results: the tests of the numeric exams with their normal values, and the saved
-- result of LAB-0008 (Lipid Profile); LAB-0001 (Fasting Blood Sugar) and LAB-0009 (Creatinine) have none and open with the
-- exam's tests.

-- Conventional = SI / Factor.
INSERT INTO BUILD_FILE..tbCoLabExamTest (LabExamID, LineNo, TestCode, TestName, NormalValue, MinValue, MaxValue, Unit,
                                        CNormalValue, CMinValue, CMaxValue, CUnit, Factor, FormType) VALUES
    ('CH001', 1, 'CH001', 'Fasting Blood Sugar', '3.9 - 6.1',   '3.9',  '6.1',  'mmol/L', '70 - 110',  '70',  '110', 'mg/dL', '0.0555', 'P'),
    ('CH002', 1, 'CH002', 'Creatinine',          '53 - 115',    '53',   '115',  'umol/L', '0.6 - 1.3', '0.6', '1.3', 'mg/dL', '88.4',   'P'),
    ('CH003', 1, 'CHOL',  'Total Cholesterol',   '0 - 5.2',     '0',    '5.2',  'mmol/L', '0 - 200',   '0',   '200', 'mg/dL', '0.0259', 'P'),
    ('CH003', 2, 'TRIG',  'Triglycerides',       '0 - 1.7',     '0',    '1.7',  'mmol/L', '0 - 150',   '0',   '150', 'mg/dL', '0.0113', 'P'),
    ('CH003', 3, 'HDL',   'HDL Cholesterol',     '1.04 - 1.55', '1.04', '1.55', 'mmol/L', '40 - 60',   '40',  '60',  'mg/dL', '0.0259', 'P'),
    ('CH003', 4, 'LDL',   'LDL Cholesterol',     '0 - 3.4',     '0',    '3.4',  'mmol/L', '0 - 130',   '0',   '130', 'mg/dL', '0.0259', 'P');

INSERT INTO tbLabResultNormalValues (RequestNum, ExamCode, LineNo, ExamName, sResult, sNValues, sUnit, sMin, sMax,
                                     CResult, CNValues, CUnit, CMinValue, CMaxValue, Factor, FormType, Verified, EmployeeCode, SavedDate) VALUES
    ('LAB-0008', 'CHOL', 1, 'Total Cholesterol', '5.60', '0 - 5.2',     'mmol/L', '0',    '5.2',  '216.22', '0 - 200', 'mg/dL', '0',  '200', '0.0259', 'P', 'Y', 'E1002', '2026-12-21 10:05:00'),
    ('LAB-0008', 'TRIG', 2, 'Triglycerides',     '1.20', '0 - 1.7',     'mmol/L', '0',    '1.7',  '106.19', '0 - 150', 'mg/dL', '0',  '150', '0.0113', 'P', 'Y', 'E1002', '2026-12-21 10:05:00'),
    ('LAB-0008', 'HDL',  3, 'HDL Cholesterol',   '1.30', '1.04 - 1.55', 'mmol/L', '1.04', '1.55', '50.19',  '40 - 60', 'mg/dL', '40', '60',  '0.0259', 'P', 'Y', 'E1002', '2026-12-21 10:05:00'),
    ('LAB-0008', 'LDL',  4, 'LDL Cholesterol',   '3.75', '0 - 3.4',     'mmol/L', '0',    '3.4',  '144.79', '0 - 130', 'mg/dL', '0',  '130', '0.0259', 'P', 'Y', 'E1002', '2026-12-21 10:05:00');

-- LAB-0009 (Creatinine) uses no reagent and has nothing saved.
INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0009', 'V260004', 'H000104', 'CH002', '2026-12-27 08:10:00', 'D001', 'N', 'CHG-26-7009', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);
