-- Demo data of the bacteriology report window: the culture descriptions and antibiotics of the
-- pickers, the antibiotic lists of the six organism types, a culture not yet reported, one with
-- a preliminary report and one with a final report with growth (Staphylococcus).
INSERT INTO tbLab_BuildCulture (Description) VALUES
    ('Catheter tip'), ('Ear swab'), ('Eye swab'), ('Nasal swab'), ('Pleural fluid'), ('Tracheal aspirate');

INSERT INTO tbLab_BuildMicroTesting (Code, Description) VALUES
    ('AMK', 'Amikacin'), ('AMP', 'Ampicillin'), ('AMC', 'Amoxicillin-Clavulanate'), ('AZM', 'Azithromycin'),
    ('FEP', 'Cefepime'), ('CAZ', 'Ceftazidime'), ('CRO', 'Ceftriaxone'), ('CXM', 'Cefuroxime'),
    ('CHL', 'Chloramphenicol'), ('CIP', 'Ciprofloxacin'), ('CLI', 'Clindamycin'), ('ERY', 'Erythromycin'),
    ('GEN', 'Gentamicin'), ('IPM', 'Imipenem'), ('LVX', 'Levofloxacin'), ('LZD', 'Linezolid'),
    ('MEM', 'Meropenem'), ('NIT', 'Nitrofurantoin'), ('OXA', 'Oxacillin'), ('PEN', 'Penicillin'),
    ('TZP', 'Piperacillin-Tazobactam'), ('TET', 'Tetracycline'), ('SXT', 'Trimethoprim-Sulfamethoxazole'),
    ('VAN', 'Vancomycin');

INSERT INTO tbLab_MicroPanel (RowKey, OrganismType, GroupLetter, AntibioticCode, SortOrder) VALUES
    ('1A01', '1', 'A', 'AMP', 1), ('1A02', '1', 'A', 'GEN', 2), ('1A03', '1', 'A', 'CXM', 3),
    ('1B01', '1', 'B', 'AMC', 1), ('1B02', '1', 'B', 'CRO', 2), ('1B03', '1', 'B', 'CIP', 3),
    ('1C01', '1', 'C', 'CHL', 1), ('1C02', '1', 'C', 'TET', 2),
    ('1U01', '1', 'U', 'NIT', 1), ('1U02', '1', 'U', 'SXT', 2),
    ('2A01', '2', 'A', 'CAZ', 1), ('2A02', '2', 'A', 'GEN', 2), ('2A03', '2', 'A', 'TZP', 3),
    ('2B01', '2', 'B', 'AMK', 1), ('2B02', '2', 'B', 'FEP', 2), ('2B03', '2', 'B', 'IPM', 3), ('2B04', '2', 'B', 'MEM', 4),
    ('2U01', '2', 'U', 'CIP', 1),
    ('3A01', '3', 'A', 'OXA', 1), ('3A02', '3', 'A', 'PEN', 2), ('3A03', '3', 'A', 'ERY', 3), ('3A04', '3', 'A', 'CLI', 4),
    ('3B01', '3', 'B', 'VAN', 1), ('3B02', '3', 'B', 'SXT', 2), ('3B03', '3', 'B', 'TET', 3),
    ('3C01', '3', 'C', 'CHL', 1), ('3U01', '3', 'U', 'NIT', 1), ('3U02', '3', 'U', 'CIP', 2),
    ('4A01', '4', 'A', 'AMP', 1), ('4A02', '4', 'A', 'PEN', 2),
    ('4B01', '4', 'B', 'VAN', 1), ('4B02', '4', 'B', 'LZD', 2),
    ('4U01', '4', 'U', 'NIT', 1), ('4U02', '4', 'U', 'TET', 2),
    ('5A01', '5', 'A', 'ERY', 1), ('5A02', '5', 'A', 'PEN', 2), ('5A03', '5', 'A', 'SXT', 3),
    ('5B01', '5', 'B', 'CRO', 1), ('5B02', '5', 'B', 'LVX', 2), ('5B03', '5', 'B', 'VAN', 3),
    ('5C01', '5', 'C', 'CHL', 1),
    ('6A01', '6', 'A', 'CLI', 1), ('6A02', '6', 'A', 'ERY', 2), ('6A03', '6', 'A', 'PEN', 3),
    ('6B01', '6', 'B', 'VAN', 1), ('6B02', '6', 'B', 'AZM', 2), ('6C01', '6', 'C', 'CHL', 1);

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2501', 'V260003', 'H000103', 'MB001', '2026-12-27 08:10:00', 'D001', 'N', 'CHG-26-2501', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2502', 'V260004', 'H000104', 'MB001', '2026-12-24 09:00:00', 'D001', 'N', 'CHG-26-2502', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2503', 'V260004', 'H000104', 'MB001', '2026-12-21 14:00:00', 'D001', 'N', 'CHG-26-2503', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-24 16:00:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2502', '', 'E1001', '2026-12-24 09:20:00', '2026-12-25 10:00:00', 'MB26-2502', '2026-12-25 10:05:00'),
    ('LAB-2503', '', 'E1001', '2026-12-21 14:30:00', '2026-12-24 16:00:00', 'MB26-2503', '2026-12-24 16:05:00');

-- The preliminary report: Enterics lists, nothing ticked; sputum, culture and direct smear.
INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Culture, Isolate, ResultS, ResultI, ResultR, FormType,
    PreSpecimen, PreTest, PreSite, PreOther1, PreOther2, PreReport, FinalSpecimen, FinalTest, FinalSite,
    FinalOther1, FinalOther2, FinalReport, Others) VALUES
    ('LAB-2502', '1A01', '', '', '', '', '', '0', '2', '02', 'Left lower lobe', '', '',
     'Gram-negative rods seen on direct smear. Culture to follow.', '', '', '', '', '', '', ''),
    ('LAB-2502', '1A02', '', '', '', '', '', '0', '2', '02', 'Left lower lobe', '', '',
     'Gram-negative rods seen on direct smear. Culture to follow.', '', '', '', '', '', '', ''),
    ('LAB-2502', '2A01', '', '', '', '', '', '0', '2', '02', 'Left lower lobe', '', '',
     'Gram-negative rods seen on direct smear. Culture to follow.', '', '', '', '', '', '', '');

-- The final report with growth: wound culture, Staphylococcus spp. and a hand-added linezolid.
INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Culture, Isolate, ResultS, ResultI, ResultR, FormType,
    PreSpecimen, PreTest, PreSite, PreOther1, PreOther2, PreReport, FinalSpecimen, FinalTest, FinalSite,
    FinalOther1, FinalOther2, FinalReport, Others) VALUES
    ('LAB-2503', '3A01', '09', 'Staphylococcus aureus', 'ü', '', '', '1', '5', '01', 'Right forearm', '', '', '',
     '5', '01', 'Right forearm', '', '', 'Moderate growth of Staphylococcus aureus.', ''),
    ('LAB-2503', '3A02', '09', 'Staphylococcus aureus', '', '', 'ü', '1', '5', '01', 'Right forearm', '', '', '',
     '5', '01', 'Right forearm', '', '', 'Moderate growth of Staphylococcus aureus.', ''),
    ('LAB-2503', '3B01', '09', 'Staphylococcus aureus', 'ü', '', '', '1', '5', '01', 'Right forearm', '', '', '',
     '5', '01', 'Right forearm', '', '', 'Moderate growth of Staphylococcus aureus.', ''),
    ('LAB-2503', '00LZD', '09', 'Staphylococcus aureus', 'ü', '', '', '1', '5', '01', 'Right forearm', '', '', '',
     '5', '01', 'Right forearm', '', '', 'Moderate growth of Staphylococcus aureus.', '');

INSERT INTO tbLABResultMicrobiologyAdd (RequestNum, RowKey, AntibioticCode, Description, GridNo, GroupLetter) VALUES
    ('LAB-2503', '00LZD', 'LZD', 'Linezolid', '3', 'B');
