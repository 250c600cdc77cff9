-- params: @RequestNum varchar(20), @LogbookExtra varchar(50), @EmployeeCode varchar(20), @SampleSubmitted datetime, @LogbookTime datetime, @AccessionNum varchar(30), @WindowValue1 varchar(50) = NULL, @WindowValue2 varchar(50) = NULL, @WindowValue3 varchar(50) = NULL, @WindowValue4 varchar(50) = NULL
-- The logbook row of a request's first save. A second call for the same request (another
-- workstation saving at the same moment) writes nothing.
INSERT INTO tbLabLogbook (RequestNum, LogbookExtra, EmployeeCode, SampleSubmitted, LogbookTime, AccessionNum,
                          WindowValue1, WindowValue2, WindowValue3, WindowValue4, EntryDate)
SELECT @RequestNum, @LogbookExtra, @EmployeeCode, @SampleSubmitted, @LogbookTime, @AccessionNum,
       @WindowValue1, @WindowValue2, @WindowValue3, @WindowValue4, getdate()
WHERE NOT EXISTS (SELECT 1 FROM tbLabLogbook WHERE RequestNum = @RequestNum);
