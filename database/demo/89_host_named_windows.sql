-- The demo requests of the windows that no format code opens: the demo list opens them in their
-- window by name, as a host that knows them would.
INSERT INTO tbHostDemoRequest (RequestNum, ResultIndex, ExamID, WindowName) VALUES
    ('LAB-2120', NULL, NULL, 'frmSpermCount'),
    ('LAB-2121', NULL, NULL, 'frmSpermCount'),
    ('LAB-2400', NULL, NULL, 'frmERAPRA'),
    ('LAB-2401', NULL, NULL, 'frmERAPRA'),
    ('LAB-2402', NULL, NULL, 'frmCerb'),
    ('LAB-2403', NULL, NULL, 'frmCerb'),
    ('LAB-2501', NULL, NULL, 'frmMicrobiology'),
    ('LAB-2502', NULL, NULL, 'frmMicrobiology'),
    ('LAB-2503', NULL, NULL, 'frmMicrobiology'),
    ('LAB-2510', NULL, NULL, 'frmMicrobiology'),
    ('LAB-2511', NULL, NULL, 'frmMicrobiology'),
    ('LAB-2512', NULL, NULL, 'frmMicrobiology');
