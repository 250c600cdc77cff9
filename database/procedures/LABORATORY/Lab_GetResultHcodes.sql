-- params: @RequestNum varchar(20)
-- The generic saved result of a request: the key, Result1 to Result31 at positions 1 to 31, then
-- the sample number and moments (read by name). No row when nothing was saved.
SELECT RequestNum AS ResultKey,
       Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10,
       Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result20,
       Result21, Result22, Result23, Result24, Result25, Result26, Result27, Result28, Result29, Result30,
       Result31,
       AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished
FROM tbLabResultHcodes
WHERE RequestNum = @RequestNum;
