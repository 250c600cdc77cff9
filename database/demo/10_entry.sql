-- Demo signing staff, and LAB-0001 signed by its medical technologist (its result is saved:
-- a plain save is then no longer offered for it).

INSERT INTO tbLabMedTech (EmployeeID, LastName, FirstName, Middlename, LicenseNo, Active) VALUES
    ('E1001', 'Santos',  'Maria',  'Luz',  'RMT-0041872', 1),
    ('E1002', 'Bakker',  'Joris',  NULL,   'RMT-0039915', 1),
    ('E1003', 'Osei',    'Ama',    'Efua', 'RMT-0050233', 1);

INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, SignedDate, VerifiedDate) VALUES
    ('LAB-0001', 'E1001', NULL, 'Paolo R. Mendoza, MD, FPSP', '2026-12-26 11:45:00', NULL);
