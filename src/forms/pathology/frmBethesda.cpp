/*
 * Lets the user choose the layout for a Pap smear and runs the chosen result window modally. The
 * value type goes into the shared request context before that window is created and filled, so its
 * loading can rely on it.
 */
#include "forms/pathology/frmBethesda.h"

#include "ui_frmBethesda.h"

#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/OptionButton.h"

using namespace qm;

namespace {
const com::Registration registration(QStringLiteral("frmBethesda"), [] { return std::make_unique<frmBethesda>(); });
constexpr int kChosenTop = 2700;
} // namespace

frmBethesda::frmBethesda() : forms::Form(nullptr), m_ui(std::make_unique<Ui::frmBethesda>()) { setObjectName(QStringLiteral("frmBethesda")); }

frmBethesda::~frmBethesda() = default;

void frmBethesda::SetupUi()
{
    m_ui->setupUi(this);
    m_ui->optChoice_0->setValue(true);
    m_ui->cmdUse->Click = [this] { cmdUse_Click(); };
}

void frmBethesda::cmdUse_Click()
{
    RequestContext& c = modMain::ctx();
    const bool bethesda = m_ui->optChoice_0->Value();
    c.strValueType = bethesda ? QStringLiteral("P") : QStringLiteral("H");
    std::unique_ptr<QObject> object = com::CreateObject(bethesda ? QStringLiteral("frmPapsmear") : QStringLiteral("frmHistopath"));
    // The cast is unchecked, so both names must be registered for classes derived from Form.
    std::unique_ptr<forms::Form> chosen(static_cast<forms::Form*>(object.release()));
    chosen->setTop(kChosenTop);
    chosen->setLeft(0);
    // The window is filled before it is shown, since ShowModal returns only after it has closed.
    com::CallByName(chosen.get(), "Fill_Results");
    chosen->ShowModal();
    chosen.reset();
    Unload();
}
