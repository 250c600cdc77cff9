-- Demo requests for the immunohistochemistry windows (receptor scores and C-erbB-2), a new and a
-- saved one each, and the anatomic pathologists their pathologist list offers.
UPDATE BUILD_FILE..tbCoDoctor SET SpecializationID = '84' WHERE DoctorID IN ('D002', 'D003', 'D006');

INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('IH001', 'Estrogen / Progesterone Receptor (IHC)', 'H', 'H', 'F', NULL, '', NULL, NULL),
    ('IH002', 'C-erbB-2 (HER-2/neu) (IHC)',             'H', 'H', 'F', NULL, '', NULL, NULL);

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-2400', 'V260001', 'H000101', 'IH001', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-2400', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2401', 'V260003', 'H000103', 'IH001', '2026-12-20 09:00:00', 'D001', 'N', 'CHG-26-2401', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2402', 'V260004', 'H000104', 'IH002', '2026-12-27 08:30:00', 'D001', 'N', 'CHG-26-2402', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-2403', 'V260001', 'H000101', 'IH002', '2026-12-21 10:00:00', 'D001', 'N', 'CHG-26-2403', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);

INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum, EntryDate) VALUES
    ('LAB-2401', '', 'E1001', '2026-12-20 09:30:00', '2026-12-21 15:00:00', 'IH26-0031', '2026-12-21 15:05:00'),
    ('LAB-2403', '', 'E1001', '2026-12-21 10:20:00', '2026-12-22 09:00:00', 'IH26-0035', '2026-12-22 09:05:00');

INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks,
                               AccessionNum, Method, DateFinished, InstrumentID) VALUES
    ('LAB-2401', '2026-12-21 15:00:00', '2026-12-20 09:30:00', '2026-12-21 16:00:00', 0, '', 'IH26-0031', '',
     '2026-12-21 15:00:00', NULL),
    ('LAB-2403', '2026-12-22 09:00:00', '2026-12-21 10:20:00', '2026-12-22 10:00:00', 0, '', 'IH26-0035', '',
     '2026-12-22 09:00:00', NULL);

INSERT INTO tbLabResultImmunohisto (RequestNum, SampleNum, Submitted, Finished, DateReported, LRALogbook, Specimen,
                                    Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9,
                                    Pathologist, SavedDate) VALUES
    ('LAB-2401', 'IH26-0031', '2026-12-20 09:30:00', '2026-12-21 15:00:00', '2026-12-21 16:00:00', '2026-12-21 15:10:00',
     'Breast, left, core biopsy', 'POSITIVE', 'NEGATIVE', '45', 'NO STAINING', '3', '', 'S26-1180 A1',
     'Breast tissue', 'Endometrium', 'Paolo R.  Mendoza, M.D.', '2026-12-21 16:00:00'),
    ('LAB-2403', 'IH26-0035', '2026-12-21 10:20:00', '2026-12-22 09:00:00', '2026-12-22 10:00:00', '2026-12-22 09:10:00',
     'Breast, right, mastectomy', 'POSITIVE', '3+ (Positive)', '', '', '', '', 'S26-1201 B2', 'HER-2 control block',
     '', 'Ken  Nakamura, M.D.', '2026-12-22 10:00:00');
