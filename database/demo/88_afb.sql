-- Demo requests for the AFB smear window. The specimen code picks the grading legend: "0", "3"
-- and "21" grade by oil-immersion fields and offer the specimen number and visual appearance,
-- any other code grades by visual fields. LAB-2450 to LAB-2453 and LAB-2456 are new (codes "3",
-- "0", "21", "4" and none); LAB-2454 ("3") and LAB-2455 ("4", with a specimen number and
-- appearance the window does not show) were saved. The exam consumes one set of staining reagents.
INSERT INTO BUILD_FILE..tbcoLabSpecimen (SpecimenID, Specimen) VALUES
    ('0', 'Sputum, early morning'),
    ('3', 'Sputum'),
    ('21', 'Bronchoalveolar lavage'),
    ('4', 'Pleural fluid');

INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('MB048', 'AFB Smear', 'H', '4', 'E', NULL, 'Ziehl-Neelsen', NULL, NULL);

INSERT INTO BUILD_FILE..tbCoLabReagents (ReagentCode, Reagent) VALUES
    ('RG048', 'Ziehl-Neelsen staining reagents');

INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, Amount, Suppliername) VALUES
    ('IT-ZN-01', 'Carbol fuchsin, 500 mL', 'mL', 0.4, 'Harbour Diagnostics'),
    ('IT-ZN-02', 'Acid alcohol decolouriser, 500 mL', 'mL', 0.2, 'Harbour Diagnostics');

INSERT INTO Inventory..tbInvReagentItem (ExamCode, ReagentCode, LineNo, ItemCode, Quantity) VALUES
    ('MB048', 'RG048', 1, 'IT-ZN-01', 5),
    ('MB048', 'RG048', 2, 'IT-ZN-02', 3);

INSERT INTO BUILD_FILE..tbcoLabExamReagent (LabExamID, LocationID, ReagentQty, ReagentID) VALUES
    ('MB048', 'LAB-MAIN', 1.0, 'RG-ZN-048');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2450', 'V260001', 'H000101', 'MB048', '2026-12-27 08:30:00', 'D001', 'N', 'CHG-26-2450', '',
     'N', 'N', '3', 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2451', 'V260003', 'H000103', 'MB048', '2026-12-27 08:35:00', 'D001', 'N', 'CHG-26-2451', '',
     'N', 'N', '0', 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2452', 'V260004', 'H000104', 'MB048', '2026-12-27 08:40:00', 'D001', 'N', 'CHG-26-2452', '',
     'N', 'N', '21', 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2453', 'V260001', 'H000101', 'MB048', '2026-12-27 08:45:00', 'D001', 'N', 'CHG-26-2453', '',
     'N', 'N', '4', 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2454', 'V260004', 'H000104', 'MB048', '2026-12-22 07:30:00', 'D001', 'N', 'CHG-26-2454', '',
     'N', 'N', '3', 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2455', 'V260001', 'H000101', 'MB048', '2026-12-23 07:30:00', 'D001', 'N', 'CHG-26-2455', '',
     'N', 'N', '4', 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2456', 'V260003', 'H000103', 'MB048', '2026-12-27 08:50:00', 'D001', 'N', 'CHG-26-2456', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result20, AccessionNum, ResultDate,
                               samplesubmitted, lratime, DateFinished) VALUES
    ('LAB-2454', 'Sputum', '2', 'Mucopurulent', '1+', 'Second of three specimens.', 'S26-2454',
     '2026-12-22 11:10:00', '2026-12-22 07:45:00', '2026-12-22 08:00:00', '2026-12-22 11:00:00'),
    ('LAB-2455', 'Pleural fluid', '1', 'Blood-tinged', '0', 'Smear from the centrifuged deposit.', 'S26-2455',
     '2026-12-23 10:40:00', '2026-12-23 07:50:00', '2026-12-23 08:05:00', '2026-12-23 10:30:00');

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, AccessionNum, Method, DateFinished) VALUES
    ('LAB-2454', '2026-12-22 08:00:00', '2026-12-22 07:45:00', '2026-12-22 11:10:00', 0, 'S26-2454', 'Kinyoun cold stain',
     '2026-12-22 11:00:00'),
    ('LAB-2455', '2026-12-23 08:05:00', '2026-12-23 07:50:00', '2026-12-23 10:40:00', 0, 'S26-2455', 'Ziehl-Neelsen',
     '2026-12-23 10:30:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2454', '', 'E1001', '2026-12-22 07:45:00', '2026-12-22 08:00:00', 'S26-2454', '2026-12-22 11:10:00'),
    ('LAB-2455', '', 'E1001', '2026-12-23 07:50:00', '2026-12-23 08:05:00', 'S26-2455', '2026-12-23 10:40:00');
