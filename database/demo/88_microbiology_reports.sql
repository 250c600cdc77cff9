-- More requests of the bacteriology report window: a final report without growth (prints the
-- final report), and two cultures not yet reported, for a report typed in full and one saved
-- while no antibiotic list exists.
INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2510', 'V260003', 'H000103', 'MB001', '2026-12-22 07:45:00', 'D001', 'N', 'CHG-26-2510', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-25 08:00:00'),
    ('LAB-2511', 'V260004', 'H000104', 'MB001', '2026-12-27 10:15:00', 'D001', 'N', 'CHG-26-2511', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2512', 'V260003', 'H000103', 'MB001', '2026-12-27 11:40:00', 'D001', 'N', 'CHG-26-2512', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2510', '', 'E1001', '2026-12-22 08:00:00', '2026-12-25 08:00:00', 'MB26-2510', '2026-12-25 08:10:00');

-- No growth: urine culture, Enterics lists left unticked.
INSERT INTO tbLABResultMicrobiology (RequestNum, RowKey, Culture, Isolate, ResultS, ResultI, ResultR, FormType,
    PreSpecimen, PreTest, PreSite, PreOther1, PreOther2, PreReport, FinalSpecimen, FinalTest, FinalSite,
    FinalOther1, FinalOther2, FinalReport, Others) VALUES
    ('LAB-2510', '1A01', '2', '', '', '', '', '0', '1', '0', '', '', '', 'Culture set up.', '1', '01', 'Midstream',
     '', '', 'No growth after 48 hours of incubation.', ''),
    ('LAB-2510', '2A01', '2', '', '', '', '', '0', '1', '0', '', '', '', 'Culture set up.', '1', '01', 'Midstream',
     '', '', 'No growth after 48 hours of incubation.', '');
