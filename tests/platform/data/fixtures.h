#pragma once
// Test fixtures: small tables and procedures beside the real schema, loaded by the builder.
#include "DataFixture.h"

#include <QString>

namespace qm::data::test {

// tbTestValues in LABORATORY and tbTestStock in Inventory, a counter, and procedures that write
// them; Inventory rejects a negative quantity through a trigger, as a failing statement.
inline QString valuesFixture(Engine engine = Engine::Sqlite)
{
    // The column's type as the engine names it.
    const QString typeOf = engine == Engine::Sqlite ? QStringLiteral("typeof(Qty)") : QStringLiteral("pg_typeof(Qty)::text");
    return QStringLiteral(R"sql(
CREATE TABLE tbTestValues (Name TEXT COLLATE CI, Qty INTEGER, Taken DATETIME, Price FLOAT, Done BIT, Note TEXT COLLATE CI);
CREATE TABLE Inventory..tbTestStock (Name TEXT COLLATE CI, Qty INTEGER);
CREATE TABLE tbTestCounter (Value INTEGER NOT NULL);
INSERT INTO tbTestCounter VALUES (0);
CREATE TRIGGER Inventory..trgTestStockNotNegative BEFORE INSERT ON tbTestStock
WHEN NEW.Qty < 0 BEGIN SELECT raise_error('Stock cannot go below zero'); END;
INSERT INTO sys_procedures (name, params, body) VALUES ('Test_SaveValues',
 '@Name varchar(20), @Qty int, @Taken datetime, @Price decimal(10,2) = 1.5, @Done bit = 0, @Note varchar(50) = NULL',
 'INSERT INTO tbTestValues (Name, Qty, Taken, Price, Done, Note) VALUES (@Name, @Qty, @Taken, @Price, @Done, @Note);
  INSERT INTO Inventory..tbTestStock (Name, Qty) VALUES (@name, @QTY);
  SELECT Name, Qty, Taken, Price, Done, Note, %1 AS QtyType FROM tbTestValues WHERE Name = @Name;');

INSERT INTO Inventory..sys_procedures (name, params, body) VALUES ('Test_StockOf', '@Name varchar(20)',
 'SELECT sum(Qty) AS Total FROM tbTestStock WHERE Name = @Name');

INSERT INTO sys_procedures (name, params, body) VALUES ('Test_NoResult', '', 'UPDATE tbTestCounter SET Value = Value');

INSERT INTO sys_procedures (name, params, body) VALUES ('Test_FailAfterWrite', '@Name varchar(20)',
 'INSERT INTO tbTestValues (Name, Qty) VALUES (@Name, 1);
  INSERT INTO Inventory..tbTestStock (Name, Qty) VALUES (@Name, 1);
  SELECT raise_error(''Reagent posting failed for '' || @Name);');

INSERT INTO sys_procedures (name, params, body) VALUES ('Test_Semicolons', '@Name varchar(20)',
 'INSERT INTO tbTestValues (Name, Note) VALUES (@Name, ''a;b; c'');
  SELECT Note FROM tbTestValues WHERE Name = @Name;');
)sql").arg(typeOf);
}

} // namespace qm::data::test
