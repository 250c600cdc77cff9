-- Demo normal values by age group (Creatinine: newborn, child, adult) and by reagent and sex
-- (Fasting Blood Sugar, with its two reagent kits), and the chemistry analyser's results for two
-- samples: S26-0501 run once, S26-0502 with glucose and cholesterol run twice. The lipid profile
-- depends on neither; the analyser gave no LDL value for either sample. Rows of form type P
-- select the adult group.

INSERT INTO BUILD_FILE..tbcoLabNValueFormat (ExamCode, IsAge, IsReagent) VALUES
    ('CH002', 1, 0),
    ('CH001', 0, 1);

INSERT INTO BUILD_FILE..tbcoLabAgeNValue (ExamCode, GroupNo, RangeValue, MinValue, MaxValue, Unit,
                                          CRangeValue, CMinValue, CMaxValue, ConversionUnit, ConversionFactor) VALUES
    ('CH002', 1, '27 - 88',  '27', '88',  'umol/L', '0.3 - 1.0', '0.3', '1.0', 'mg/dL', '88.4'),
    ('CH002', 2, '27 - 62',  '27', '62',  'umol/L', '0.3 - 0.7', '0.3', '0.7', 'mg/dL', '88.4'),
    ('CH002', 3, '53 - 115', '53', '115', 'umol/L', '0.6 - 1.3', '0.6', '1.3', 'mg/dL', '88.4');

INSERT INTO BUILD_FILE..tbcoLabFormTypeCode (FormType, HasAge, AgeCode, HasReagent, ReagentID) VALUES
    ('P', 1, 2, 0, NULL);

INSERT INTO BUILD_FILE..tbcoLabReagentSexNValue (ExamCode, ReagentCode, MaleMinValue, MaleMaxValue, FemaleMinValue,
                                                 FemaleMaxValue, SIUnit) VALUES
    ('CH001', 'RG001', '4.1', '6.1', '3.9', '5.8', 'mmol/L'),
    ('CH001', 'RG002', '4.2', '5.9', '4.0', '5.6', 'mmol/L');

INSERT INTO tbLabVitrosTestCode (TestCode, MachineExam) VALUES
    ('CH001', 'Glu'),
    ('CH002', 'Crea'),
    ('CHOL',  'Chol'),
    ('TRIG',  'Trig'),
    ('HDL',   'HDLC');

INSERT INTO tbLabVitrosResult (SpecimenID, TestCode, sResult, RunDate) VALUES
    ('S26-0501', 'Glu',  5.4,  '2026-12-27 08:30:00'),
    ('S26-0501', 'Crea', 88,   '2026-12-27 08:30:00'),
    ('S26-0501', 'Chol', 5.1,  '2026-12-27 08:30:00'),
    ('S26-0501', 'Trig', 1.45, '2026-12-27 08:30:00'),
    ('S26-0501', 'HDLC', 1.2,  '2026-12-27 08:30:00'),
    ('S26-0502', 'Glu',  7.9,  '2026-12-27 09:10:00'),
    ('S26-0502', 'Glu',  8.1,  '2026-12-27 09:40:00'),
    ('S26-0502', 'Chol', 6.3,  '2026-12-27 09:10:00'),
    ('S26-0502', 'Chol', 6.2,  '2026-12-27 09:40:00');

-- The urine analyser reports the lipid profile with its own cholesterol range and no unit for HDL.
INSERT INTO tbLabInstrumentNValue (InstrumentID, TestCode, sNValue, sMin, sMax, sUnit, CNValue, CMinValue, CMaxValue, CUnit, Factor) VALUES
    ('INS02', 'CHOL', '0 - 5.0', '0', '5.0', 'mmol/L', '0 - 193', '0', '193', 'mg/dL', '0.0259'),
    ('INS02', 'HDL',  '1.0 - 1.6', '1.0', '1.6', NULL, NULL, NULL, NULL, NULL, '0.0259');
