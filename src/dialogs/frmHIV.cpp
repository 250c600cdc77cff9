#include "dialogs/frmHIV.h"

#include "platform/com/Registry.h"

namespace {
const qm::com::Registration registration(QStringLiteral("frmHIV"), [] { return std::make_unique<frmHIV>(); });
}

frmHIV::frmHIV()
{
    setObjectName(QStringLiteral("frmHIV"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}
