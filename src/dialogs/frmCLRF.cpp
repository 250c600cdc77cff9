/*
 * Registers a frameless dialog by name and links two of its buttons to the verify mark on the
 * shared signatories dialog.
 */
#include "dialogs/frmCLRF.h"

#include "ui_frmCLRF.h"

#include "dialogs/SharedDialogs.h"
#include "dialogs/frmMedTech.h"
#include "platform/com/Registry.h"

namespace {
const qm::com::Registration registration(QStringLiteral("frmCLRF"), [] { return std::make_unique<frmCLRF>(); });
}

frmCLRF::frmCLRF() : ui(std::make_unique<Ui::frmCLRF>())
{
    setObjectName(QStringLiteral("frmCLRF"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void frmCLRF::SetupUi()
{
    ui->setupUi(this);
    ui->cmdVerify->Click = [this] { Mark_Verify(); };
    ui->cmdPrint->Click = [this] { Mark_Verify(); };
}

void frmCLRF::Mark_Verify()
{
    SharedMedTech().setVerify(true);
    m_markedVerify = true;
}

void frmCLRF::Form_Unload(int&)
{
    // Only a mark set from this window is taken back; one set elsewhere stays if neither button
    // was clicked.
    if (m_markedVerify)
        SharedMedTech().setVerify(false);
    m_markedVerify = false;
}

frmCLRF::~frmCLRF() = default;
