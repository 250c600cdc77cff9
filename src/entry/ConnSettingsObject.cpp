/*
 * Registers a factory at static initialisation, so each creation by ProgID gives a new object.
 */
#include "entry/ConnSettingsObject.h"

#include "platform/com/Registry.h"

namespace {
const qm::com::Registration registration(QStringLiteral("Quenmoor.ConnSettings"),
                                         [] { return std::make_unique<ConnSettingsObject>(); });
}
