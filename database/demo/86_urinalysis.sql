-- The urinalysis reference ranges as the laboratory keeps them: per high-power field, then per
-- microlitre; male and female alike but for the epithelial cells.
INSERT INTO tbLabUrinalysisRefRange (RangeID, RefRange1, RefRange2, RefRange3, RefRange4, RefRange5, RefRange6,
                                     RefRange7, RefRange8, RefRange9, RefRange10, RefRange11, RefRange12,
                                     RefRange13, RefRange14, RefRange15, RefRange16, RefRange17, RefRange18,
                                     RefRange19, RefRange20) VALUES
    (1, '0 - 2', '0 - 2', '0 - 5', '0 - 5', 'None', 'None', '0 - 2', '0 - 5', '0 - 1', '0 - 1',
     '0 - 11', '0 - 11', '0 - 27', '0 - 27', '0 - 26', '0 - 26', '0 - 5', '0 - 9', '0 - 1', '0 - 1');
