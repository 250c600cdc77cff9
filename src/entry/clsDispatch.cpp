/*
 * Registers the class for creation by name and forwards each lookup unchanged to DispatchWindow,
 * leaving intResult without effect.
 */
#include "entry/clsDispatch.h"

#include "entry/Dispatch.h"
#include "platform/com/Registry.h"

namespace {
const qm::com::Registration registration(QStringLiteral("Quenmoor.clsDispatch"), [] { return std::make_unique<clsDispatch>(); });
}

QString clsDispatch::Result_Window(const QString& FormType, const QString& ValueType, int intResult) const
{
    return DispatchWindow(FormType, ValueType, intResult);
}
