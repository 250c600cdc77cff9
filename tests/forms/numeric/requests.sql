-- More numeric requests for the window's tests, beside the demo's LAB-0001 (nothing saved) and
-- LAB-0008 (saved):
--   LAB-0101 Lipid Profile, saved and verified, its reagent posted
--   LAB-0102 Lipid Profile, nothing saved, no reagent posted
--   LAB-0103 Fasting Blood Sugar, nothing saved, its reagent posted
--   LAB-0104 Hemoglobin and Hematocrit (hematology), saved, no reagent
--   LAB-0105 Creatinine, nothing saved, no reagent

INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('HE012', 'Hemoglobin and Hematocrit', 'P', '1', 'B', 'S01', 'Automated analyser', 0, NULL);

INSERT INTO BUILD_FILE..tbCoLabExamTest (LabExamID, LineNo, TestCode, TestName, NormalValue, MinValue, MaxValue, Unit,
                                        CNormalValue, CMinValue, CMaxValue, CUnit, Factor, FormType) VALUES
    ('HE012', 1, 'HGB',   'Hemoglobin',          '120 - 160',   '120',  '160',  'g/L',    '12 - 16',   '12',  '16',  'g/dL',  '10',     'P'),
    ('HE012', 2, 'HCT',   'Hematocrit',          '0.37 - 0.47', '0.37', '0.47', 'L/L',    '37 - 47',   '37',  '47',  '%',     '0.01',   'P');

INSERT INTO tbLabCBCExam (code) VALUES ('HE012');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0101', 'V260002', 'H000102', 'CH003', '2026-12-27 07:45:00', 'D001', 'N', 'CHG-26-7101', 'OR-88121',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-27 10:15:00'),
    ('LAB-0102', 'V260001', 'H000101', 'CH003', '2026-12-26 09:00:00', 'D001', 'N', 'CHG-26-7102', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0103', 'V260003', 'H000103', 'CH001', '2026-12-27 09:30:00', NULL,   'Y', 'CHG-26-7103', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0104', 'V260001', 'H000101', 'HE012', '2026-12-26 09:00:00', 'D001', 'N', 'CHG-26-7104', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-26 10:40:00'),
    ('LAB-0105', 'V260002', 'H000102', 'CH002', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-7105', 'OR-88121',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks,
                               AccessionNum, Method, DateFinished, InstrumentID) VALUES
    ('LAB-0101', '2026-12-27 08:05:00', '2026-12-27 07:55:00', '2026-12-27 10:20:00', 1,
     'Fasting 12 hours.', 'S26-0211', 'Enzymatic', '2026-12-27 10:15:00', NULL),
    ('LAB-0104', '2026-12-26 09:25:00', '2026-12-26 09:15:00', '2026-12-26 10:45:00', 1,
     '', 'S26-0144', 'Automated analyser', '2026-12-26 10:40:00', NULL);

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-0101', '', 'E1001', '2026-12-27 07:55:00', '2026-12-27 08:05:00', 'S26-0211', '2026-12-27 10:20:00'),
    ('LAB-0104', '', 'E1002', '2026-12-26 09:15:00', '2026-12-26 09:25:00', 'S26-0144', '2026-12-26 10:45:00');

INSERT INTO tbLabResultNormalValues (RequestNum, ExamCode, LineNo, ExamName, sResult, sNValues, sUnit, sMin, sMax,
                                     CResult, CNValues, CUnit, CMinValue, CMaxValue, Factor, FormType, Verified, EmployeeCode, SavedDate) VALUES
    ('LAB-0101', 'CHOL', 1, 'Total Cholesterol', '5.60', '0 - 5.2',     'mmol/L', '0',    '5.2',  '216.22', '0 - 200', 'mg/dL', '0',  '200', '0.0259', 'P', 'Y', 'E1001', '2026-12-27 10:20:00'),
    ('LAB-0101', 'TRIG', 2, 'Triglycerides',     '1.20', '0 - 1.7',     'mmol/L', '0',    '1.7',  '106.19', '0 - 150', 'mg/dL', '0',  '150', '0.0113', 'P', 'Y', 'E1001', '2026-12-27 10:20:00'),
    ('LAB-0101', 'HDL',  3, 'HDL Cholesterol',   '1.30', '1.04 - 1.55', 'mmol/L', '1.04', '1.55', '50.19',  '40 - 60', 'mg/dL', '40', '60',  '0.0259', 'P', 'Y', 'E1001', '2026-12-27 10:20:00'),
    ('LAB-0104', 'HGB',  1, 'Hemoglobin',        '132',  '120 - 160',   'g/L',    '120',  '160',  '13.20',  '12 - 16', 'g/dL',  '12', '16',  '10',     'P', 'N', 'E1002', '2026-12-26 10:45:00'),
    ('LAB-0104', 'HCT',  2, 'Hematocrit',        '0.41', '0.37 - 0.47', 'L/L',    '0.37', '0.47', '41.00',  '37 - 47', '%',     '37', '47',  '0.01',   'P', 'N', 'E1002', '2026-12-26 10:45:00');

INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, SignedDate, VerifiedDate) VALUES
    ('LAB-0101', 'E1001', 'E1003', 'Paolo R. Mendoza, MD, FPSP', '2026-12-27 10:20:00', '2026-12-27 10:30:00'),
    ('LAB-0104', 'E1002', NULL,    'Paolo R. Mendoza, MD, FPSP', '2026-12-26 10:45:00', NULL);

INSERT INTO tbLabVerification (RequestNum, VerifierID, VerifiedDate) VALUES
    ('LAB-0101', 'E1003', '2026-12-27 10:30:00');

-- The reagents posted for LAB-0101 and LAB-0103.
INSERT INTO Inventory..tbInvStockCard (Code1, ReagentRef, RefNo, ItemCode, PostDate, Code6, ChargeRef, Quantity, Amount,
                                       PostedBy, Code12, Code14, PostedBy2, StockLocation, StockLocation2, Code18, Code21, EntryDate) VALUES
    ('CS', 'MRG003', 'LLAB-0101', 'IT-CHO-01', '2026-12-27 00:00:00', 'CS', 'CHG-26-7101', 2.5, 56,
     'E1001', 'PRN', 'D', 'E1001', 'LAB-MAIN', 'LAB-MAIN', 'OPD', 'I', '2026-12-27 10:20:00'),
    ('CS', 'MRG001', 'LLAB-0103', 'IT-GOD-01', '2026-12-27 00:00:00', 'CS', 'CHG-26-7103', 1, 12.5,
     'E1002', 'PRN', 'D', 'E1002', 'LAB-MAIN', 'LAB-MAIN', 'OPD', 'I', '2026-12-27 09:50:00');

-- A save fails at the row statement whose result reads FAIL.
CREATE TRIGGER trgFaultNormalValues BEFORE INSERT ON tbLabResultNormalValues WHEN NEW.sResult = 'FAIL'
BEGIN SELECT raise_error('the result row was refused'); END;
