-- Demo requests for the crossmatching window: new requests of the whole form (ValueType '1') and
-- of the issue-only form ('2'), one saved in full with its logbook row, and one saved by an older
-- workstation with blood-issue moments and check-box groups that cannot be read. The whole form's
-- exam shows its crossmatch gel card in the reagent list.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('BB030', 'Crossmatching', 'X', '1', 'B', 'S01', 'Column agglutination', NULL, NULL),
    ('BB031', 'Blood Issue and Transfusion', 'X', '2', 'B', 'S01', 'Tube method', NULL, NULL);

INSERT INTO BUILD_FILE..tbCoLabReagents (ReagentCode, Reagent) VALUES
    ('RG022', 'Crossmatch gel card, AHG');

INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, Amount, Suppliername) VALUES
    ('IT-CXM-01', 'AHG gel card, 6 columns', 'card', 4.25, 'Harbour Diagnostics');

INSERT INTO Inventory..tbInvReagentItem (ExamCode, ReagentCode, LineNo, ItemCode, Quantity) VALUES
    ('BB030', 'RG022', 1, 'IT-CXM-01', 1);

INSERT INTO BUILD_FILE..tbcoLabExamReagent (LabExamID, LocationID, ReagentQty, ReagentID) VALUES
    ('BB030', 'LAB-MAIN', 1.0, 'RG-CXM-GEL');

INSERT INTO tbLabPickListValue (ListName, ListNumber, LoadKind, SortOrder, ListValue) VALUES
    ('Crossmatching', '1', '0', 1, 'Packed red blood cells'),
    ('Crossmatching', '1', '0', 2, 'Whole blood'),
    ('Crossmatching', '1', '0', 3, 'Fresh frozen plasma'),
    ('Crossmatching', '1', '1', 1, 'Platelet concentrate'),
    ('Crossmatching', '2', '0', 1, 'Compatible'),
    ('Crossmatching', '2', '0', 2, 'Incompatible'),
    ('Crossmatching', '2', '1', 1, 'Compatible, minor side incompatible');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2020', 'V260001', 'H000101', 'BB030', '2026-12-27 08:40:00', 'D001', 'Y', 'CHG-26-2020', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2021', 'V260003', 'H000103', 'BB030', '2026-12-23 06:50:00', 'D001', 'Y', 'CHG-26-2021', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2022', 'V260004', 'H000104', 'BB031', '2026-12-27 09:10:00', 'D001', 'N', 'CHG-26-2022', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2023', 'V260001', 'H000101', 'BB030', '2026-12-21 13:00:00', 'D001', 'N', 'CHG-26-2023', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10,
                               Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result20,
                               Result21, Result22, Result23, Result24, Result25, Result26, Result27, Result28, Result29,
                               AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished) VALUES
    ('LAB-2021', '1|0', '0|1', 'BBK-26-0412', '10:30:00 AM', '12/23/2026', 'R. Dela Cruz', '12/23/2026', '09:45:15 AM',
     '10:05:00 AM', '12:20:30 PM', '250 mL', 'N. Aquino', 'B', 'Positive', 'B', 'Positive', '36.8', '37.1', '82',
     'Compatible', '88', '120/80', '118/76', 'J. Reyes', '1|1|1', '0|1', 'Packed red blood cells',
     'Transfused without event.', 'Column agglutination', 'S26-2021', '2026-12-23 12:40:00', '2026-12-23 07:05:00',
     '2026-12-23 07:20:00', '2026-12-23 09:30:00'),
    ('LAB-2023', '1', '1|', 'BBK-26-0388', NULL, '', 'not recorded', '13/45/2026', '25:61:00 PM',
     'soon', '', '', '', 'O', 'Positive', '', '', '', '', '', 'Compatible', '', '', '', '', '1', 'x|1', 'Whole blood',
     '', '', 'S26-2023', '2026-12-21 15:00:00', '2026-12-21 13:20:00', NULL, '2026-12-21 14:50:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2021', '', 'E1001', '2026-12-23 07:05:00', '2026-12-23 07:20:00', 'S26-2021', '2026-12-23 12:40:00'),
    ('LAB-2023', '', 'E1001', '2026-12-21 13:20:00', '2026-12-21 13:20:00', 'S26-2023', '2026-12-21 15:00:00');
