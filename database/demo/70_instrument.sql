-- Demo instruments: the chemistry analyser and a urine analyser; and the chemistry analyser's
-- results for sample S26-0109 (creatinine clearance: urine and serum creatinine, urine creatinine
-- run twice) and S26-0110 (urine protein).
INSERT INTO tbLabInstrumentName (InstrumentID, InstrumentName, Manufacturer, Model, SectionID, Active, ReagentCode) VALUES
    ('INS01', 'VITROS 250', 'Orvane Diagnostics', '250',  NULL, 1, 'RG002'),
    ('INS02', 'URISCAN 10', 'Talmet Medical',     'U10',  NULL, 1, NULL);

INSERT INTO tbLabVitrosResult (SpecimenID, TestCode, sResult, RunDate) VALUES
    ('S26-0109U', 'Crea', 8800,  '2026-12-27 08:40:00'),
    ('S26-0109U', 'Crea', 8840,  '2026-12-27 09:05:00'),
    ('S26-0109S', 'Crea', 88.4,  '2026-12-27 08:42:00'),
    ('S26-0110U', 'TP',   0.15,  '2026-12-27 08:50:00');
