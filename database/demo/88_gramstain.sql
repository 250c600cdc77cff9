-- Demo requests for the gram stain window and, through the exam code "242", its KOH layout: new
-- ones, a gram stain saved once (its hidden texts kept, sent out), a KOH
-- saved with a lower-case send-out mark, a gram stain sent out before any result was saved, and
-- one with no row in tbLabMaster. The gram stain consumes a reagent set of two items.
INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('MB240', 'Gram Stain', 'H', 'K', 'E', NULL, 'Gram staining, oil immersion', NULL, NULL),
    ('242',   'KOH Mount',  'H', 'K', 'E', NULL, '10% potassium hydroxide',      NULL, NULL);

INSERT INTO BUILD_FILE..tbCoLabReagents (ReagentCode, Reagent) VALUES
    ('RG240', 'Gram stain reagent set');

INSERT INTO Inventory..tbInvItem (ItemCode, ItemName, Unit, Amount, Suppliername) VALUES
    ('IT-GRM-01', 'Crystal violet, 250 mL', 'mL', 0.4, 'Harbour Diagnostics'),
    ('IT-GRM-02', 'Safranin O, 250 mL',     'mL', 0.3, 'Harbour Diagnostics');

INSERT INTO Inventory..tbInvReagentItem (ExamCode, ReagentCode, LineNo, ItemCode, Quantity) VALUES
    ('MB240', 'RG240', 1, 'IT-GRM-01', 2),
    ('MB240', 'RG240', 2, 'IT-GRM-02', 2);

INSERT INTO BUILD_FILE..tbcoLabExamReagent (LabExamID, LocationID, ReagentQty, ReagentID) VALUES
    ('MB240', 'LAB-MAIN', 1.0, 'RG-GRM-100');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2410', 'V260001', 'H000101', 'MB240', '2026-12-27 08:10:00', 'D001', 'N', 'CHG-26-2410', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2411', 'V260004', 'H000104', 'MB240', '2026-12-22 10:00:00', 'D001', 'N', 'CHG-26-2411', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2412', 'V260003', 'H000103', '242',   '2026-12-27 09:40:00', 'D001', 'N', 'CHG-26-2412', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2413', 'V260004', 'H000104', '242',   '2026-12-23 13:30:00', 'D001', 'N', 'CHG-26-2413', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2414', 'V260001', 'H000101', 'MB240', '2026-12-27 10:05:00', 'D001', 'Y', 'CHG-26-2414', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2415', 'V260003', 'H000103', 'MB240', '2026-12-27 10:20:00', 'D001', 'N', 'CHG-26-2415', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabMaster (RequestNum, SendOuts) VALUES
    ('LAB-2410', 'N'),
    ('LAB-2411', 'Y'),
    ('LAB-2412', NULL),
    ('LAB-2413', 'y'),
    ('LAB-2414', 'Y');

INSERT INTO tbLabResultGramStain (RequestNum, Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2, Organism, Seen,
                                  AFB, Smear, KOH, Remarks, SavedDate) VALUES
    ('LAB-2411', 'Urethral discharge', 'GRAM NEGATIVE INTRACELLULAR DIPLOCOCCI' || char(13) || char(10) || 'PUS CELLS = MORE THAN 25/lpf',
     '0-2', '>25', 'Few', 'None', 'Rare', 'Seen', 'None seen', 'Adequate', 'Culture to follow.', 'Smear repeated once.',
     '2026-12-22 11:30:00'),
    ('LAB-2413', 'Skin scraping, left foot', 'PRESENCE OF HYPHAE AND YEAST CELLS', NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, '', NULL, '2026-12-23 15:00:00');

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, AccessionNum, Method, DateFinished) VALUES
    ('LAB-2411', '2026-12-22 10:30:00', '2026-12-22 10:20:00', '2026-12-22 11:30:00', 0, 'S26-2411', '', '2026-12-22 11:25:00'),
    ('LAB-2413', '2026-12-23 14:00:00', '2026-12-23 13:45:00', '2026-12-23 15:00:00', 0, 'S26-2413', '', '2026-12-23 14:55:00');

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2411', '', 'E1001', '2026-12-22 10:20:00', '2026-12-22 11:25:00', 'S26-2411', '2026-12-22 11:30:00'),
    ('LAB-2413', '', 'E1001', '2026-12-23 13:45:00', '2026-12-23 14:55:00', 'S26-2413', '2026-12-23 15:00:00');

