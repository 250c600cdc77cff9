-- Demo requests for the fecalysis window. A routine fecalysis (H/E) whose exam consumes one
-- reagent kit: new (LAB-1950), and saved (LAB-1951) with every finding, the five kept out of sight
-- and the amoeba box among them, an apostrophe in its remarks and its logbook row; the window
-- posts nothing of the kit. An occult blood screen (H/O) without a reagent: saved without an LRA moment
-- (LAB-1952), and new (LAB-1953). The entries of the fecalysis pick lists the stool window leaves
-- unbound.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('CM030', 'Routine Fecalysis', 'H', 'E', 'C', 'S04', 'Direct wet mount', NULL, NULL),
    ('CM031', 'Fecal Occult Blood Screen', 'H', 'O', 'C', 'S04', 'Guaiac card', NULL, NULL);

INSERT INTO BUILD_FILE..tbCoLabReagents (ReagentCode, Reagent) VALUES
    ('RG030', 'Saline and Lugol''s iodine set');

INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, Amount, Suppliername) VALUES
    ('IT-FEC-01', 'Normal saline and iodine slide set', 'set', 4.25, 'Harbour Diagnostics');

INSERT INTO Inventory..tbInvReagentItem (ExamCode, ReagentCode, LineNo, ItemCode, Quantity) VALUES
    ('CM030', 'RG030', 1, 'IT-FEC-01', 1);

INSERT INTO BUILD_FILE..tbcoLabExamReagent (LabExamID, LocationID, ReagentQty, ReagentID) VALUES
    ('CM030', 'LAB-MAIN', 1.0, 'IT-FEC-01');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-1950', 'V260004', 'H000104', 'CM030', '2026-12-27 08:30:00', 'D001', 'N', 'CHG-26-1950', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-1951', 'V260001', 'H000101', 'CM030', '2026-12-25 07:40:00', 'D001', 'N', 'CHG-26-1951', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-25 09:15:00'),
    ('LAB-1952', 'V260003', 'H000103', 'CM031', '2026-12-26 10:00:00', 'D001', 'Y', 'CHG-26-1952', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, '2026-12-26 11:20:00'),
    ('LAB-1953', 'V260003', 'H000103', 'CM031', '2026-12-27 09:10:00', 'D001', 'N', 'CHG-26-1953', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result20, AccessionNum,
                               ResultDate, samplesubmitted, lratime, DateFinished) VALUES
    ('LAB-1951', 'Brown', 'Soft', 'Negative', 'Present', 'Negative', '0-2 /hpf', '3-5 /hpf', 'Few',
     'No ova seen', 'Moderate', 'Ascaris lumbricoides ova', 'Giardia cysts', 'E. histolytica trophozoites',
     'Undigested food particles', 'Repeat on a fresh specimen; patient''s third sample.', 'S26-1951',
     '2026-12-25 09:20:00', '2026-12-25 08:05:00', '2026-12-25 08:30:00', '2026-12-25 09:15:00'),
    ('LAB-1952', 'Dark brown', 'Formed', 'Positive', '', '', 'Occasional', 'None', 'None',
     '', '', 'None seen', 'None seen', '', '', 'Occult blood positive.', 'S26-1952',
     '2026-12-26 11:25:00', '2026-12-26 10:15:00', NULL, '2026-12-26 11:20:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-1951', '', 'E1001', '2026-12-25 08:05:00', '2026-12-25 09:15:00', 'S26-1951', '2026-12-25 09:20:00'),
    ('LAB-1952', '', 'E1001', '2026-12-26 10:15:00', '2026-12-26 11:20:00', 'S26-1952', '2026-12-26 11:25:00');

INSERT INTO tbLabPickListValue (ListName, ListNumber, LoadKind, SortOrder, ListValue) VALUES
    ('Fecalysis', '7', '0', 1, 'None'),
    ('Fecalysis', '7', '0', 2, 'Few'),
    ('Fecalysis', '7', '0', 3, 'Moderate'),
    ('Fecalysis', '7', '1', 1, 'Many'),
    ('Fecalysis', '8', '0', 1, 'No ova seen'),
    ('Fecalysis', '8', '0', 2, 'Ova seen'),
    ('Fecalysis', '9', '0', 1, 'None'),
    ('Fecalysis', '9', '0', 2, 'Moderate'),
    ('Fecalysis', '9', '0', 3, 'Abundant');
