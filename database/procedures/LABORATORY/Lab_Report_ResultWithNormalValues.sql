-- params: @RequestNum varchar(20), @Selection varchar(8000)
-- The saved rows of a numeric result as the report prints them: every row, or only the rows
-- the window marked (their names as the grid shows them, "*" and the leading blanks included,
-- each followed by "|").
SELECT LineNo, ExamName, isnull(sResult, '') AS sResult, isnull(sNValues, '') AS sNValues, isnull(sUnit, '') AS sUnit,
       isnull(CResult, '') AS CResult, isnull(CNValues, '') AS CNValues, isnull(CUnit, '') AS CUnit
FROM tbLabResultNormalValues
WHERE RequestNum = @RequestNum
  AND (isnull(@Selection, '') = ''
       OR instr('|' || @Selection, '|*  ' || ExamName || '|') > 0
       OR instr('|' || @Selection, '|  ' || ExamName || '|') > 0)
ORDER BY LineNo, ExamCode;
