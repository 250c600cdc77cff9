-- Demo requests for the culture and sensitivity window: a urine culture not yet entered, and a
-- wound culture saved once with two organisms (one code of each held back from the report).
INSERT INTO BUILD_FILE..tbCoAntibiotic (Code, Description, Status) VALUES
    ('AMK', 'Amikacin',                      'A'),
    ('AMC', 'Amoxicillin-Clavulanate',       'A'),
    ('AMP', 'Ampicillin',                    'A'),
    ('CAZ', 'Ceftazidime',                   'A'),
    ('CRO', 'Ceftriaxone',                   'A'),
    ('CXM', 'Cefuroxime',                    'A'),
    ('CIP', 'Ciprofloxacin',                 'A'),
    ('GEN', 'Gentamicin',                    'A'),
    ('IPM', 'Imipenem',                      'A'),
    ('NIT', 'Nitrofurantoin',                'A'),
    ('OXA', 'Oxacillin',                     'A'),
    ('SXT', 'Trimethoprim-Sulfamethoxazole', 'A'),
    ('CHL', 'Chloramphenicol',               'I');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2201', 'V260003', 'H000103', 'MB001', '2026-12-27 09:20:00', 'D001', 'N', 'CHG-26-2201', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2202', 'V260004', 'H000104', 'MB001', '2026-12-20 10:30:00', 'D001', 'N', 'CHG-26-2202', '',
     'N', 'N', 'S05', 'D002', NULL, NULL, NULL, '2026-12-23 11:00:00');

INSERT INTO tbLabResultCS (RequestNum, ResultDate, InoculationDate, Organism, Specimen, Remarks, Additional,
                           AccessionNum, samplesubmitted, lratime, microscopy, Org1, Org2, Org3, Org4, Method,
                           DateFinished, FinalResult, Reserved7, SavedDate) VALUES
    ('LAB-2202', '2026-12-23 10:45:00', '2026-12-20 00:00:00', 'Moderate growth of two organisms after 48 hours.',
     'Wound swab, left foot', '', 'Repeat culture advised after therapy.', 'S26-2202', '2026-12-20 11:00:00',
     '2026-12-20 11:15:00', '>100,000 CFU/mL', 'Staphylococcus aureus', 'Escherichia coli', '', '',
     'Disk diffusion', '2026-12-23 11:00:00', 'N', '', '2026-12-23 11:05:00');

INSERT INTO tbLabResultCSCodes (RequestNum, AntibioticCode, OrganismNo, SusceptCode, Zone) VALUES
    ('LAB-2202', 'OXA', '1', 'S',  '22'),
    ('LAB-2202', 'GEN', '1', 'S',  '19'),
    ('LAB-2202', 'SXT', '1', 'R*', '8'),
    ('LAB-2202', 'AMP', '2', 'R',  '6'),
    ('LAB-2202', 'CIP', '2', 'I',  '18'),
    ('LAB-2202', 'GEN', '2', 'S',  '17'),
    ('LAB-2202', 'IPM', '2', 'S*', '27');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2202', '', 'E1001', '2026-12-20 11:00:00', '2026-12-23 11:00:00', 'S26-2202', '2026-12-23 11:05:00');
