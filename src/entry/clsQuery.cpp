/*
 * Registers a factory that makes a new clsQuery for each request.
 */
#include "entry/clsQuery.h"

#include "platform/com/Registry.h"

namespace {
const qm::com::Registration registration(QStringLiteral("Quenmoor.clsQuery"), [] { return std::make_unique<clsQuery>(); });
}
