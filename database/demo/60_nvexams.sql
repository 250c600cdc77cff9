-- Demo requests for the exam-entry grid windows, one for each layout: two serology tests on one
-- charge (text results, one line each), occult blood (exam 39, the legend with NONE SEEN), serum
-- potassium (numbers with limits and flags), a flow-cytometry panel, a bone-marrow
-- interpretation, blood typing (a layout that stores nothing), a complete blood count with its
-- lines, and a peripheral smear in its pre-formatted layout.
INSERT INTO BUILD_FILE..tbcoLabSection (SectionID, LabSection) VALUES
    ('FLW', 'Flow Cytometry'),
    ('CEL', 'Cellular Pathology');

INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, WithReagent, SupExamID) VALUES
    ('SE002', 'Dengue NS1 Antigen',           '2', '',  'D',   'S02', 'Immunochromatography', NULL, NULL),
    ('SE003', 'Typhoid IgM',                  '2', '',  'D',   'S02', 'Immunochromatography', NULL, NULL),
    ('39',    'Occult Blood',                 '3', '',  'C',   'S04', 'Guaiac',               NULL, NULL),
    ('CH004', 'Serum Potassium',              '9', '',  'A',   'S02', 'Ion-selective electrode', NULL, NULL),
    ('FC001', 'Lymphocyte Panel (CD52)',      'P', '2', 'FLW', 'S01', 'Flow cytometry',       NULL, NULL),
    ('CE001', 'Bone Marrow Interpretation',   '2', '',  'CEL', 'S01', 'Wright-Giemsa stain',  NULL, NULL),
    ('SE004', 'Blood Typing',                 '6', '',  'D',   'S01', 'Tube agglutination',   NULL, NULL),
    ('HE002', 'Peripheral Blood Smear',       '4', '',  'B',   'S01', 'Wright stain',         NULL, NULL);

INSERT INTO BUILD_FILE..tbcoLabExamLine (ExamCode, LineNo, LineCode, LineName, Unit, MinValue, MaxValue, NormalText) VALUES
    ('HE001', 1, 'HGB', 'Hemoglobin',       'g/L',     '120', '160', '120 - 160 g/L'),
    ('HE001', 2, 'HCT', 'Hematocrit',       'L/L',     '0.37', '0.47', '0.37 - 0.47'),
    ('HE001', 3, 'WBC', 'White Blood Cells','x10^9/L', '5',   '10',  '5 - 10 x10^9/L'),
    ('CH004', 1, 'CH004', 'Potassium',      'mmol/L',  '3.5', '5.1', '3.5 - 5.1 mmol/L'),
    ('FC001', 1, 'CD3',  'CD3+ T cells',    '%',       '',    '',    '55 - 83 %'),
    ('FC001', 2, 'CD19', 'CD19+ B cells',   '%',       '',    '',    '6 - 19 %'),
    ('FC001', 3, 'CD52', 'CD52 expression', '',        '',    '',    'Positive');

INSERT INTO BUILD_FILE..tbcoLabExamLayout (ExamCode, ResultColumn, LayoutText) VALUES
    ('HE002', 1, 'RBC Morphology' || char(13) || char(10) || 'WBC Morphology' || char(13) || char(10)
                 || 'Platelet Estimate' || char(13) || char(10)),
    ('HE002', 2, 'Impression' || char(13) || char(10) || 'Recommendation');

INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES
    ('LAB-0601', 'V260003', 'H000103', 'SE002', '2026-12-27 08:00:00', 'D001', 'Y', 'CHG-26-7601', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0602', 'V260003', 'H000103', 'SE003', '2026-12-27 08:00:00', 'D001', 'Y', 'CHG-26-7601', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0603', 'V260003', 'H000103', '39',    '2026-12-27 09:30:00', 'D001', 'N', 'CHG-26-7603', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0604', 'V260001', 'H000101', 'CH004', '2026-12-26 09:00:00', 'D001', 'N', 'CHG-26-7604', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0605', 'V260004', 'H000104', 'FC001', '2026-12-21 07:00:00', 'D001', 'N', 'CHG-26-7605', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0606', 'V260004', 'H000104', 'CE001', '2026-12-21 07:00:00', 'D001', 'N', 'CHG-26-7606', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0607', 'V260001', 'H000101', 'SE004', '2026-12-26 09:00:00', 'D001', 'N', 'CHG-26-7607', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL),
    ('LAB-0608', 'V260003', 'H000103', 'HE002', '2026-12-27 09:30:00', 'D001', 'N', 'CHG-26-7608', '',
     'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);
