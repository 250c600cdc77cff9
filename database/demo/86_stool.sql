-- Demo requests for the stool examination window: a new one, and one saved with its helminth
-- table (a fifth helminth typed in, the sixth row's name left empty) and a logbook row. The
-- entries of the fecalysis pick lists the window binds besides the first.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('CM020', 'Parasite Examination', 'H', 'S', 'C', 'S04', 'Direct and concentration', NULL, NULL);

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2000', 'V260004', 'H000104', 'CM020', '2026-12-27 07:50:00', 'D001', 'N', 'CHG-26-2000', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2001', 'V260003', 'H000103', 'CM020', '2026-12-26 08:00:00', 'D001', 'N', 'CHG-26-2001', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result20, Result21, Result22, Result23, Result24, Result25, Result26, Result27, Result28, Result29, Result30, Result31,
                               AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished) VALUES
    ('LAB-2001', 'Brown', 'Formed', 'Negative', '0-2 /hpf', 'None', '6.5', 'No cysts seen', 'None seen', 'None seen', 'None seen', 'Ascaris', 'Few ova', 'Moderate', 'T.Trichiura', '', '', 'Hookworm', '', '', 'Pinworm', '', '', 'Strongyloides', 'Larvae seen', 'Few', '', '', 'Rare',
     'Ova of Ascaris and larvae of Strongyloides seen.', '12/26/2026', '09:45:00 AM',
     'S26-2001', '2026-12-26 09:45:00', '2026-12-26 08:10:00', '2026-12-26 09:40:00', '2026-12-26 09:45:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2001', '', 'E1001', '2026-12-26 08:10:00', '2026-12-26 09:40:00', 'S26-2001', '2026-12-26 09:45:00');

INSERT INTO tbLabPickListValue (ListName, ListNumber, LoadKind, SortOrder, ListValue) VALUES
    ('Fecalysis', '1', '0', 1, 'Formed'),
    ('Fecalysis', '1', '0', 2, 'Soft'),
    ('Fecalysis', '1', '0', 3, 'Watery'),
    ('Fecalysis', '1', '1', 1, 'Mucoid'),
    ('Fecalysis', '2', '0', 1, 'Negative'),
    ('Fecalysis', '2', '0', 2, 'Positive'),
    ('Fecalysis', '3', '0', 1, '0-2 /hpf'),
    ('Fecalysis', '3', '0', 2, '3-5 /hpf'),
    ('Fecalysis', '4', '0', 1, 'None'),
    ('Fecalysis', '4', '0', 2, 'Present'),
    ('Fecalysis', '5', '0', 1, '6.5'),
    ('Fecalysis', '5', '0', 2, '7.0'),
    ('Fecalysis', '6', '0', 1, 'No cysts seen'),
    ('Fecalysis', '6', '0', 2, 'E. histolytica cysts');
