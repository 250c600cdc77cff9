-- Demo signing staff beyond the first three, the pathologists among the doctors, the heads of
-- the sections, and LAB-0008 signed and verified.

INSERT INTO tbLabMedTech (EmployeeID, LastName, FirstName, Middlename, LicenseNo, Active) VALUES
    ('E1004', 'O''Brien',   'Siobhan', 'Marie',    'RMT-0061207', 1),
    ('E1005', 'Ng',         'Wei',     NULL,       'RMT-0058841', 1),
    ('E1006', 'Dela Cruz',  'Ramon',   'Bautista', 'RMT-0047310', 1),
    ('E1007', 'Ferreira',   'Lucia',   NULL,       'RMT-0032266', 0);   -- left the laboratory

INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, Middlename, Title, Specialty) VALUES
    ('D005', 'O''Neill',  'Fiona',  'Claire', 'MD, FPSP', 'Pathology'),
    ('D006', 'Castillo',  'Rafael', '',       'MD, FPSP', 'Pathology'),
    ('D007', 'Haddad',    'Samir',  'K',      'MD',       'Pediatrics');

UPDATE BUILD_FILE..tbCoDoctor SET IsPathologist = 1 WHERE DoctorID IN ('D002', 'D003', 'D005', 'D006');

UPDATE BUILD_FILE..tbcoLabSection SET SectionHead = 'Paolo R. Mendoza, MD, FPSP' WHERE SectionID IN ('A', 'D');
UPDATE BUILD_FILE..tbcoLabSection SET SectionHead = 'Fiona C. O''Neill, MD, FPSP' WHERE SectionID IN ('B', 'C');
UPDATE BUILD_FILE..tbcoLabSection SET SectionHead = 'Ken Nakamura, MD' WHERE SectionID = 'F';

INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, SignedDate, VerifiedDate) VALUES
    ('LAB-0008', 'E1002', 'E1003', 'Paolo R. Mendoza, MD, FPSP', '2026-12-21 10:05:00', '2026-12-21 13:40:00');
