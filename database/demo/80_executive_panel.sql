-- Demo check-up packages and panels. The host chooses the package by its layout index (0 to 3:
-- packages 275, 276, 271, 274) and names the panel by its exam ID (Get_ExamID):
--   LAB-0451 Executive Package A (275, index 0), nothing saved
--   LAB-0452 Executive Package B (276, index 1), saved: tests, blood count, urinalysis, stool
--   LAB-0453 Pre-employment Package (271, index 2), nothing saved
--   LAB-0454 Executive Package C (274, index 3), nothing saved
--   LAB-0455 Thyroid Panel (284): the test tab only, nothing saved
--   LAB-0456 Hematinic Panel (589): tests and blood count, saved
--   LAB-0457 Prenatal Panel (310): every tab, nothing saved

INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, BloodType) VALUES
    ('H000451', 'Haddad',   'Samir',   'Nabil',  'M', '1972-06-08 00:00:00', 'Married', 'B+'),
    ('H000452', 'Moreau',   'Claire',  NULL,     'F', '1988-01-19 00:00:00', 'Single',  'O-'),
    ('H000453', 'Tanaka',   'Yuki',    NULL,     'F', '1995-03-27 00:00:00', 'Married', 'A+');

INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, PatientType, RoomID, Class, Ward, Age) VALUES
    ('V260451', 'H000451', '2026-12-26 07:30:00', 'O', '',      'Private', 'Out-Patient',  '54 Y'),
    ('V260452', 'H000452', '2026-12-27 07:20:00', 'O', '',      'Service', 'Out-Patient',  '38 Y'),
    ('V260453', 'H000453', '2026-12-27 08:45:00', 'I', '512-C', 'Private', 'OB Ward',      '31 Y');

INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('275', 'Executive Package A',     'H', 'Z', 'A', NULL,  '', NULL, NULL),
    ('276', 'Executive Package B',     'H', 'Z', 'A', NULL,  '', NULL, NULL),
    ('271', 'Pre-employment Package',  'H', 'Z', 'A', NULL,  '', NULL, NULL),
    ('274', 'Executive Package C',      'H', 'Z', 'A', NULL,  '', NULL, NULL),
    ('284', 'Thyroid Panel',           'H', '3', 'A', 'S02', '', NULL, NULL),
    ('285', 'Tumour Marker Panel',     'H', '3', 'A', 'S02', '', NULL, NULL),
    ('589', 'Hematinic Panel',         'H', '3', 'B', 'S01', '', NULL, NULL),
    ('590', 'Iron Studies Panel',      'H', '3', 'B', 'S01', '', NULL, NULL),
    ('310', 'Prenatal Panel',          'H', '3', 'A', NULL,  '', NULL, NULL);

INSERT INTO BUILD_FILE..tbcoLabPanelTest (ExamID, LineNo, TestCode, TestName, NormalValue, Unit, SINormalValue, SIUnit, Method) VALUES
    ('275', 1, 'FBS',   'Fasting Blood Sugar', '70 - 110',  'mg/dL', '3.9 - 6.1',   'mmol/L', 'Enzymatic'),
    ('275', 2, 'CHOL',  'Total Cholesterol',   '0 - 200',   'mg/dL', '0 - 5.2',     'mmol/L', 'Enzymatic'),
    ('275', 3, 'BUA',   'Uric Acid',           '2.4 - 7.0', 'mg/dL', '143 - 416',   'umol/L', 'Uricase'),
    ('275', 4, 'CREA',  'Creatinine',          '0.6 - 1.3', 'mg/dL', '53 - 115',    'umol/L', 'Jaffe kinetic'),
    ('276', 1, 'FBS',   'Fasting Blood Sugar', '70 - 110',  'mg/dL', '3.9 - 6.1',   'mmol/L', 'Enzymatic'),
    ('276', 2, 'CHOL',  'Total Cholesterol',   '0 - 200',   'mg/dL', '0 - 5.2',     'mmol/L', 'Enzymatic'),
    ('276', 3, 'TRIG',  'Triglycerides',       '0 - 150',   'mg/dL', '0 - 1.7',     'mmol/L', 'Enzymatic'),
    ('276', 4, 'SGPT',  'SGPT (ALT)',          '0 - 40',    'U/L',   '0 - 40',      'U/L',    'IFCC'),
    ('276', 5, 'HBA1C', 'Glycated Hemoglobin', '4.0 - 6.0', '%',     '20 - 42',     'mmol/mol', 'HPLC'),
    ('271', 1, 'FBS',   'Fasting Blood Sugar', '70 - 110',  'mg/dL', '3.9 - 6.1',   'mmol/L', 'Enzymatic'),
    ('271', 2, 'HBSAG', 'HBsAg Screening',     'Non-reactive', '',   'Non-reactive', '',      'Immunochromatography'),
    ('271', 3, 'DRUG',  'Drug Test',           'Negative',  '',      'Negative',    '',       'Immunoassay'),
    ('274', 1, 'FBS',   'Fasting Blood Sugar', '70 - 110',  'mg/dL', '3.9 - 6.1',   'mmol/L', 'Enzymatic'),
    ('274', 2, 'CHOL',  'Total Cholesterol',   '0 - 200',   'mg/dL', '0 - 5.2',     'mmol/L', 'Enzymatic'),
    ('274', 3, 'HDL',   'HDL Cholesterol',     '40 - 60',   'mg/dL', '1.04 - 1.55', 'mmol/L', 'Enzymatic'),
    ('274', 4, 'LDL',   'LDL Cholesterol',     '0 - 130',   'mg/dL', '0 - 3.4',     'mmol/L', 'Calculated'),
    ('274', 5, 'PSA',   'Prostate Specific Antigen', '0 - 4.0', 'ng/mL', '0 - 4.0', 'ug/L',   'CLIA'),
    ('284', 1, 'TSH',   'TSH',                 '0.4 - 4.0 mIU/L',  '', '', '', 'CLIA'),
    ('284', 2, 'FT4',   'Free T4',             '10 - 23 pmol/L',   '', '', '', 'CLIA'),
    ('284', 3, 'FT3',   'Free T3',             '3.5 - 6.5 pmol/L', '', '', '', 'CLIA'),
    ('285', 1, 'CEA',   'CEA',                 '0 - 5.0 ng/mL',    '', '', '', 'CLIA'),
    ('285', 2, 'AFP',   'Alpha-fetoprotein',   '0 - 10 ng/mL',     '', '', '', 'CLIA'),
    ('589', 1, 'FERR',  'Ferritin',            '30 - 400 ng/mL',   '', '', '', 'CLIA'),
    ('589', 2, 'B12',   'Vitamin B12',         '200 - 900 pg/mL',  '', '', '', 'CLIA'),
    ('589', 3, 'FOL',   'Folate',              '2.7 - 17 ng/mL',   '', '', '', 'CLIA'),
    ('590', 1, 'FE',    'Serum Iron',          '60 - 170 ug/dL',   '', '', '', 'Colorimetric'),
    ('590', 2, 'TIBC',  'TIBC',                '240 - 450 ug/dL',  '', '', '', 'Colorimetric'),
    ('310', 1, 'BTYPE', 'Blood Typing',        '',                 '', '', '', 'Slide'),
    ('310', 2, 'HBSAG', 'HBsAg Screening',     'Non-reactive',     '', '', '', 'Immunochromatography'),
    ('310', 3, 'VDRL',  'VDRL',                'Non-reactive',     '', '', '', 'Flocculation');

INSERT INTO tbLab_BuildUrinalysis (ResultCode, SortOrder, ResultValue) VALUES
    ('0', 1, 'Light Yellow'), ('0', 2, 'Yellow'), ('0', 3, 'Dark Yellow'), ('0', 4, 'Amber'), ('0', 5, 'Red'),
    ('1', 1, 'Clear'), ('1', 2, 'Slightly Turbid'), ('1', 3, 'Turbid'),
    ('3', 1, '1.005'), ('3', 2, '1.010'), ('3', 3, '1.015'), ('3', 4, '1.020'), ('3', 5, '1.025'), ('3', 6, '1.030'),
    ('4', 1, 'Negative'), ('4', 2, 'Trace'), ('4', 3, '+'), ('4', 4, '++'), ('4', 5, '+++'),
    ('2', 1, 'Acidic'), ('2', 2, 'Alkaline');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0451', 'V260451', 'H000451', '275', '2026-12-27 07:30:00', 'D001', 'N', 'CHG-26-7451', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0452', 'V260451', 'H000451', '276', '2026-12-26 07:40:00', 'D001', 'N', 'CHG-26-7452', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-26 11:00:00'),
    ('LAB-0453', 'V260452', 'H000452', '271', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-7453', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0454', 'V260452', 'H000452', '274', '2026-12-27 08:15:00', 'D001', 'N', 'CHG-26-7454', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0455', 'V260451', 'H000451', '284', '2026-12-27 09:00:00', 'D001', 'N', 'CHG-26-7455', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0456', 'V260452', 'H000452', '589', '2026-12-26 09:10:00', 'D001', 'N', 'CHG-26-7456', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-26 12:00:00'),
    ('LAB-0457', 'V260453', 'H000453', '310', '2026-12-27 09:20:00', 'D001', 'N', 'CHG-26-7457', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

-- What the stand-in host passes for these requests: the layout index of each package, the exam
-- ID of each panel.
INSERT INTO tbHostDemoRequest (RequestNum, ResultIndex, ExamID) VALUES
    ('LAB-0451', 0, NULL),
    ('LAB-0452', 1, NULL),
    ('LAB-0453', 2, NULL),
    ('LAB-0454', 3, NULL),
    ('LAB-0455', NULL, '284'),
    ('LAB-0456', NULL, '589'),
    ('LAB-0457', NULL, '310');

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks,
                               AccessionNum, Method, DateFinished, InstrumentID) VALUES
    ('LAB-0452', '2026-12-26 07:55:00', '2026-12-26 07:50:00', '2026-12-26 11:05:00', 1, '', '', '', '2026-12-26 11:00:00', NULL),
    ('LAB-0456', '2026-12-26 09:25:00', '2026-12-26 09:20:00', '2026-12-26 12:05:00', 1, '', '', '', '2026-12-26 12:00:00', NULL);

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-0452', '', 'E1001', '2026-12-26 07:50:00', '2026-12-26 11:00:00', '', '2026-12-26 11:05:00'),
    ('LAB-0456', '', 'E1002', '2026-12-26 09:20:00', '2026-12-26 12:00:00', '', '2026-12-26 12:05:00');

INSERT INTO tbLABResultExecutivePanel (RequestNum, ExamID, TestCode, Result, SIResult, Remarks, SavedDate) VALUES
    ('LAB-0452', '276', 'FBS',   '98',  '5.4',  '',     '2026-12-26 11:05:00'),
    ('LAB-0452', '276', 'CHOL',  '212', '5.5',  'High', '2026-12-26 11:05:00'),
    ('LAB-0452', '276', 'TRIG',  '140', '1.6',  '',     '2026-12-26 11:05:00'),
    ('LAB-0452', '276', 'SGPT',  '31',  '31',   '',     '2026-12-26 11:05:00'),
    ('LAB-0452', '276', 'HBA1C', '5.6', '38',   '',     '2026-12-26 11:05:00');

INSERT INTO tbLABResultOtherPanel (RequestNum, ExamID, TestCode, Result, SavedDate) VALUES
    ('LAB-0456', '589', 'FERR', '18 ng/mL',  '2026-12-26 12:05:00'),
    ('LAB-0456', '589', 'B12',  '410 pg/mL', '2026-12-26 12:05:00'),
    ('LAB-0456', '589', 'FOL',  '6.2 ng/mL', '2026-12-26 12:05:00');

INSERT INTO tbLabResultExecutiveCBC (RequestNum, HGB, HCT, WBC, Diff, Band, Segmenter, Basophil, Eosinophil, Lymphocyte,
                                     Monocyte, Total, Platelets, MCV, MCH, MCHC, Remarks, RBC, MPV, RDW, Reticulocyte, ESR, SavedDate) VALUES
    ('LAB-0452', '14.8', '0.44', '7.2', '', '2', '58', '0', '3', '33', '4', '100', '265,000', '88', '30.1', '34.0',
     'Normocytic, normochromic.', NULL, NULL, NULL, NULL, NULL, '2026-12-26 11:05:00'),
    ('LAB-0456', '10.2', '0.33', '6.1', '', '1', '60', '0', '2', '32', '5', '100', '310,000', '72', '23.4', '32.1',
     'Microcytic, hypochromic.', '4.4', '9.8', '16.2', '1.1', '18', '2026-12-26 12:05:00');

INSERT INTO tbLabResultExecutiveUrine (RequestNum, Quantity, Color, Appearance, Reaction, Gravity, Protein, Glucose,
                                       Ketones, Blood, Leucocytes, Nitrite, Urobilinogen, Bilirubin, RBC, WBC, Epith,
                                       Mucus, Crystals, Bacteria, MicroCast, Remarks, SavedDate) VALUES
    ('LAB-0452', '30 mL', 'Straw', 'Clear', '6.0', '1.020', 'Negative', 'Negative', 'Negative', 'Negative', 'Negative',
     'Negative', 'Normal', 'Negative', '0-2', '1-3', 'Few', 'Few', 'None', 'Few', 'None', '', '2026-12-26 11:05:00');

INSERT INTO tbLabResultExecutiveStool (RequestNum, Color, Consistency, Mucus, Pus, Undigested, Blood, Parasites, RBC, WBC,
                                       Ova, Occult, Fat, Urobilinogen, Bilirubin, Remarks, SavedDate) VALUES
    ('LAB-0452', 'Brown', 'Formed', 'None', 'None', 'None', 'None', 'None', '0', '0-1', 'No ova seen', 'Negative',
     'None', 'Positive', 'Negative', '', '2026-12-26 11:05:00');
