-- Demo requests for the cut-off window, one for each layout: a hepatitis B antigen and a
-- hepatitis C antibody index on one charge (one grid of two requests), a saved antigen, an HIV
-- screen read against its threshold, rheumatoid factor in the short form (new and saved), and
-- the Widal test (new and saved).
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('SE010', 'HBsAg (ELISA)',              '5', '',  'D', 'S02', 'ELISA',                  NULL, NULL),
    ('SE011', 'Anti-HCV',                   '5', 'A', 'D', 'S02', 'Chemiluminescence',      NULL, NULL),
    ('SE012', 'HIV 1/2 Antibody Screen',    'I', '',  'D', 'S02', 'Chemiluminescence',      NULL, NULL),
    ('SE013', 'Rheumatoid Factor',          'D', '',  'D', 'S02', 'Latex agglutination',    NULL, NULL),
    ('SE014', 'Widal Test',                 'W', '',  'D', 'S02', 'Slide agglutination',    NULL, NULL);

INSERT INTO BUILD_FILE..tbcoLabExamLine (ExamCode, LineNo, LineCode, LineName, Unit, MinValue, MaxValue, NormalText) VALUES
    ('SE013', 1, 'RF',   'Rheumatoid Factor',   'IU/mL', '', '', '< 14 IU/mL'),
    ('SE013', 2, 'ASO',  'Antistreptolysin O',  'IU/mL', '', '', '< 200 IU/mL');

INSERT INTO BUILD_FILE..tbcoLabExamDefault (ExamCode, LineCode, DefaultValue) VALUES
    ('SE010', 'SE010', '0.100'),
    ('SE011', 'SE011', '1.00'),
    ('SE001', 'SE001', 'Negative');

INSERT INTO BUILD_FILE..tbcoLabThreshold (ExamCode, LineCode, SortOrder, TValue) VALUES
    ('SE012', 'SE012', 1, 'S/CO < 0.90 Non-reactive'),
    ('SE012', 'SE012', 2, 'S/CO < 1.00 Non-reactive; >= 1.00 Reactive');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0801', 'V260001', 'H000101', 'SE010', '2026-12-27 08:10:00', 'D001', 'N', 'CHG-26-7801', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0802', 'V260001', 'H000101', 'SE011', '2026-12-27 08:10:00', 'D001', 'N', 'CHG-26-7801', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0803', 'V260001', 'H000101', 'SE012', '2026-12-26 10:00:00', 'D001', 'N', 'CHG-26-7803', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0804', 'V260003', 'H000103', 'SE013', '2026-12-27 09:40:00', 'D001', 'N', 'CHG-26-7804', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0805', 'V260004', 'H000104', 'SE013', '2026-12-21 08:00:00', 'D001', 'N', 'CHG-26-7805', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0806', 'V260001', 'H000101', 'SE014', '2026-12-26 10:30:00', 'D001', 'Y', 'CHG-26-7806', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0807', 'V260004', 'H000104', 'SE014', '2026-12-21 08:00:00', 'D001', 'N', 'CHG-26-7807', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0809', 'V260004', 'H000104', 'SE010', '2026-12-21 08:00:00', 'D001', 'N', 'CHG-26-7809', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0810', 'V260003', 'H000103', 'SE012', '2026-12-27 09:40:00', 'D001', 'N', 'CHG-26-7810', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

-- LAB-0809 (cut-off), LAB-0810 (threshold), LAB-0805 (short form) and LAB-0807 (Widal) were saved once.
INSERT INTO tbLabResultWithCutOff (RequestNum, ItemID, RowNo, FormType, ExamName, PatientValue, CutOffValue, Result,
                                   Remarks, Method, ProfNum, AccessionNum, SampleSubmitted, LogbookTime, DateFinished, SavedDate) VALUES
    ('LAB-0809', 'SE010', 1, '5', 'HBsAg (ELISA)', '0.042', 'NON-REACTIVE', '0.100', 'No repeat needed.', 'ELISA',
     'PT-2026-118', 'S26-0809', '2026-12-21 08:20:00', '2026-12-21 08:30:00', '2026-12-21 10:00:00', '2026-12-21 10:05:00'),
    ('LAB-0810', 'SE012', 1, 'I', 'HIV 1/2 Antibody Screen', '0.18', 'NON-REACTIVE', 'S/CO < 1.00 Non-reactive; >= 1.00 Reactive',
     '', 'Chemiluminescence', '', 'S26-0810', '2026-12-27 09:50:00', '2026-12-27 10:00:00', '2026-12-27 11:00:00', '2026-12-27 11:05:00');

INSERT INTO tbLabExamEntryResult (RequestNum, LineCode, ResultColumn, LineIndex, LineName, Unit, NormalText,
                                  ResultText, ResultValue, MinValue, MaxValue, Flag, LineText, LayoutLine, SavedDate) VALUES
    ('LAB-0805', 'RF',  3, 1, 'Rheumatoid Factor',  'IU/mL', '< 14 IU/mL',  '8',   NULL, NULL, NULL, '', 'within range', NULL, '2026-12-21 10:05:00'),
    ('LAB-0805', 'ASO', 3, 2, 'Antistreptolysin O', 'IU/mL', '< 200 IU/mL', '320', NULL, NULL, NULL, '', 'raised',       NULL, '2026-12-21 10:05:00');

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result20, AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished) VALUES
    ('LAB-0807', '+', '+', '+', '-', '-', '+', '+', '-', '-', '-', 'Fourfold rise to be confirmed.', 'S26-0807',
     '2026-12-21 10:05:00', '2026-12-21 08:20:00', NULL, '2026-12-21 10:00:00');

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks,
                               AccessionNum, Method, DateFinished, InstrumentID) VALUES
    ('LAB-0809', '2026-12-21 08:30:00', '2026-12-21 08:20:00', '2026-12-21 10:05:00', 0, 'No repeat needed.',
     'S26-0809', 'ELISA', '2026-12-21 10:00:00', NULL),
    ('LAB-0810', '2026-12-27 10:00:00', '2026-12-27 09:50:00', '2026-12-27 11:05:00', 0, '',
     'S26-0810', 'Chemiluminescence', '2026-12-27 11:00:00', NULL),
    ('LAB-0805', '2026-12-21 08:30:00', '2026-12-21 08:20:00', '2026-12-21 10:05:00', 0, 'Sample slightly lipaemic.',
     'S26-0805', 'Latex agglutination', '2026-12-21 10:00:00', NULL),
    ('LAB-0807', '2026-12-21 08:30:00', '2026-12-21 08:20:00', '2026-12-21 10:05:00', 0, 'Fourfold rise to be confirmed.',
     'S26-0807', 'Slide agglutination', '2026-12-21 10:00:00', NULL);

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-0809', '', 'E1001', '2026-12-21 08:20:00', '2026-12-21 10:00:00', 'S26-0809', '2026-12-21 10:05:00'),
    ('LAB-0810', '', 'E1001', '2026-12-27 09:50:00', '2026-12-27 11:00:00', 'S26-0810', '2026-12-27 11:05:00'),
    ('LAB-0805', '', 'E1001', '2026-12-21 08:20:00', '2026-12-21 10:00:00', 'S26-0805', '2026-12-21 10:05:00'),
    ('LAB-0807', '', 'E1001', '2026-12-21 08:20:00', '2026-12-21 10:00:00', 'S26-0807', '2026-12-21 10:05:00');
