-- What every result window's save writes besides its own result: the values some windows add to
-- the logbook row, and the record of each verification.

ALTER TABLE tbLabLogbook ADD COLUMN WindowValue1 TEXT COLLATE CI;
ALTER TABLE tbLabLogbook ADD COLUMN WindowValue2 TEXT COLLATE CI;
ALTER TABLE tbLabLogbook ADD COLUMN WindowValue3 TEXT COLLATE CI;
ALTER TABLE tbLabLogbook ADD COLUMN WindowValue4 TEXT COLLATE CI;

-- One row each time a saved result was verified; a result is verified once it has one.
CREATE TABLE tbLabVerification (
    VerificationID INTEGER PRIMARY KEY,
    RequestNum     TEXT COLLATE CI NOT NULL,
    VerifierID     TEXT COLLATE CI NOT NULL,  -- tbLabMedTech
    VerifiedDate   DATETIME NOT NULL
);
CREATE INDEX ixLabVerificationRequestNum ON tbLabVerification (RequestNum);

-- Who verified a result last, and when, as a report prints it.
CREATE VIEW vwLabResultLastVerification AS
SELECT v.RequestNum,
       isnull(m.MedTech, v.VerifierID) AS Verifier,
       v.VerifiedDate
FROM tbLabVerification v
LEFT JOIN vwLabMedTechName m ON m.EmployeeID = v.VerifierID
WHERE v.VerificationID = (SELECT max(x.VerificationID) FROM tbLabVerification x WHERE x.RequestNum = v.RequestNum);
