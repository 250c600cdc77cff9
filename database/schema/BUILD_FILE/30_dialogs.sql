-- What the signatories dialog and the doctor search need of the setup: which doctors are
-- pathologists (they sign results), and the pathologist line a section prints by default.

ALTER TABLE tbCoDoctor ADD COLUMN IsPathologist BIT NOT NULL DEFAULT 0;

-- The head of the section, as printed on its reports ('Paolo R. Mendoza, MD, FPSP').
ALTER TABLE tbcoLabSection ADD COLUMN SectionHead TEXT COLLATE CI;
