-- Patient_Data: the hospital heading, the patient master and the patient's visits.
-- Texts compare like the server's: without regard to case and to trailing blanks (COLLATE CI).
-- Dates are stored as 'yyyy-MM-dd HH:mm:ss' text under a DATETIME declared type.

CREATE TABLE tbHospitalInfo (
    HospitalID  INTEGER PRIMARY KEY,
    Title       TEXT COLLATE CI,
    Company     TEXT COLLATE CI,
    address1    TEXT COLLATE CI,
    address2    TEXT COLLATE CI,
    TelNo       TEXT COLLATE CI
);

-- One row a patient, keyed by the hospital number.
CREATE TABLE tbMaster (
    HospNum     TEXT COLLATE CI PRIMARY KEY,
    LastName    TEXT COLLATE CI NOT NULL,
    FirstName   TEXT COLLATE CI NOT NULL,
    MiddleName  TEXT COLLATE CI,
    Sex         TEXT COLLATE CI,            -- 'M' or 'F'
    BirthDate   DATETIME,
    CivilStatus TEXT COLLATE CI,
    BloodType   TEXT COLLATE CI
);

-- One row a visit (admission or out-patient visit), keyed by its ID number.
CREATE TABLE tbPatient (
    IDNum       TEXT COLLATE CI PRIMARY KEY,
    HospNum     TEXT COLLATE CI NOT NULL REFERENCES tbMaster (HospNum),
    AdmDate     DATETIME,
    PatientType TEXT COLLATE CI,            -- 'I' in-patient, 'O' out-patient, 'E' emergency
    RoomID      TEXT COLLATE CI,
    Class       TEXT COLLATE CI,
    Ward        TEXT COLLATE CI,
    Age         TEXT COLLATE CI             -- as the admission recorded it, e.g. '45 Y'
);
CREATE INDEX ixPatientHospNum ON tbPatient (HospNum);
