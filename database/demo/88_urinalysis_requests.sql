-- Demo requests for the urinalysis window: a new one, and one saved with its logbook row and
-- header (no LRA moment: the window keeps none). The exam posts its own reagent strip at save.
-- The entries of the urinalysis pick lists beyond colour and transparency.
INSERT INTO BUILD_FILE..tbcoLabExamReagent (LabExamID, LocationID, ReagentQty, ReagentID) VALUES
    ('CM001', 'LAB-CM', 1.0, 'RG-UA-STRIP');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-1900', 'V260004', 'H000104', 'CM001', '2026-12-27 07:55:00', 'D001', 'N', 'CHG-26-1900', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1901', 'V260003', 'H000103', 'CM001', '2026-12-25 08:10:00', 'D001', 'N', 'CHG-26-1901', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-25 09:40:00');

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17,
                               Result18, Result21, Result22, Result23, Result24, Result25, Result26, Result27, Result28,
                               Result29, Result30, Result31, AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished) VALUES
    ('LAB-1901', 'Dark Yellow', 'Slightly Turbid', '6.0', '1.025', 'Negative', 'Trace', '5 - 8', '0 - 2',
     'Few', 'Moderate', 'Few', 'None', 'Few', 'None', 'Ascorbic acid interference possible.', 'Calcium oxalate: few',
     'Hyaline: 0 - 1', 'Patient on antibiotics.', 'Positive (+)', 'Negative', 'Normal', 'Negative', 'Negative', 'Negative',
     '9', '31', '40', '12', '0', 'U26-1901', '2026-12-25 09:45:00', '2026-12-25 08:30:00', NULL, '2026-12-25 09:40:00');

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, AccessionNum, Method, DateFinished) VALUES
    ('LAB-1901', '2026-12-25 09:40:00', '2026-12-25 08:30:00', '2026-12-25 09:45:00', 0, 'U26-1901', 'Reagent strip and microscopy',
     '2026-12-25 09:40:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-1901', '', 'E1001', '2026-12-25 08:30:00', '2026-12-25 09:40:00', 'U26-1901', '2026-12-25 09:45:00');

INSERT INTO tbLabPickListValue (ListName, ListNumber, LoadKind, SortOrder, ListValue) VALUES
    ('Urinalysis', '2', '0', 1, '5.0'), ('Urinalysis', '2', '0', 2, '6.0'), ('Urinalysis', '2', '0', 3, '7.0'),
    ('Urinalysis', '2', '1', 1, '8.0'),
    ('Urinalysis', '3', '0', 1, '1.005'), ('Urinalysis', '3', '0', 2, '1.015'), ('Urinalysis', '3', '0', 3, '1.025'),
    ('Urinalysis', '3', '1', 1, '1.030'),
    ('Urinalysis', '4', '0', 1, 'Negative'), ('Urinalysis', '4', '0', 2, 'Trace'), ('Urinalysis', '4', '1', 1, '+1'),
    ('Urinalysis', '5', '0', 1, 'Negative'), ('Urinalysis', '5', '0', 2, 'Trace'), ('Urinalysis', '5', '1', 1, '+1'),
    ('Urinalysis', '6', '0', 1, '0 - 2'), ('Urinalysis', '6', '0', 2, '2 - 5'), ('Urinalysis', '6', '0', 3, '5 - 8'),
    ('Urinalysis', '6', '1', 1, 'TNTC'),
    ('Urinalysis', '7', '0', 1, 'not a list of this window'),
    ('Urinalysis', '8', '0', 1, 'None'), ('Urinalysis', '8', '0', 2, 'Few'), ('Urinalysis', '8', '1', 1, 'Many'),
    ('Urinalysis', '9', '0', 1, 'None'), ('Urinalysis', '9', '0', 2, 'Few'), ('Urinalysis', '9', '1', 1, 'Moderate'),
    ('Urinalysis', '10', '0', 1, 'None'), ('Urinalysis', '10', '0', 2, 'Few'), ('Urinalysis', '10', '1', 1, 'Moderate'),
    ('Urinalysis', '11', '0', 1, 'None'), ('Urinalysis', '11', '0', 2, 'Few'), ('Urinalysis', '11', '1', 1, 'Moderate'),
    ('Urinalysis', '12', '0', 1, 'None'), ('Urinalysis', '12', '0', 2, 'Few'), ('Urinalysis', '12', '1', 1, 'Moderate'),
    ('Urinalysis', '13', '0', 1, 'None'), ('Urinalysis', '13', '0', 2, 'Few'), ('Urinalysis', '13', '1', 1, 'Budding'),
    ('Urinalysis', '15', '0', 1, 'Negative'), ('Urinalysis', '15', '1', 1, 'Positive (+)'),
    ('Urinalysis', '16', '0', 1, 'Negative'), ('Urinalysis', '16', '1', 1, 'Positive'),
    ('Urinalysis', '17', '0', 1, 'Normal'), ('Urinalysis', '17', '1', 1, 'Increased'),
    ('Urinalysis', '18', '0', 1, 'Negative'), ('Urinalysis', '18', '1', 1, 'Trace'),
    ('Urinalysis', '19', '0', 1, 'Negative'), ('Urinalysis', '19', '1', 1, 'Trace'),
    ('Urinalysis', '20', '0', 1, 'Negative'), ('Urinalysis', '20', '1', 1, '+1');
