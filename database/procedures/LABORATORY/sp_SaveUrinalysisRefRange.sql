-- params: @RefRange1 varchar(100), @RefRange2 varchar(100), @RefRange3 varchar(100), @RefRange4 varchar(100), @RefRange5 varchar(100), @RefRange6 varchar(100), @RefRange7 varchar(100), @RefRange8 varchar(100), @RefRange9 varchar(100), @RefRange10 varchar(100), @RefRange11 varchar(100), @RefRange12 varchar(100), @RefRange13 varchar(100), @RefRange14 varchar(100), @RefRange15 varchar(100), @RefRange16 varchar(100), @RefRange17 varchar(100), @RefRange18 varchar(100), @RefRange19 varchar(100), @RefRange20 varchar(100)
-- Keeps the twenty urinalysis reference ranges exactly as typed.
INSERT INTO tbLabUrinalysisRefRange (RangeID, RefRange1, RefRange2, RefRange3, RefRange4, RefRange5, RefRange6, RefRange7, RefRange8, RefRange9, RefRange10, RefRange11, RefRange12, RefRange13, RefRange14, RefRange15, RefRange16, RefRange17, RefRange18, RefRange19, RefRange20)
VALUES (1, @RefRange1, @RefRange2, @RefRange3, @RefRange4, @RefRange5, @RefRange6, @RefRange7, @RefRange8, @RefRange9, @RefRange10, @RefRange11, @RefRange12, @RefRange13, @RefRange14, @RefRange15, @RefRange16, @RefRange17, @RefRange18, @RefRange19, @RefRange20)
ON CONFLICT (RangeID) DO UPDATE SET
    RefRange1 = excluded.RefRange1,
    RefRange2 = excluded.RefRange2,
    RefRange3 = excluded.RefRange3,
    RefRange4 = excluded.RefRange4,
    RefRange5 = excluded.RefRange5,
    RefRange6 = excluded.RefRange6,
    RefRange7 = excluded.RefRange7,
    RefRange8 = excluded.RefRange8,
    RefRange9 = excluded.RefRange9,
    RefRange10 = excluded.RefRange10,
    RefRange11 = excluded.RefRange11,
    RefRange12 = excluded.RefRange12,
    RefRange13 = excluded.RefRange13,
    RefRange14 = excluded.RefRange14,
    RefRange15 = excluded.RefRange15,
    RefRange16 = excluded.RefRange16,
    RefRange17 = excluded.RefRange17,
    RefRange18 = excluded.RefRange18,
    RefRange19 = excluded.RefRange19,
    RefRange20 = excluded.RefRange20;
