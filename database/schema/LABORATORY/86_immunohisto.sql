-- The immunohistochemistry result of a request (receptor scores, C-erbB-2 score): one row a
-- request, written over on every save. Result1 to Result9 mean what the window that saved them
-- says; the completed moment is kept in the saved-result header, not here.
CREATE TABLE tbLabResultImmunohisto (
    RequestNum   TEXT COLLATE CI PRIMARY KEY,
    SampleNum    TEXT COLLATE CI,
    Submitted    DATETIME,
    Finished     DATETIME,
    DateReported DATETIME,
    LRALogbook   DATETIME,
    Specimen     TEXT,
    Result1      TEXT,
    Result2      TEXT,
    Result3      TEXT,
    Result4      TEXT,
    Result5      TEXT,
    Result6      TEXT,
    Result7      TEXT,
    Result8      TEXT,
    Result9      TEXT,
    Pathologist  TEXT,
    SavedDate    DATETIME
);

-- The receptor scores the estrogen and progesterone window works out and does not store, one row
-- a receptor: the extent score from the percentage (or "NO STAINING"), the intensity word, and
-- the total of the two scores (empty while both are).
CREATE VIEW vwLabReceptorScores AS
SELECT RequestNum, LineNo, Antibody, StainedPercent AS Extent, ExtentScore, IntensityScore,
       CASE IntensityScore WHEN '1' THEN 'WEAK' WHEN '2' THEN 'MODERATE' WHEN '3' THEN 'STRONG' ELSE '' END AS Intensity,
       CASE WHEN ExtentScore = '' AND IntensityScore = '' THEN ''
            ELSE CAST((CASE WHEN length(ExtentScore) = 1 AND only_chars(ExtentScore, '0123456789') = 1
                            THEN CAST(ExtentScore AS INTEGER) ELSE 0 END)
                      + (CASE WHEN length(IntensityScore) = 1 AND only_chars(IntensityScore, '0123456789') = 1
                              THEN CAST(IntensityScore AS INTEGER) ELSE 0 END) AS TEXT) END AS TotalScore
FROM (SELECT RequestNum, LineNo, Antibody, StainedPercent, IntensityScore,
             CASE WHEN upper(StainedPercent) = 'NO STAINING' THEN '0'
                  WHEN PercentValue IS NULL THEN ''
                  WHEN PercentValue < 1 THEN '1'
                  WHEN PercentValue <= 10 THEN '2'
                  WHEN PercentValue >= 11 AND PercentValue <= 33 THEN '3'
                  WHEN PercentValue >= 34 AND PercentValue <= 66 THEN '4'
                  WHEN PercentValue >= 67 AND PercentValue <= 100 THEN '5'
                  ELSE '' END AS ExtentScore
      FROM (SELECT RequestNum, LineNo, Antibody, StainedPercent, IntensityScore,
                   CASE WHEN StainedPercent <> '' AND StainedPercent <> '.'
                             AND only_chars(StainedPercent, '0123456789.') = 1
                             AND length(StainedPercent) - length(replace(StainedPercent, '.', '')) <= 1
                        THEN CAST(StainedPercent AS FLOAT) END AS PercentValue
            FROM (SELECT RequestNum, 1 AS LineNo, 'Estrogen ID5' AS Antibody, trim(coalesce(Result3, '')) AS StainedPercent,
                         trim(coalesce(Result5, '')) AS IntensityScore
                  FROM tbLabResultImmunohisto
                  UNION ALL
                  SELECT RequestNum, 2, 'Progesterone 2C5', trim(coalesce(Result4, '')), trim(coalesce(Result6, ''))
                  FROM tbLabResultImmunohisto) AS stored) AS parsed) AS scored;
