-- Every save of a window fails at its logbook row, new or kept, once tbSaveFault says so.
CREATE TABLE tbSaveFault (Fails INTEGER NOT NULL);
INSERT INTO tbSaveFault VALUES (0);
CREATE TRIGGER trgSaveFaultInsert BEFORE INSERT ON tbLabLogbook WHEN (SELECT Fails FROM tbSaveFault) = 1
BEGIN SELECT raise_error('the logbook refused the row'); END;
CREATE TRIGGER trgSaveFaultUpdate BEFORE UPDATE ON tbLabLogbook WHEN (SELECT Fails FROM tbSaveFault) = 1
BEGIN SELECT raise_error('the logbook refused the row'); END;
