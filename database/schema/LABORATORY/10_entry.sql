-- The laboratory's signing staff and who signed each request's result.

-- Medical technologists and other employees who sign results, keyed by employee code.
CREATE TABLE tbLabMedTech (
    EmployeeID  TEXT COLLATE CI PRIMARY KEY,
    LastName    TEXT COLLATE CI NOT NULL,
    FirstName   TEXT COLLATE CI NOT NULL,
    Middlename  TEXT COLLATE CI,
    LicenseNo   TEXT COLLATE CI,              -- the professional licence number
    Active      BIT NOT NULL DEFAULT 1
);

-- One row a request once somebody has signed it: the medical technologist who entered the
-- result, the verifier, and the pathologist line printed on the report. A result without a
-- medical technologist here may still be saved over.
CREATE TABLE tbLabResultSignatory (
    RequestNum   TEXT COLLATE CI PRIMARY KEY,
    MedTechID    TEXT COLLATE CI,             -- tbLabMedTech
    VerifyID     TEXT COLLATE CI,             -- tbLabMedTech
    Pathologist  TEXT COLLATE CI,
    SignedDate   DATETIME,
    VerifiedDate DATETIME
);

-- A signing person's name as the signatories show it: first name, middle initial, last name
-- ("Maria L. Santos"; no stray point without a middle name).
CREATE VIEW vwLabMedTechName AS
SELECT EmployeeID,
       trim(isnull(FirstName, '') || isnull(' ' || substr(nullif(trim(Middlename), ''), 1, 1) || '.', '')
            || ' ' || LastName) AS MedTech,
       isnull(LicenseNo, '')    AS MedTechLicense,
       Active
FROM tbLabMedTech;
