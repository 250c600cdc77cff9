-- params: @RequestNum varchar(20)
-- The saved rows of a numeric result, in the order they were saved; no row when nothing was
-- saved yet. Texts are never Null.
SELECT ExamCode,
       ExamName,
       isnull(sResult, '')  AS sResult,
       isnull(sNValues, '') AS sNValues,
       isnull(sMin, '')     AS sMin,
       isnull(sMax, '')     AS sMax,
       isnull(sUnit, '')    AS sUnit,
       isnull(CResult, '')  AS CResult,
       isnull(CNValues, '') AS CNValues,
       isnull(CMinValue, '') AS CMin,
       isnull(CMaxValue, '') AS CMax,
       isnull(CUnit, '')    AS CUnit,
       isnull(Factor, '')   AS Factor,
       isnull(FormType, '') AS FormType,
       RequestNum
FROM tbLabResultNormalValues
WHERE RequestNum = @RequestNum
ORDER BY LineNo, ExamCode;
