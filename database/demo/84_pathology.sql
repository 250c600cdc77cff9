-- Demo requests for the anatomic-pathology windows, a new and a saved one each: surgical
-- pathology, cytology, the Pap smear (through its format chooser) and a fine-needle aspiration
-- result with its legend.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('HP002', 'Renal Biopsy',              'H', 'H', 'F', 'S05', '', NULL, NULL),
    ('CY001', 'Body Fluid Cytology',       'H', 'C', 'F', NULL,  '', NULL, NULL),
    ('PS001', 'Pap Smear',                 'H', 'P', 'F', NULL,  '', NULL, NULL),
    ('FN001', 'FNAB Thyroid Cytology',     'H', '2', 'F', NULL,  '', NULL, NULL);

INSERT INTO BUILD_FILE..tbcoLabExamLegend (ExamCode, Interpretation) VALUES
    ('FN001', 'Bethesda category I: nondiagnostic; II: benign; III: atypia of undetermined significance.');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2301', 'V260001', 'H000101', 'HP001', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-2301', '',
     'N', 'N', NULL, 'D002', 'D002', 'D001', 'D004', NULL),
    ('LAB-2302', 'V260003', 'H000103', 'HP002', '2026-12-20 09:00:00', 'D001', 'N', 'CHG-26-2302', '',
     'N', 'N', NULL, 'D002', 'D003', 'D001', NULL, NULL),
    ('LAB-2303', 'V260004', 'H000104', 'CY001', '2026-12-27 08:30:00', 'D001', 'N', 'CHG-26-2303', '',
     'N', 'N', NULL, 'D002', 'D002', 'D001', 'D004', NULL),
    ('LAB-2304', 'V260001', 'H000101', 'CY001', '2026-12-21 10:00:00', 'D001', 'N', 'CHG-26-2304', '',
     'N', 'N', NULL, 'D002', 'D002', 'D001', NULL, NULL),
    ('LAB-2305', 'V260003', 'H000103', 'PS001', '2026-12-27 09:00:00', 'D001', 'N', 'CHG-26-2305', '',
     'N', 'N', NULL, 'D002', 'D003', 'D001', 'D004', NULL),
    ('LAB-2306', 'V260004', 'H000104', 'PS001', '2026-12-22 11:00:00', 'D001', 'N', 'CHG-26-2306', '',
     'N', 'N', NULL, 'D002', 'D003', 'D001', NULL, NULL),
    ('LAB-2307', 'V260001', 'H000101', 'FN001', '2026-12-27 10:00:00', 'D001', 'N', 'CHG-26-2307', '',
     'N', 'N', NULL, 'D002', 'D002', 'D001', NULL, NULL),
    ('LAB-2308', 'V260003', 'H000103', 'FN001', '2026-12-23 13:00:00', 'D001', 'N', 'CHG-26-2308', '',
     'N', 'N', NULL, 'D002', 'D002', 'D001', NULL, NULL);

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2302', '', 'E1001', '2026-12-20 09:30:00', '2026-12-21 15:00:00', 'HP26-0117', '2026-12-21 15:05:00'),
    ('LAB-2304', '', 'E1001', '2026-12-21 10:20:00', '2026-12-22 09:00:00', 'CY26-0042', '2026-12-22 09:05:00'),
    ('LAB-2306', '', 'E1001', '2026-12-22 11:10:00', '2026-12-23 08:40:00', 'PS26-0310', '2026-12-23 08:45:00'),
    ('LAB-2308', '', 'E1001', '2026-12-23 13:15:00', '2026-12-24 10:00:00', 'FN26-0008', '2026-12-24 10:05:00');

INSERT INTO tbLabResultPathology (RequestNum, HistopathNum, CytologyNum, Specimen, clinicaldiagnosis, GrossDescription,
                                  Diagnosis, Comments, microscopic, diagnosis1, diagnosis2, Result1, Result2, Result3,
                                  ResultDate, ReaderID, PhysicianID, Physician, ResidentID, strRequestDate,
                                  samplesubmitted, lratime, Conforme, Signature, ConPathologist, SavedDate) VALUES
    ('LAB-2302', 'HP26-0117', NULL, 'Renal core biopsy, left', 'Nephrotic syndrome', 'Two cores, 1.2 and 0.9 cm.',
     'Membranous nephropathy', 'Immunofluorescence to follow.', 'Thickened capillary loops.', 'Nephrotic syndrome',
     'Membranous nephropathy', NULL, NULL, NULL, '2026-12-21 15:30:00', 'D003', 'D001', 'Helena M. Varga', NULL,
     '12/20/2026 9:00 AM', '2026-12-20 09:30:00', '2026-12-21 15:00:00', '1', '1', 'Paolo R. Mendoza, M.D.',
     '2026-12-21 15:30:00'),
    ('LAB-2304', NULL, 'CY26-0042', 'Pleural fluid, 40 mL', 'Pleural effusion', 'Scant mesothelial cells.',
     'Negative for malignant cells', NULL, NULL, NULL, NULL, '1|Pleural fluid, straw-coloured', '0|', '0|',
     '2026-12-22 09:30:00', 'D002', 'D001', 'Helena M. Varga', NULL, '12/21/2026', '2026-12-21 10:20:00',
     '2026-12-22 09:00:00', '0', NULL, NULL, '2026-12-22 09:30:00');

INSERT INTO tbLabResultPapsmear (RequestNum, CytologyNum, LMP, Specimen, SpAdequacy, Generalcategory, Remarks,
                                 clinicaldiagnosis, ResultDate, ReaderID, PhysicianID, Physician, ResidentID, SA1, SA2,
                                 SpecimenType, SavedDate) VALUES
    ('LAB-2306', 'PS26-0310', '12/01/2026', '1|0|1|0', '0|1', '0|1|', 'Atypical squamous cells of undetermined significance.',
     'Routine screening', '2026-12-23 09:00:00', 'D003', 'D001', 'Helena M. Varga', NULL, '', 'Obscured by blood', '1',
     '2026-12-23 09:00:00');

INSERT INTO tbLabResultConforme (RequestNum, Conforme, Signature, ConPathologist) VALUES
    ('LAB-2306', '1', '0', 'Fiona C. O''Neill, M.D.'),
    ('LAB-2308', '0', '1', 'Ken . Nakamura, M.D.');

INSERT INTO tbLabResultInterpretation (RequestNum, samplesubmitted, lratime, AccessionNum, Result, Remarks, Interpretation,
                                       ResultInterpretation, site, Specimen, ResultDate, SavedDate) VALUES
    ('LAB-2308', '2026-12-23 13:15:00', '2026-12-24 10:00:00', NULL, 'Colloid and benign follicular cells.', '',
     'The legend as saved.', 'Benign follicular nodule', 'Right thyroid lobe', 'Aspirate, 4 slides',
     '2026-12-24 10:30:00', '2026-12-24 10:30:00');
