-- Demo requests for the APTT window: a new one, and one saved under an older method with its
-- header (the finished moment) and logbook row. The exam consumes one APTT reagent kit.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('BB020', 'Partial Thromboplastin Time', 'H', 'A', 'B', 'S01', 'Photo-optical clot detection', NULL, NULL);

INSERT INTO BUILD_FILE..tbCoLabReagents (ReagentCode, Reagent) VALUES
    ('RG020', 'APTT reagent, ellagic acid');

INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, Amount, Suppliername) VALUES
    ('IT-APT-01', 'APTT reagent vial, 100 tests', 'test', 9.5, 'Harbour Diagnostics');

INSERT INTO Inventory..tbInvReagentItem (ExamCode, ReagentCode, LineNo, ItemCode, Quantity) VALUES
    ('BB020', 'RG020', 1, 'IT-APT-01', 1);

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2010', 'V260004', 'H000104', 'BB020', '2026-12-27 08:20:00', 'D001', 'N', 'CHG-26-2010', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2011', 'V260001', 'H000101', 'BB020', '2026-12-24 07:30:00', 'D001', 'N', 'CHG-26-2011', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9,
                               Result20, AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished) VALUES
    ('LAB-2011', 'Manual tilt tube', '38.2 secs.', '31.88-43.68 secs.', '35.0 secs.', '30-40 secs.', '62.1 secs.',
     '55-70 secs.', '', '31.88-43.68 secs.', 'Not on heparin.', 'S26-2011', '2026-12-24 09:10:00',
     '2026-12-24 07:45:00', '2026-12-24 08:00:00', '2026-12-24 09:05:00');

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, AccessionNum, Method, DateFinished) VALUES
    ('LAB-2011', '2026-12-24 08:00:00', '2026-12-24 07:45:00', '2026-12-24 09:10:00', 0, 'S26-2011', 'Manual tilt tube',
     '2026-12-24 09:05:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2011', '', 'E1001', '2026-12-24 07:45:00', '2026-12-24 09:05:00', 'S26-2011', '2026-12-24 09:10:00');

INSERT INTO BUILD_FILE..tbcoLabExamReagent (LabExamID, LocationID, ReagentQty, ReagentID) VALUES
    ('BB020', 'LAB-MAIN', 1.0, 'RG-APT-100');
