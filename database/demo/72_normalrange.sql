-- Demo requests for the normal-range window, one for each of its twelve layouts, and two ANA
-- panels. Each normal-range request has a saved row in its layout (the saved layout is what the
-- window opens in, whatever the host's index); LAB-1712 has none and opens in the host's layout.
-- LAB-1720 has no saved panel, LAB-1721 a saved one.
INSERT INTO BUILD_FILE..tbcoLabSection (SectionID, LabSection) VALUES
    ('IMM', 'Immunology');

INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('NR000', 'Prothrombin Time',           'H', 'X', 'B',   'S01', 'Clotting time',       NULL, NULL),
    ('NR001', 'Coombs Test',                'H', 'X', 'B',   'S01', 'Tube agglutination',  NULL, NULL),
    ('NR002', 'Bleeding and Clotting Time', 'H', 'X', 'B',   'S01', 'Lee-White',           NULL, NULL),
    ('NR003', 'Fibrinogen',                 'H', 'X', 'B',   'S01', 'Clauss',              NULL, NULL),
    ('NR004', 'Reticulocyte Count',         'H', 'X', 'B',   'S01', 'Supravital stain',    NULL, NULL),
    ('NR005', 'CA 125',                     'H', 'X', 'IMM', 'S02', 'Chemiluminescence',   NULL, NULL),
    ('NR006', 'CEA',                        'H', 'X', 'IMM', 'S02', 'Chemiluminescence',   NULL, NULL),
    ('NR007', 'Beta HCG',                   'H', 'X', 'IMM', 'S02', 'Chemiluminescence',   NULL, NULL),
    ('NR008', 'Thyroid Panel',              'H', 'X', 'IMM', 'S02', 'Chemiluminescence',   NULL, NULL),
    ('NR009', 'LH, FSH and Prolactin',      'H', 'X', 'IMM', 'S02', 'Chemiluminescence',   NULL, NULL),
    ('NR010', 'Total and Free PSA',         'H', 'X', 'IMM', 'S02', 'Chemiluminescence',   NULL, NULL),
    ('NR011', 'Ferritin',                   'H', 'X', 'IMM', 'S02', 'Chemiluminescence',   NULL, NULL),
    ('ANA01', 'ANA Panel',                  'H', 'Y', 'IMM', 'S02', 'Indirect immunofluorescence', NULL, NULL);

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-1700', 'V260001', 'H000101', 'NR000', '2026-12-26 10:00:00', 'D001', 'N', 'CHG-26-1700', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1701', 'V260001', 'H000101', 'NR001', '2026-12-26 10:00:00', 'D001', 'N', 'CHG-26-1701', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1702', 'V260004', 'H000104', 'NR002', '2026-12-27 08:00:00', 'D001', 'Y', 'CHG-26-1702', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1703', 'V260004', 'H000104', 'NR003', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-1703', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1704', 'V260003', 'H000103', 'NR004', '2026-12-27 09:30:00', 'D001', 'N', 'CHG-26-1704', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1705', 'V260001', 'H000101', 'NR005', '2026-12-26 10:00:00', 'D001', 'N', 'CHG-26-1705', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1706', 'V260004', 'H000104', 'NR006', '2026-12-21 07:00:00', 'D001', 'N', 'CHG-26-1706', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1707', 'V260001', 'H000101', 'NR007', '2026-12-26 10:00:00', 'D001', 'N', 'CHG-26-1707', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1708', 'V260004', 'H000104', 'NR008', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-1708', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1709', 'V260001', 'H000101', 'NR009', '2026-12-26 10:00:00', 'D001', 'N', 'CHG-26-1709', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1710', 'V260004', 'H000104', 'NR010', '2026-12-21 07:00:00', 'D001', 'N', 'CHG-26-1710', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1711', 'V260004', 'H000104', 'NR011', '2026-12-21 07:00:00', 'D001', 'N', 'CHG-26-1711', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1712', 'V260004', 'H000104', 'NR000', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-1712', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1720', 'V260003', 'H000103', 'ANA01', '2026-12-27 09:30:00', 'D001', 'N', 'CHG-26-1720', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1721', 'V260001', 'H000101', 'ANA01', '2026-12-26 10:00:00', 'D001', 'N', 'CHG-26-1721', '', 'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultNormalRange (RequestNum, Patient, Control, Activity, INR, Report, Direct, Indirect, Bleeding,
                                    Clotting, FormType, TUptake, T3, T4, FTI, PBI, TSH, FT4, LH, FSH, Prolactin,
                                    TotalPSA, FreePSA, SavedDate) VALUES
    ('LAB-1700', '13.1', '12.4', '92%', '1.05', 'Within normal limits', '', '', '', '', '0', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-26 11:00:00'),
    ('LAB-1701', 'Smith, Anna L.', '', '', '', '', 'NEGATIVE', 'NEGATIVE', '', '', '1', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-26 11:00:00'),
    ('LAB-1702', '', '', '', '', '', '', '', '2 min 30 sec', '9 min', '2', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-27 09:00:00'),
    ('LAB-1703', '', '', '', '', '', '', '', '', '', '3', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-27 09:00:00'),
    ('LAB-1704', '', '', '', '', '', '', '', '', '', '4', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-27 10:00:00'),
    ('LAB-1705', '12.7 U/ml', '', '', '', '', '', '', '', '', '5', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-26 11:00:00'),
    ('LAB-1706', '', '', '', '', '', '', '', '', '', '6', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-21 08:00:00'),
    ('LAB-1707', '', '', '', '', '', '', '', '', '', '7', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-26 11:00:00'),
    ('LAB-1708', '', '', '', '', '', '', '', '', '', '8', '0.98', '1.4', '7.1', '', '', '2.3', '1.2', '', '', '', '', '', '2026-12-27 09:00:00'),
    ('LAB-1709', '', '', '', '', '', '', '', '', '', '9', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-26 11:00:00'),
    ('LAB-1710', '', '', '', '', '', '', '', '', '', '10', '', '', '', '', '', '', '', '', '', '', '2.81', '0.52', '2026-12-21 08:00:00'),
    ('LAB-1711', '', '', '', '', '', '', '', '', '', '11', '', '', '', '', '', '', '', '', '', '', '', '', '2026-12-21 08:00:00');

INSERT INTO tbLabResultANAPanel (RequestNum, NSubstrate, NResult, NPattern, NTiter, DSubstrate, DResult, DTiter,
                                 Sci70Result, JO1Result, SSAResult, SSBResult, SmResult, RNPResult, Others, LEPrep,
                                 SavedDate) VALUES
    ('LAB-1721', 'HEP-2 CELLS', 'POSITIVE', 'Speckled', '1:320', 'Crithidia luciliae', 'NEGATIVE', '', 'NEGATIVE',
     'NEGATIVE', 'POSITIVE', 'NEGATIVE', 'NEGATIVE', 'NEGATIVE', '', 'No LE cells seen', '2026-12-26 11:00:00');
