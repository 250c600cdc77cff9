-- Demo data: the hospital, a few patients and their requests, one exam of each kind of result
-- window, and one saved result. Request numbers read "LAB-" and a serial.

INSERT INTO Patient_Data..tbHospitalInfo (HospitalID, Title, Company, address1, address2, TelNo)
VALUES (1, 'Department of Pathology and Laboratory Medicine', 'Quenmoor General Hospital',
        '12 Harbour Road, Quenmoor', 'Northern District', '(555) 0142-100');

INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, BloodType) VALUES
    ('H000101', 'Smith',    'Anna',    'Lee',    'F', '1981-04-12 00:00:00', 'Married', 'O+'),
    ('H000102', 'Reyes',    'Daniel',  'Cruz',   'M', '1957-09-30 00:00:00', 'Widowed', 'A+'),
    ('H000103', 'Okafor',   'Grace',   NULL,     'F', '2019-02-03 00:00:00', 'Single',  'B+'),
    ('H000104', 'Lindqvist','Erik',    'Johan',  'M', '1993-11-21 00:00:00', 'Single',  NULL);

INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, PatientType, RoomID, Class, Ward, Age) VALUES
    ('V260001', 'H000101', '2026-12-26 08:15:00', 'I', '304-B', 'Private', 'Medical Ward', '45 Y'),
    ('V260002', 'H000102', '2026-12-27 07:40:00', 'O', '',      'Service', 'Out-Patient',  '69 Y'),
    ('V260003', 'H000103', '2026-12-27 09:05:00', 'E', 'ER-2',  'Service', 'Emergency',    '7 Y'),
    ('V260004', 'H000104', '2026-12-20 10:00:00', 'I', '210-A', 'Private', 'Surgical Ward','33 Y');

INSERT INTO BUILD_FILE..tbcoLabSection (SectionID, LabSection) VALUES
    ('A', 'Clinical Chemistry'),
    ('B', 'Hematology'),
    ('C', 'Clinical Microscopy'),
    ('D', 'Serology'),
    ('E', 'Microbiology'),
    ('F', 'Histopathology');

INSERT INTO BUILD_FILE..tbcoLabSpecimen (SpecimenID, Specimen) VALUES
    ('S01', 'Blood'),
    ('S02', 'Serum'),
    ('S03', 'Urine'),
    ('S04', 'Stool'),
    ('S05', 'Tissue');

-- Format codes: P/1 numeric with normal values, P/5 cut-off, 2 exam-entry grid, H/U urinalysis,
-- H/T fecalysis, H/H histopathology, J culture and sensitivity.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('CH001', 'Fasting Blood Sugar',      'P', '1', 'A', 'S02', 'Enzymatic (GOD-PAP)', 1,    NULL),
    ('CH002', 'Creatinine',               'P', '1', 'A', 'S02', 'Jaffe kinetic',       0,    NULL),
    ('HE001', 'Complete Blood Count',     '2', '',  'B', 'S01', 'Automated analyser',  NULL, NULL),
    ('SE001', 'Hepatitis B Surface Antigen','P','5','D', 'S02', 'Immunochromatography',0,    NULL),
    ('CM001', 'Urinalysis',               'H', 'U', 'C', 'S03', '',                    NULL, NULL),
    ('CM002', 'Fecalysis',                'H', 'T', 'C', 'S04', '',                    NULL, NULL),
    ('MB001', 'Culture and Sensitivity',  'J', '',  'E', 'S03', 'Disk diffusion',      NULL, NULL),
    ('HP001', 'Histopathology',           'H', 'H', 'F', 'S05', '',                    NULL, NULL),
    ('PK001', 'Executive Check-up',       'H', 'Z', 'A', NULL,  '',                    NULL, NULL),
    ('CH003', 'Lipid Profile',            'P', '1', 'A', 'S02', 'Enzymatic',           1,    'PK001');

INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, Middlename, Title, Specialty) VALUES
    ('D001', 'Varga',    'Helena', 'M', 'MD',        'Internal Medicine'),
    ('D002', 'Mendoza',  'Paolo',  'R', 'MD, FPSP',  'Pathology'),
    ('D003', 'Nakamura', 'Ken',    NULL,'MD',        'Pathology'),
    ('D004', 'Adeyemi',  'Tola',   'O', 'MD',        'Pathology Resident');

INSERT INTO BUILD_FILE..tbcoLabExamReagent (LabExamID, LocationID, ReagentQty, ReagentID) VALUES
    ('CH001', 'LAB-MAIN', 1.0, 'RG-GLU-500'),
    ('CH003', 'LAB-MAIN', 2.5, 'RG-LIP-100');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0001', 'V260001', 'H000101', 'CH001', '2026-12-26 09:00:00', 'D001', 'N', 'CHG-26-7001', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-26 11:30:00'),
    ('LAB-0002', 'V260001', 'H000101', 'HE001', '2026-12-26 09:00:00', 'D001', 'N', 'CHG-26-7002', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0003', 'V260002', 'H000102', 'SE001', '2026-12-27 08:00:00', 'D001', 'Y', 'CHG-26-7003', 'OR-88121',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0004', 'V260002', 'H000102', 'CM001', NULL,                  'D001', 'N', 'CHG-26-7004', 'OR-88121',
     'N', 'Y', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0005', 'V260003', 'H000103', 'CM002', '2026-12-27 09:30:00', NULL,   'Y', 'CHG-26-7005', '',
     'N', 'N', NULL, NULL,   NULL, NULL, NULL, NULL),
    ('LAB-0006', 'V260003', 'H000103', 'MB001', '2026-12-27 09:30:00', 'D001', 'N', 'CHG-26-7006', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0007', 'V260004', 'H000104', 'HP001', '2026-12-20 14:00:00', 'D001', 'N', 'CHG-26-7007', '',
     'N', 'N', 'S05', 'D002', 'D003', 'D001', 'D004', NULL),
    ('LAB-0008', 'V260004', 'H000104', 'CH003', '2026-12-21 07:00:00', 'D001', 'N', 'CHG-26-7008', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

-- LAB-0001 was saved once: its header and its logbook row.
INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks,
                               AccessionNum, Method, DateFinished, InstrumentID) VALUES
    ('LAB-0001', '2026-12-26 09:20:00', '2026-12-26 09:10:00', '2026-12-26 11:45:00', 1,
     'Sample slightly lipemic.', 'S26-0101', 'Enzymatic (GOD-PAP)', '2026-12-26 11:30:00', NULL);

INSERT INTO LABORATORY..tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-0001', '', 'E1001', '2026-12-26 09:10:00', '2026-12-26 11:30:00', 'S26-0101', '2026-12-26 11:45:00');
