#pragma once
// The seam between Connection and a database engine. Connection checks the state rules
// (open/closed, one transaction at a time) and chooses the backend; a backend runs statements
// and procedures and reports failures as rt::RuntimeError (errDatabase) whose text names what
// failed and never holds a password or connection string. The embedded SQLite folder is one
// backend, the laboratory's PostgreSQL server the other.
#include "platform/data/Recordset.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <memory>

namespace qm::data {

class Backend {
public:
    virtual ~Backend() = default;

    virtual std::shared_ptr<Recordset> execute(const QString& sql, const rt::VariantList& params) = 0;
    virtual std::shared_ptr<Recordset> callProcedure(const QString& name, const rt::VariantList& params) = 0;

    // `wholeOrNothing`: the caller rolls the whole transaction back on any failure, so procedures
    // run without savepoints of their own, and after a failure the transaction takes nothing more.
    virtual void beginTransaction(bool wholeOrNothing = false) = 0;
    virtual void commitTransaction() = 0;
    virtual void rollbackTransaction() = 0;
    virtual bool inTransaction() const = 0;

    // Reads sharing one read transaction (see Connection::ShareReads). An engine whose reads
    // take no lock of their own needs none of it.
    virtual void shareReads(bool) {}
    virtual void pauseSharedReads(bool) {}

    // Frees what the engine keeps in memory only to answer later reads faster.
    virtual void releaseCache() {}
};

} // namespace qm::data
