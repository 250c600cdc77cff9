-- Demo requests for the body fluid window: new ones of the sections that choose its layout
-- (LAB-2150 clinical microscopy, LAB-2152 "HEMATOLOGY", LAB-2153 the same word with blanks around
-- it, LAB-2154 "Hematology", LAB-2155 no section), a saved one (LAB-2151, with its own reference
-- values, an apostrophe in its remarks and no LRA moment), and the window's reference values.
INSERT INTO BUILD_FILE..tbcoLabSection (SectionID, LabSection) VALUES
    ('BFH', 'HEMATOLOGY'),
    ('BFB', ' HEMATOLOGY ');

INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('BF001', 'Body Fluid Analysis',   'H', 'L', 'C',   NULL, 'Manual chamber count', NULL, NULL),
    ('BF002', 'Body Fluid Cell Count', 'H', 'L', 'BFH', NULL, 'Chamber count',        NULL, NULL),
    ('BF003', 'Pleural Fluid Count',   'H', 'L', 'BFB', NULL, 'Chamber count',        NULL, NULL),
    ('BF004', 'Ascitic Fluid Count',   'H', 'L', 'B',   NULL, 'Chamber count',        NULL, NULL),
    ('BF005', 'Synovial Fluid Count',  'H', 'L', NULL,  NULL, '',                     NULL, NULL);

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2150', 'V260004', 'H000104', 'BF001', '2026-12-27 08:20:00', 'D001', 'N', 'CHG-26-2150', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2151', 'V260001', 'H000101', 'BF001', '2026-12-23 07:50:00', 'D001', 'N', 'CHG-26-2151', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-23 10:15:00'),
    ('LAB-2152', 'V260004', 'H000104', 'BF002', '2026-12-27 08:25:00', 'D001', 'N', 'CHG-26-2152', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2153', 'V260003', 'H000103', 'BF003', '2026-12-27 09:30:00', 'D001', 'Y', 'CHG-26-2153', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2154', 'V260004', 'H000104', 'BF004', '2026-12-27 08:35:00', 'D001', 'N', 'CHG-26-2154', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2155', 'V260001', 'H000101', 'BF005', '2026-12-27 08:40:00', 'D001', 'N', 'CHG-26-2155', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16,
                               Result17, Result18, Result19, Result20, Result21, Result22, Result23, Result24,
                               Result25, Result26, Result27, Result28, Result29, AccessionNum, ResultDate,
                               samplesubmitted, lratime, DateFinished) VALUES
    ('LAB-2151', '07:40 AM', '12 mL', 'Slightly turbid, yellow', 'Clear, yellow', '7.4', '1.020', '1,200 /uL',
     '150 /uL', '1,050 /uL', '78 %', '22 %', '3.8 g/dL', '85 mg/dL', '210 U/L', NULL, NULL, 'Clear, pale yellow',
     'Clear, pale yellow', '7.60 - 7.64', 'Exudate pattern; patient''s second tap.', '< 1,000 /uL', '0 /uL',
     '< 1,000 /uL', 'Mostly lymphocytes', '< 25 %', '< 3.0 g/dL', '60 - 100 mg/dL', '< 200 U/L', '1.010 - 1.015',
     'S26-2151', '2026-12-23 10:20:00', '2026-12-23 08:05:00', NULL, '2026-12-23 10:15:00');

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, AccessionNum, Method, DateFinished) VALUES
    ('LAB-2151', '2026-12-23 08:05:00', '2026-12-23 08:05:00', '2026-12-23 10:20:00', 0, 'S26-2151',
     'Manual chamber count', '2026-12-23 10:15:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2151', '', 'E1001', '2026-12-23 08:05:00', '2026-12-23 10:15:00', 'S26-2151', '2026-12-23 10:20:00');

-- Row 0 has no reference value, row 1 one left empty; kind '2' is not the window's.
INSERT INTO tbLabBodyFluidValue (ValueKind, RowIndex, ResultValue) VALUES
    ('1', '1', NULL),
    ('1', '2', 'Clear, colourless'),
    ('1', '3', 'Clear, colourless'),
    ('1', '4', '7.28 - 7.32'),
    ('1', '5', '1.006 - 1.008'),
    ('1', '6', '0 - 5 /uL'),
    ('1', '7', '0 /uL'),
    ('1', '8', '0 - 5 /uL'),
    ('1', '9', '60 - 70 %'),
    ('1', '10', '1 - 3 %'),
    ('1', '11', '15 - 45 mg/dL'),
    ('1', '12', '40 - 70 mg/dL'),
    ('1', '13', '< 40 U/L'),
    ('2', '0', 'not the window''s');
