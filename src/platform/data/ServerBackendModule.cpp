/*
 * Finds the backend library's entry point on demand and keeps the module it returns.
 */
#include "platform/data/ServerBackendModule.h"

#include "platform/modules/Modules.h"

namespace qm::data {

const ServerBackendModule* LoadServerBackend(QString* error)
{
    static const ServerBackendModule* loaded = nullptr;
    // After a successful load, calls return here and leave `error` untouched.
    if (loaded)
        return loaded;
    using Entry = const ServerBackendModule* (*)();
    if (auto entry = reinterpret_cast<Entry>(modules::LoadModuleEntry(kServerBackendFile, kServerBackendEntry, error)))
        loaded = entry();
    return loaded;
}

} // namespace qm::data
