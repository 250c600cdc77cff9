-- Rows for the sample report: two requests, so a test can see that only the asked one prints.
CREATE TABLE tbSampleRequest (
    RequestNum  TEXT PRIMARY KEY,
    PatientName TEXT NOT NULL,
    Sex         TEXT,
    Age         INTEGER,
    ReleasedOn  TEXT
);
INSERT INTO tbSampleRequest VALUES ('R-1001', 'DELA CRUZ, JUAN', 'M', 42, '2026-03-14 09:05:00');
INSERT INTO tbSampleRequest VALUES ('R-1002', 'SANTOS, MARIA', 'F', 35, '2026-03-15 16:40:00');

CREATE TABLE tbSampleRows (
    RequestNum   TEXT NOT NULL,
    LineNo       INTEGER NOT NULL,
    ExamName     TEXT NOT NULL,
    Result       REAL,
    Unit         TEXT,
    NormalValues TEXT
);
INSERT INTO tbSampleRows VALUES ('R-1001', 2, 'Hematocrit', 0.4166, 'L/L', '0.40 - 0.54');
INSERT INTO tbSampleRows VALUES ('R-1001', 1, 'Hemoglobin', 141, 'g/L', '130 - 180');
INSERT INTO tbSampleRows VALUES ('R-1001', 3, 'Platelet count <auto>', 250.5, 'x10^9/L', '150 - 400');
INSERT INTO tbSampleRows VALUES ('R-1002', 1, 'Fasting blood sugar', 5.2, 'mmol/L', '3.9 - 6.1');
INSERT INTO tbSampleRows VALUES ('R-1002', 2, 'Creatinine', 88, 'umol/L', '53 - 115');

CREATE TABLE tbSampleNotes (
    RequestNum TEXT NOT NULL,
    NoteNo     INTEGER NOT NULL,
    Note       TEXT NOT NULL
);
INSERT INTO tbSampleNotes VALUES ('R-1001', 1, 'Specimen slightly hemolyzed');
INSERT INTO tbSampleNotes VALUES ('R-1001', 2, 'Repeat run confirmed');
INSERT INTO tbSampleNotes VALUES ('R-1002', 1, 'Patient not fasting');

INSERT INTO sys_procedures (name, params, body) VALUES ('Lab_Sample_Notes', '@RequestNum varchar(20)',
    'SELECT NoteNo, Note FROM tbSampleNotes WHERE RequestNum = @RequestNum ORDER BY NoteNo;');
