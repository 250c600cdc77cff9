-- Demo requests for the custom-format window: blood culture notes on their own, and one order of
-- a drug screen, tumour markers and culture notes entered together as a batch, the tumour markers
-- saved once.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('CU001', 'Drug Screen Panel',   'K', '', 'A', 'S02', 'Immunoassay',   NULL, NULL),
    ('CU002', 'Tumor Markers',       'K', '', 'A', 'S02', 'Chemiluminescence', NULL, NULL),
    ('CU003', 'Blood Culture Notes', 'K', '', 'E', 'S01', 'Automated culture', NULL, NULL);

INSERT INTO BUILD_FILE..tbcoLabCustomField (ExamCode, FieldNo, Fields, NormalValues, Mode) VALUES
    ('CU001', 1, 'Amphetamines',       'NEGATIVE',     'B'),
    ('CU001', 2, 'Cannabinoids',       'NEGATIVE',     'B'),
    ('CU001', 3, 'Opiates',            'NEGATIVE',     'B'),
    ('CU002', 1, 'CEA',                '< 5.0 ng/mL',  'B'),
    ('CU002', 2, 'AFP',                '< 10.0 ng/mL', 'B'),
    ('CU003', 1, 'Bottles received',   NULL,           'A'),
    ('CU003', 2, 'Days of incubation', NULL,           'A');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0901', 'V260003', 'H000103', 'CU003', '2026-12-27 08:30:00', 'D001', 'N', 'CHG-26-7901', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0902', 'V260004', 'H000104', 'CU001', '2026-12-21 07:30:00', 'D001', 'N', 'CHG-26-7902', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0903', 'V260004', 'H000104', 'CU002', '2026-12-21 07:30:00', 'D001', 'N', 'CHG-26-7902', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0904', 'V260004', 'H000104', 'CU003', '2026-12-21 07:30:00', 'D001', 'N', 'CHG-26-7902', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultCustom (RequestNum, Fields, Seq, ExamCode, Result, NormalValue, Remarks, AccessionNum,
                               SampleSubmitted, DateFinished, SavedDate) VALUES
    ('LAB-0903', 'CEA', 1, 'CU002', '3.1', '< 5.0 ng/mL',  '', 'S26-0903', '2026-12-21 08:00:00', '2026-12-21 10:00:00', '2026-12-21 10:05:00'),
    ('LAB-0903', 'AFP', 2, 'CU002', '4.4', '< 10.0 ng/mL', '', 'S26-0903', '2026-12-21 08:00:00', '2026-12-21 10:00:00', '2026-12-21 10:05:00');

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks,
                               AccessionNum, Method, DateFinished, InstrumentID) VALUES
    ('LAB-0903', '2026-12-21 08:00:00', '2026-12-21 08:00:00', '2026-12-21 10:05:00', 0, '', 'S26-0903', NULL,
     '2026-12-21 10:00:00', NULL);

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-0903', '', 'E1001', '2026-12-21 08:00:00', '2026-12-21 10:00:00', 'S26-0903', '2026-12-21 10:05:00');
