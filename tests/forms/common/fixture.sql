-- The test window's own result table, a log of the save's statements in the order they ran, and
-- triggers that make one statement of a save fail when tbTestFault names it.
CREATE TABLE tbTestResult (
    ResultID     INTEGER PRIMARY KEY,
    SaveMode     INTEGER NOT NULL,
    RequestNum   TEXT NOT NULL,
    ExamCode     TEXT,
    Result       TEXT,
    AccessionNum TEXT,
    Submitted    TEXT,
    Finished     TEXT
);
CREATE TABLE tbTestLog (Seq INTEGER PRIMARY KEY, What TEXT NOT NULL, RequestNum TEXT);
CREATE TABLE tbTestFault (What TEXT NOT NULL);
INSERT INTO tbTestFault VALUES ('');

CREATE TRIGGER trgTestLogbook AFTER INSERT ON tbLabLogbook
BEGIN INSERT INTO tbTestLog (What, RequestNum) VALUES ('logbook', NEW.RequestNum); END;
CREATE TRIGGER trgTestVerification AFTER INSERT ON tbLabVerification
BEGIN INSERT INTO tbTestLog (What, RequestNum) VALUES ('verification ' || NEW.VerifierID, NEW.RequestNum); END;
CREATE TRIGGER trgTestResult AFTER INSERT ON tbTestResult
BEGIN INSERT INTO tbTestLog (What, RequestNum) VALUES ('result ' || NEW.SaveMode, NEW.RequestNum); END;

CREATE TRIGGER trgFaultLogbook BEFORE INSERT ON tbLabLogbook WHEN (SELECT What FROM tbTestFault) = 'logbook'
BEGIN SELECT raise_error('the logbook refused the row'); END;
CREATE TRIGGER trgFaultVerification BEFORE INSERT ON tbLabVerification WHEN (SELECT What FROM tbTestFault) = 'verification'
BEGIN SELECT raise_error('the verification was refused'); END;
CREATE TRIGGER trgFaultResult BEFORE INSERT ON tbTestResult WHEN (SELECT What FROM tbTestFault) = 'result'
BEGIN SELECT raise_error('the result was refused'); END;

-- The stock card's trigger reads the laboratory's tbTestFault.
CREATE TRIGGER Inventory..trgFaultStockCard BEFORE INSERT ON tbInvStockCard WHEN (SELECT What FROM LABORATORY..tbTestFault) = 'stockcard'
BEGIN SELECT raise_error('the stock card refused the line'); END;

-- A window's one statement that takes the save mode first.
INSERT INTO sys_procedures (name, params, body) VALUES ('Test_SaveOne', '@SaveMode int, @RequestNum varchar(20), @Result varchar(50)',
 'INSERT INTO tbTestResult (SaveMode, RequestNum, Result) VALUES (@SaveMode, @RequestNum, @Result)');

-- A generic result row: the request's moments and sample number, four fields in columns of
-- their own (the two boxes of an array in the other order) and the remarks; the method is sent
-- and kept nowhere.
INSERT INTO sys_procedures (name, params, body) VALUES ('Test_SaveRow', '@SaveMode int, @RequestNum varchar(20), @Submitted datetime, @Finished datetime, @AccessionNum varchar(15), @First varchar(100), @Second varchar(100), @List varchar(100), @Hidden varchar(100), @Method varchar(100), @Remarks varchar(4000)',
 'INSERT INTO tbLabResultHcodes (RequestNum, Result2, Result1, Result7, Result3, Result20, AccessionNum, ResultDate, samplesubmitted, lratime, DateFinished)
  VALUES (@RequestNum, @First, @Second, @List, @Hidden, @Remarks, @AccessionNum, getdate(), @Submitted, @Finished, @Finished)
  ON CONFLICT (RequestNum) DO UPDATE SET Result2 = excluded.Result2, Result1 = excluded.Result1, Result7 = excluded.Result7,
  Result3 = excluded.Result3, Result20 = excluded.Result20, AccessionNum = excluded.AccessionNum');
