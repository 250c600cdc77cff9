// The server backend library's entry point (built into libquenmoor_pg.so, not libquenmoor.so).
#include "platform/data/ServerBackendModule.h"

#include "platform/data/PostgresBackend.h"

namespace {

bool namesServer(const QString& source)
{
    qm::data::PgTarget target;
    return qm::data::parsePgTarget(source, &target);
}

std::unique_ptr<qm::data::Backend> open(const qm::data::ConnectionString& cs)
{
    return qm::data::PostgresBackend::open(cs);
}

const qm::data::ServerBackendModule module{namesServer, open};

} // namespace

extern "C" __attribute__((visibility("default"))) const qm::data::ServerBackendModule* qm_server_backend_module()
{
    return &module;
}
