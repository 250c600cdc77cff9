#pragma once
// The component's database connection, with the semantics the windows rely on: a connection
// string in the original's form, Open/Close/State, statements with bound values, stored
// procedures called by name with positional values, and one transaction at a time.
//
// Values always travel as bound parameters: statements carry "?" placeholders, procedures take
// their values in the order of their parameters. No value is ever spliced into SQL text.
// Errors are rt::RuntimeError (number rt::errDatabase) whose text names what failed; it never
// contains the password or the connection string.
#include "platform/data/Recordset.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <memory>

namespace qm::data {

class Backend;

// A commit failed and whether it took effect cannot be found out (the disk cannot be read, the
// server cannot be reached again); the request must be opened again to see what was saved.
constexpr int errCommitUnknown = -2147217899;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Setting the string of an open connection fails, as the original data layer refused it.
    void setConnectionString(const QString& connectionString);
    QString ConnectionString() const { return m_connectionString; }

    // Opens with the given string, or the one set before when empty. User and password, when
    // given, take the place of the string's User ID and Password.
    void Open(const QString& connectionString = {}, const QString& user = {},
              const QString& password = {});
    int State() const; // 0 closed, 1 open
    void Close();

    // A statement that may return rows; values bind to its "?" placeholders in order.
    // Statements that return no rows give a closed recordset.
    std::shared_ptr<Recordset> Execute(const QString& sql, const rt::VariantList& params = {});

    // A stored procedure by name ("Lab_X", "LABORATORY..Lab_X", "Inventory.dbo.Drug_Y", any case)
    // with its values in order; returns the last result set it produced (closed when none).
    std::shared_ptr<Recordset> CallProcedure(const QString& name, const rt::VariantList& params = {});

    // How a failure inside a transaction is undone. UndoTheProcedure: a failing procedure undoes its
    // own statements and the caller may go on. RollBackAll: the caller rolls the whole transaction
    // back on any failure (a save), so procedures run without savepoints (two statements fewer a
    // call, two round trips fewer on the server), and after a failure every statement is refused
    // until the rollback.
    enum class OnFailure { UndoTheProcedure, RollBackAll };
    void BeginTrans(OnFailure onFailure = OnFailure::UndoTheProcedure); // error when one is open
    // Error when none is open. A commit whose failure came after it took effect returns as a
    // success; one that did not take effect fails with errDatabase; errCommitUnknown when that
    // cannot be known. The transaction is over afterwards in every case.
    void CommitTrans();
    void RollbackTrans(); // error when none is open
    bool InTransaction() const;

    // While on (the calls nest), the statements that only read share one read transaction
    // outside the caller's transactions, so the embedded file is locked once for them and not
    // for each: it begins at the first read and ends at a statement that writes, at BeginTrans,
    // at a pause and when the last one is turned off. A pause (nesting too) ends it and keeps
    // every read on its own until it is over: no lock may stay held while a user reads a message.
    void ShareReads(bool on);
    void PauseSharedReads(bool on);

    // Frees the pages the embedded engine keeps from earlier reads; later reads read them again.
    void ReleaseCache();

    // The catalog named by the connection string (LABORATORY for the component).
    QString DefaultDatabase() const;

private:
    Backend& backend() const;

    QString m_connectionString;
    std::unique_ptr<Backend> m_backend;
};

} // namespace qm::data
