-- Demo requests for the stone analysis window, new (LAB-2101) and saved (LAB-2102, with an
-- apostrophe in its remarks and no LRA moment), and the entries of the stone pick lists.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('CM021', 'Stone Analysis', 'H', 'B', 'C', 'S02', 'Chemical spot tests', NULL, NULL);

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2101', 'V260004', 'H000104', 'CM021', '2026-12-27 08:10:00', 'D001', 'N', 'CHG-26-2101', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2102', 'V260001', 'H000101', 'CM021', '2026-12-24 09:00:00', 'D001', 'N', 'CHG-26-2102', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-24 11:40:00');

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result20, AccessionNum, ResultDate, samplesubmitted, lratime,
                               DateFinished) VALUES
    ('LAB-2102', '6 x 4 mm', 'Brown, rough', 'Light brown powder', 'Negative', 'Positive', 'Positive', 'Negative',
     'Trace', 'Negative', 'Negative', 'Negative', 'Mostly calcium oxalate; patient''s second stone.',
     'S26-2102', '2026-12-24 11:45:00', '2026-12-24 09:20:00', NULL, '2026-12-24 11:40:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2102', '', 'E1001', '2026-12-24 09:20:00', '2026-12-24 11:40:00', 'S26-2102', '2026-12-24 11:45:00');

INSERT INTO tbLabPickListValue (ListName, ListNumber, LoadKind, SortOrder, ListValue) VALUES
    ('Stone', '0', '0', 2, 'Negative'),
    ('Stone', '0', '0', 3, 'Positive'),
    ('Stone', '1', '0', 1, 'Negative'),
    ('Stone', '1', '0', 2, 'Positive'),
    ('Stone', '2', '0', 1, 'Negative'),
    ('Stone', '2', '0', 2, 'Positive'),
    ('Stone', '3', '0', 1, 'Negative'),
    ('Stone', '3', '0', 2, 'Positive'),
    ('Stone', '4', '0', 1, 'Negative'),
    ('Stone', '4', '0', 2, 'Trace'),
    ('Stone', '4', '0', 3, 'Positive'),
    ('Stone', '5', '0', 1, 'Negative'),
    ('Stone', '5', '0', 2, 'Positive'),
    ('Stone', '6', '0', 1, 'Negative'),
    ('Stone', '6', '0', 2, 'Positive'),
    ('Stone', '7', '0', 1, 'Negative'),
    ('Stone', '7', '1', 1, 'Positive');
