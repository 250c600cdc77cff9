-- The laboratory's antibiotics; Status 'A' are those offered for a new culture and sensitivity.
CREATE TABLE tbCoAntibiotic (
    Code        TEXT COLLATE CI PRIMARY KEY,
    Description TEXT COLLATE CI NOT NULL,
    Status      TEXT COLLATE CI
);
