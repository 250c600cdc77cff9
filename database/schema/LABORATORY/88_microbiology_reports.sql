-- What the bacteriology reports print: the ticked boxes of a saved report by their captions, and
-- the antibiotics that were given a result, panel rows first, those added by hand after them.
CREATE VIEW vwLabMicrobiologyReport AS
SELECT h.RequestNum, h.Isolate, h.FormType, h.PreSite, h.PreOther1, h.PreOther2, h.PreReport,
       h.FinalSite, h.FinalOther1, h.FinalOther2, h.FinalReport, h.Others,
       CASE h.FormType WHEN '1' THEN 'Staphylococcus/Enterococcus' WHEN '2' THEN 'Streptococcus'
                       ELSE 'Enterics' END AS Family,
       CASE WHEN instr(isnull(h.PreSpecimen, ''), '0') > 0 THEN 'Throat' ELSE '' END AS PS0,
       CASE WHEN instr(isnull(h.PreSpecimen, ''), '1') > 0 THEN 'Urine' ELSE '' END AS PS1,
       CASE WHEN instr(isnull(h.PreSpecimen, ''), '2') > 0 THEN 'Sputum' ELSE '' END AS PS2,
       CASE WHEN instr(isnull(h.PreSpecimen, ''), '3') > 0 THEN 'Blood' ELSE '' END AS PS3,
       CASE WHEN instr(isnull(h.PreSpecimen, ''), '4') > 0 THEN 'Stool' ELSE '' END AS PS4,
       CASE WHEN instr(isnull(h.PreSpecimen, ''), '5') > 0 THEN 'Wound' ELSE '' END AS PS5,
       CASE WHEN instr(isnull(h.PreSpecimen, ''), '6') > 0 THEN 'Others (Specify)' ELSE '' END AS PS6,
       CASE WHEN instr(isnull(h.PreTest, ''), '0') > 0 THEN 'Culture' ELSE '' END AS PT0,
       CASE WHEN instr(isnull(h.PreTest, ''), '1') > 0 THEN 'Sensitivity' ELSE '' END AS PT1,
       CASE WHEN instr(isnull(h.PreTest, ''), '2') > 0 THEN 'Direct Smear' ELSE '' END AS PT2,
       CASE WHEN instr(isnull(h.PreTest, ''), '3') > 0 THEN 'Fungus' ELSE '' END AS PT3,
       CASE WHEN instr(isnull(h.PreTest, ''), '4') > 0 THEN 'TB Smear' ELSE '' END AS PT4,
       CASE WHEN instr(isnull(h.PreTest, ''), '5') > 0 THEN 'TB Culture' ELSE '' END AS PT5,
       CASE WHEN instr(isnull(h.PreTest, ''), '6') > 0 THEN 'Other (Specify)' ELSE '' END AS PT6,
       CASE WHEN instr(isnull(h.FinalSpecimen, ''), '0') > 0 THEN 'Throat' ELSE '' END AS FS0,
       CASE WHEN instr(isnull(h.FinalSpecimen, ''), '1') > 0 THEN 'Urine' ELSE '' END AS FS1,
       CASE WHEN instr(isnull(h.FinalSpecimen, ''), '2') > 0 THEN 'Sputum' ELSE '' END AS FS2,
       CASE WHEN instr(isnull(h.FinalSpecimen, ''), '3') > 0 THEN 'Blood' ELSE '' END AS FS3,
       CASE WHEN instr(isnull(h.FinalSpecimen, ''), '4') > 0 THEN 'Stool' ELSE '' END AS FS4,
       CASE WHEN instr(isnull(h.FinalSpecimen, ''), '5') > 0 THEN 'Wound' ELSE '' END AS FS5,
       CASE WHEN instr(isnull(h.FinalSpecimen, ''), '6') > 0 THEN 'Others (Specify)' ELSE '' END AS FS6,
       CASE WHEN instr(isnull(h.FinalTest, ''), '0') > 0 THEN 'Culture' ELSE '' END AS FT0,
       CASE WHEN instr(isnull(h.FinalTest, ''), '1') > 0 THEN 'Sensitivity' ELSE '' END AS FT1,
       CASE WHEN instr(isnull(h.FinalTest, ''), '2') > 0 THEN 'Direct Smear' ELSE '' END AS FT2,
       CASE WHEN instr(isnull(h.FinalTest, ''), '3') > 0 THEN 'Fungus' ELSE '' END AS FT3,
       CASE WHEN instr(isnull(h.FinalTest, ''), '4') > 0 THEN 'TB Smear' ELSE '' END AS FT4,
       CASE WHEN instr(isnull(h.FinalTest, ''), '5') > 0 THEN 'TB Culture' ELSE '' END AS FT5,
       CASE WHEN instr(isnull(h.FinalTest, ''), '6') > 0 THEN 'Other (Specify)' ELSE '' END AS FT6,
       CASE WHEN instr(h.CultureDigits, '0') > 0 THEN 'Aerobic (Routine)' ELSE '' END AS C0,
       CASE WHEN instr(h.CultureDigits, '1') > 0 THEN 'Throat Swab' ELSE '' END AS C1,
       CASE WHEN instr(h.CultureDigits, '2') > 0 THEN 'Urine' ELSE '' END AS C2,
       CASE WHEN instr(h.CultureDigits, '3') > 0 THEN 'Blood' ELSE '' END AS C3,
       CASE WHEN instr(h.CultureDigits, '4') > 0 THEN 'Anaerobic' ELSE '' END AS C4,
       CASE WHEN instr(h.CultureDigits, '5') > 0 THEN 'CSF' ELSE '' END AS C5,
       CASE WHEN instr(h.CultureDigits, '6') > 0 THEN 'Sputum' ELSE '' END AS C6,
       CASE WHEN instr(h.CultureDigits, '7') > 0 THEN 'Stool' ELSE '' END AS C7,
       CASE WHEN instr(h.CultureDigits, '8') > 0 THEN 'Vaginal Discharge' ELSE '' END AS C8,
       CASE WHEN instr(h.CultureDigits, '9') > 0 THEN 'Wound Discharge' ELSE '' END AS C9,
       CASE WHEN instr(isnull(h.Culture, ''), '10') > 0 THEN 'Others' ELSE '' END AS C10
FROM (SELECT RequestNum, max(Culture) AS Culture, max(Isolate) AS Isolate, max(FormType) AS FormType,
             max(PreSpecimen) AS PreSpecimen, max(PreTest) AS PreTest, max(PreSite) AS PreSite,
             max(PreOther1) AS PreOther1, max(PreOther2) AS PreOther2, max(PreReport) AS PreReport,
             max(FinalSpecimen) AS FinalSpecimen, max(FinalTest) AS FinalTest, max(FinalSite) AS FinalSite,
             max(FinalOther1) AS FinalOther1, max(FinalOther2) AS FinalOther2,
             max(FinalReport) AS FinalReport, max(Others) AS Others,
             -- a culture list ends with "10" when box 10 is ticked; the digits before it name the rest
             CASE WHEN instr(isnull(max(Culture), ''), '10') > 0 THEN substr(max(Culture), 1, len(max(Culture)) - 2)
                  ELSE isnull(max(Culture), '') END AS CultureDigits
      FROM tbLABResultMicrobiology
      GROUP BY RequestNum) AS h;

CREATE VIEW vwLabMicrobiologyResults AS
SELECT r.RequestNum, p.GroupLetter, p.OrganismType, 0 AS Added, p.SortOrder, t.Description AS Antibiotic,
       CASE WHEN isnull(r.ResultS, '') <> '' THEN 'S' WHEN isnull(r.ResultI, '') <> '' THEN 'I' ELSE 'R' END AS Result
FROM tbLABResultMicrobiology r
JOIN tbLab_MicroPanel p ON p.RowKey = r.RowKey
JOIN tbLab_BuildMicroTesting t ON t.Code = p.AntibioticCode
WHERE isnull(r.ResultS, '') <> '' OR isnull(r.ResultI, '') <> '' OR isnull(r.ResultR, '') <> ''
UNION ALL
SELECT r.RequestNum, a.GroupLetter, a.GridNo, 1, 0, a.Description, CASE WHEN isnull(r.ResultS, '') <> '' THEN 'S' WHEN isnull(r.ResultI, '') <> '' THEN 'I' ELSE 'R' END
FROM tbLABResultMicrobiology r
JOIN tbLABResultMicrobiologyAdd a ON a.RequestNum = r.RequestNum AND a.RowKey = r.RowKey
WHERE isnull(r.ResultS, '') <> '' OR isnull(r.ResultI, '') <> '' OR isnull(r.ResultR, '') <> '';
