/*
 * Registers a frameless dialog under its name and builds its widgets in SetupUi, with no event
 * handlers attached here.
 */
#include "dialogs/frmHIV.h"

#include "ui_frmHIV.h"

#include "platform/com/Registry.h"

namespace {
const qm::com::Registration registration(QStringLiteral("frmHIV"), [] { return std::make_unique<frmHIV>(); });
}

frmHIV::frmHIV() : ui(std::make_unique<Ui::frmHIV>())
{
    setObjectName(QStringLiteral("frmHIV"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

frmHIV::~frmHIV() = default;

void frmHIV::SetupUi() { ui->setupUi(this); }
