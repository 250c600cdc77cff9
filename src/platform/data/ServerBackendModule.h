#pragma once
// The seam to the server backend. The PostgreSQL client library and its chain of libraries stay
// out of a process that works on the embedded database: the server backend is a library of its
// own, libquenmoor_pg.so beside libquenmoor.so, loaded the first time a connection names a
// server. A program may also link it (the server tests, quenmoor-makedb): it is the same library.
#include "platform/data/Backend.h"

#include <QString>
#include <memory>

namespace qm::data {

class ConnectionString;

// What the backend library hands over, through its one C entry point.
struct ServerBackendModule {
    // True when a "Server" value names a database server rather than a folder.
    bool (*namesServer)(const QString& source);
    std::unique_ptr<Backend> (*open)(const ConnectionString& cs);
};

// The name of the entry point: `const ServerBackendModule* qm_server_backend_module()`.
inline constexpr const char* kServerBackendEntry = "qm_server_backend_module";
inline constexpr const char* kServerBackendFile = "libquenmoor_pg.so";

// Loads the library once (beside libquenmoor.so, else by the loader's search); on failure
// returns nullptr and says why in `error`, and tries again at the next call.
const ServerBackendModule* LoadServerBackend(QString* error);

} // namespace qm::data
