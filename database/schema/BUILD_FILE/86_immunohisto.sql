-- The doctors' specialization codes; the immunohistochemistry windows list those of '84'
-- (anatomic pathology) as the report's pathologists.
ALTER TABLE tbCoDoctor ADD COLUMN SpecializationID TEXT COLLATE CI;
