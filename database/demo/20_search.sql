-- Demo rows of the lists the exam search component picks from.

INSERT INTO BUILD_FILE..tbCoCompany (CompanyID, Company) VALUES
    ('C001', 'Harbour Health Cooperative'),
    ('C002', 'Northern District Employees'' Fund'),
    ('C003', 'Quenmoor Shipping Ltd.');

INSERT INTO BUILD_FILE..tbCoLabDescription (DescriptionID, Description) VALUES
    ('DS01', 'Specimen hemolyzed'),
    ('DS02', 'Specimen lipemic'),
    ('DS03', 'Insufficient quantity'),
    ('DS04', 'Repeat run confirmed');

INSERT INTO BUILD_FILE..tbCoLabReagents (ReagentCode, Reagent) VALUES
    ('RG001', 'Glucose oxidase kit'),
    ('RG002', 'Hexokinase kit'),
    ('RG003', 'Cholesterol CHOD-PAP kit');

INSERT INTO BUILD_FILE..tbCoLabReagentNValue (LabExamID, ReagentCode, NormalValue, MinValue, MaxValue, Unit,
                                              CNormalValue, CMinValue, CMaxValue, CUnit, Factor, FormType) VALUES
    ('CH001', 'RG001', '3.9 - 6.1', '3.9', '6.1', 'mmol/L', '70 - 110', '70', '110', 'mg/dL', '0.0555', 'P'),
    ('CH001', 'RG002', '4.1 - 5.9', '4.1', '5.9', 'mmol/L', '74 - 106', '74', '106', 'mg/dL', '0.0555', 'P'),
    ('CH003', 'RG003', '0 - 5.2',   '0',   '5.2', 'mmol/L', '0 - 200',  '0',  '200', 'mg/dL', '0.0259', 'P');

INSERT INTO BUILD_FILE..tbCoLabAgeGroup (LabExamID, AgeCode, Age) VALUES
    ('CH002', 1, 'Newborn'),
    ('CH002', 2, 'Child (1 - 12 years)'),
    ('CH002', 3, 'Adult');

INSERT INTO BUILD_FILE..tbCoLabCode (code, Description) VALUES
    ('NEG', 'Negative'),
    ('POS', 'Positive'),
    ('IND', 'Indeterminate');

INSERT INTO BUILD_FILE..tbCoLabInterpretation (InterpretationID, LabExamID, Interpretation) VALUES
    (1, 'SE001', 'Non-reactive'),
    (2, 'SE001', 'Reactive'),
    (3, 'SE001', 'Reactive; confirm with the patient''s second sample'),
    (4, 'HP001', 'Benign tissue, no atypia seen'),
    (5, 'HP001', 'Malignant cells in 100% of the fields examined'),
    (6, 'HP001', 'Chronic inflammation'),
    (7, 'MB001', 'No growth after 48 hours');
