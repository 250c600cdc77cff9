-- params:
-- The urinalysis reference ranges; no row while none were ever saved.
SELECT RefRange1, RefRange2, RefRange3, RefRange4, RefRange5, RefRange6, RefRange7, RefRange8, RefRange9, RefRange10, RefRange11, RefRange12, RefRange13, RefRange14, RefRange15, RefRange16, RefRange17, RefRange18, RefRange19, RefRange20
FROM tbLabUrinalysisRefRange
WHERE RangeID = 1;
