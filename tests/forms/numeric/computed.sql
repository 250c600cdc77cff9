-- Two computed exams: LAB-0130, a creatinine clearance whose last row is the computed test "1",
-- and LAB-0131, a total urine protein whose only row is the computed test "255". Their samples'
-- analyser values are the demo's S26-0109 and S26-0110.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('CH130', 'Creatinine Clearance', 'P', '1', 'A', 'S02', 'Computed', 0, NULL),
    ('CH131', 'Total Urine Protein',  'P', '1', 'A', 'S03', 'Computed', 0, NULL);
INSERT INTO BUILD_FILE..tbCoLabExamTest (LabExamID, LineNo, TestCode, TestName, NormalValue, MinValue, MaxValue, Unit,
                                        CNormalValue, CMinValue, CMaxValue, CUnit, Factor, FormType) VALUES
    ('CH130', 1, 'UVOL', 'Urine Volume',         '600 - 2500', '600', '2500', 'mL',     '600 - 2500', '600', '2500', 'mL',     '1', 'P'),
    ('CH130', 2, '1',    'Creatinine Clearance', '1.5 - 2.2',  '1.5', '2.2',  'mL/s',   '90 - 130',   '90',  '130',  'mL/min', '0.0167', 'P'),
    ('CH131', 1, '255',  'Total Urine Protein',  '0 - 150',    '0',   '150',  'mg/24h', '0 - 150',    '0',   '150',  'mg/24h', '1', 'P');
INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0130', 'V260002', 'H000102', 'CH130', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-7130', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0131', 'V260002', 'H000102', 'CH131', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-7131', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);
