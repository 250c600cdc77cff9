-- Demo requests for the blood gas and urine Wright stain windows (the exam named without "urine",
-- which the exam searches of other tests count), new and saved; the saved ones
-- have no LRA (blood gas: finished) moment, as rows from before that time was kept. The entries
-- of the urinalysis pick lists and the blood gas normal values.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('CM018', 'Wright Stain',        'H', 'W', 'C', 'S02', 'Wright stain',  NULL, NULL),
    ('BB018', 'Arterial Blood Gas',  'H', 'R', 'B', 'S02', 'Blood gas analyser', NULL, NULL);

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-1801', 'V260001', 'H000101', 'BB018', '2026-12-27 07:40:00', 'D001', 'Y', 'CHG-26-1801', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1802', 'V260003', 'H000103', 'BB018', '2026-12-22 06:15:00', 'D001', 'N', 'CHG-26-1802', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1803', 'V260004', 'H000104', 'CM018', '2026-12-27 08:05:00', 'D001', 'N', 'CHG-26-1803', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1804', 'V260001', 'H000101', 'CM018', '2026-12-23 09:00:00', 'D001', 'N', 'CHG-26-1804', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16, Result17,
                               Result18, Result19, Result20, Result21, Result22, Result23, Result24, Result30, Result31,
                               AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished) VALUES
    ('LAB-1802', '120/80', '88', '86', '64 kg', '37.1', '0.40', '4 L/min', 'Left radial artery',
     '7.31', '52 mmHg', '68 mmHg', '26 mmHg', '-1.5', '91%', '16.2 ml/dl',
     '7.35 - 7.45', '35 - 45 mmHg', '80 - 100 mmHg', '22 - 26 mmHg', 'Respiratory acidosis, partly compensated.',
     '-2 to +2 mmol/L', '95 - 99%', '16 - 22 ml/dl', 'Dr. Ilse Varga', '12/22/2026', '07:05:00 AM',
     'S26-1802', '2026-12-22 07:05:00', '2026-12-22 06:30:00', NULL, '2026-12-22 07:00:00'),
    ('LAB-1804', 'Amber', 'Turbid', '62', '30', '8', NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, '12/23/2026', '10:20:00 AM',
     'S26-1804', '2026-12-23 10:20:00', '2026-12-23 09:15:00', NULL, '2026-12-23 10:20:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-1802', '', 'E1001', '2026-12-22 06:30:00', '2026-12-22 07:00:00', 'S26-1802', '2026-12-22 07:05:00'),
    ('LAB-1804', '', 'E1001', '2026-12-23 09:15:00', '2026-12-23 09:30:00', 'S26-1804', '2026-12-23 10:20:00');

INSERT INTO tbLabPickListValue (ListName, ListNumber, LoadKind, SortOrder, ListValue) VALUES
    ('Urinalysis', '0', '0', 1, 'Light Yellow'),
    ('Urinalysis', '0', '0', 2, 'Yellow'),
    ('Urinalysis', '0', '0', 3, 'Dark Yellow'),
    ('Urinalysis', '0', '0', 4, 'Amber'),
    ('Urinalysis', '0', '1', 1, 'Reddish'),
    ('Urinalysis', '1', '0', 1, 'Clear'),
    ('Urinalysis', '1', '0', 2, 'Slightly Turbid'),
    ('Urinalysis', '1', '0', 3, 'Turbid'),
    ('Urinalysis', '1', '1', 1, 'Cloudy'),
    ('Fecalysis', '0', '0', 1, 'Brown'),
    ('Stone', '0', '0', 1, 'Calcium oxalate');

INSERT INTO tbLabABGValue (ValueKind, BoxIndex, ResultValue) VALUES
    ('1', '15', '7.35 - 7.45'),
    ('1', '16', '35 - 45 mmHg'),
    ('1', '17', '83 - 108 mmHg'),
    ('1', '18', '22 - 26 mmHg'),
    ('1', '19', '-2 to +2 mmol/L'),
    ('1', '20', '95 - 99%'),
    ('2', '21', 'not the normal value');
