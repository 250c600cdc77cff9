#include "dialogs/frmMedTech.h"

#include "ui_frmMedTech.h"

#include "dialogs/DialogKeys.h"
#include "dialogs/SharedDialogs.h"
#include "dialogs/frmListMedTech.h"
#include "dialogs/frmSearchPatho.h"
#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Runtime.h"

#include <QStyle>

using namespace qm;
using forms::OptionButton;

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kSelectFromListing = QStringLiteral("You must select MedTech Name from the listing.");
constexpr int kHeightWithPaperSize = 4140;
constexpr int kHeightWithoutPaperSize = 2900;

QString currentRequest() { return rt::Trim(modMain::ctx().strRequestNum); }

// One row of the medical-technologist reads, or false when there is none.
bool readPerson(const QString& procedure, const QString& value, const char* idField, QString& id, QString& name)
{
    auto rs = modMain::cnLab().CallProcedure(procedure, {value});
    const bool found = rs->RecordCount() > 0;
    if (found) {
        id = rt::TextOf(rs->Fields(QString::fromLatin1(idField)));
        name = rt::TextOf(rs->Fields(QStringLiteral("MedTech")));
    }
    rs->Close();
    return found;
}

// "First M. Last, M.D."; a Null last name leaves "First, M.D.".
QString doctorLine(const data::Recordset& rs)
{
    const rt::Variant last = rs.Fields(QStringLiteral("LastName"));
    QString line = rt::TextOf(rs.Fields(QStringLiteral("FirstName")));
    if (!last.isNull()) {
        const QString middle = rt::Trim(rt::TextOf(rs.Fields(QStringLiteral("Middlename"))));
        line += QLatin1Char(' ') + rt::Left(middle, 1) + QStringLiteral(". ") + rt::CStr(last);
    }
    return line + QStringLiteral(", M.D.");
}

} // namespace

frmMedTech::frmMedTech() : ui(std::make_unique<Ui::frmMedTech>())
{
    setObjectName(QStringLiteral("frmMedTech"));
    // Shown at every save: its controls are made once and put back for each showing.
    KeepControlsBetweenShowings();
    // A fixed tool window; its close box records nothing.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void frmMedTech::setShowPaperSizeOption(bool on)
{
    m_showPaperSizeOption = on ? QStringLiteral("True") : QStringLiteral("False");
}

QString frmMedTech::Cancelled() const { return m_cancelled ? QStringLiteral("True") : QStringLiteral("False"); }

void frmMedTech::setVerify(bool on)
{
    m_verify = on;
    m_verifyRequest = on ? currentRequest() : QString();
}

bool frmMedTech::VerifyInForce() const { return m_verify && m_verifyRequest == currentRequest(); }

void frmMedTech::SetupUi()
{
    ui->setupUi(this);
    ui->imgTitle->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(24, 24));
    // The title bar says what the heading says: a window list or a task bar has a name for it.
    setWindowTitle(ui->lblRequestTitle->text());

    ui->cmdMedTech->Click = [this] { Pick_MedTech(); };
    ui->cmdMedtect2->Click = [this] { Pick_Verifier(); };
    ui->cmdPathologist->Click = [this] { Pick_Pathologist(); };
    ui->txtMedTech->KeyPress = OnEnterKeyAscii([this] { Pick_MedTech(); });
    ui->txtVerified->KeyPress = OnEnterKeyAscii([this] { Pick_Verifier(); });
    ui->txtPathologist->KeyPress = OnEnterKeyAscii([this] { Pick_Pathologist(); });
    ui->txtMedTech->Validate = [this](bool& Cancel) {
        Check_NameBox(*ui->txtMedTech, m_medTechID, m_medTechShown, Cancel);
    };
    ui->txtVerified->Validate = [this](bool& Cancel) {
        Check_NameBox(*ui->txtVerified, VerifierID, m_verifierShown, Cancel);
    };

    forms::ControlArray<OptionButton> optPaperSize(*this, QStringLiteral("optPaperSize"));
    optPaperSize.on(&OptionButton::Click, [this](int Index) {
        m_paperSize = Index == 0 ? QStringLiteral("H") : Index == 1 ? QStringLiteral("W") : QStringLiteral("N");
    });

    ui->cmdFinish->Click = [this] { Finish(false); };
    ui->FlatBttn1->Click = [this] { Finish(true); };
}

void frmMedTech::Form_Load()
{
    try {
        StartUp();
    } catch (...) {
        // A start-up that could not read the request shows no half-filled window: the error
        // reaches the caller, and the next showing starts afresh.
        ForceUnload();
        int cancel = 0;
        Form_Unload(cancel);
        throw;
    }
}

QString frmMedTech::ShownName(const QString& name, int minimumLength)
{
    return rt::Len(rt::Trim(name)) < minimumLength ? QString() : name + QStringLiteral(", RMT");
}

void frmMedTech::StartUp()
{
    m_cancelled = false;
    m_kept.reset(); // what an earlier showing kept and nobody wrote is not this request's
    m_medTechID.clear();
    VerifierID.clear();
    if (m_newFormat)
        ui->optPaperSize_2->setVisible(true);

    const QString request = currentRequest();
    const QString employee = modMain::ctx().strEmployeeCode;
    const bool verify = VerifyInForce();
    QString name;

    // The recorded medical technologist; outside verify mode the signed-in employee takes over.
    // A result verified before anybody signed it as performed has nobody recorded: the employee
    // is the default then too, or Finish could only refuse until someone was picked.
    if (readPerson(QStringLiteral("LABORATORY..Lab_GetSelectedMedtech"), request, "MedTechID", m_medTechID, name))
        m_medTechShown = ShownName(name, 3);
    else
        m_medTechShown.clear();
    const bool nobodyRecorded = rt::Trim(m_medTechID).isEmpty();
    if ((!verify || nobodyRecorded) && (nobodyRecorded || rt::Trim(m_medTechID) != employee) &&
        readPerson(QStringLiteral("LABORATORY..Lab_GetSelectedMedtech_New"), employee, "MedTechID", m_medTechID, name))
        m_medTechShown = ShownName(name, 3);
    ui->txtMedTech->setText(m_medTechShown);

    // The recorded verifier; in verify mode the signed-in employee takes over.
    if (readPerson(QStringLiteral("LABORATORY..Lab_GetVerifiedMedtech"), request, "VerifyID", VerifierID, name))
        m_verifierShown = ShownName(name, 2);
    else
        m_verifierShown.clear();
    if (verify && (rt::Trim(VerifierID).isEmpty() || rt::Trim(VerifierID) != employee) &&
        readPerson(QStringLiteral("LABORATORY..Lab_GetVerifiedMedtech_new"), employee, "MedTechID", VerifierID, name))
        m_verifierShown = ShownName(name, 2);
    ui->txtVerified->setText(m_verifierShown);

    Load_DefaultPathologist(request);
    if (!rt::Trim(m_pathologist).isEmpty())
        ui->txtPathologist->setText(m_pathologist);

    if (m_showPaperSizeOption.isEmpty())
        m_showPaperSizeOption = QStringLiteral("False");
    const bool paperSize = rt::CBool(m_showPaperSizeOption);
    const int height = paperSize ? kHeightWithPaperSize : kHeightWithoutPaperSize;
    // The shorter window would still show the frame's heading above its cut-off options.
    ui->fmrPrintOut->setVisible(paperSize);
    setFixedSize(width(), forms::twipsToPixels(height));
}

void frmMedTech::Load_DefaultPathologist(const QString& requestNum)
{
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_GetDefaultPatho"), {requestNum});
    if (rs->RecordCount() > 0)
        ui->txtPathologist->setText(rt::TextOf(rs->Fields(QStringLiteral("SECTIONHEAD"))));
    rs->Close();
}

// The picker's choice is taken only when this showing of it made one: its remembered result
// may be of another request.
void frmMedTech::Pick_MedTech() { Pick_Person(*ui->txtMedTech, m_medTechID, m_medTechShown); }

void frmMedTech::Pick_Verifier() { Pick_Person(*ui->txtVerified, VerifierID, m_verifierShown); }

void frmMedTech::Pick_Person(forms::TextBox& box, QString& id, QString& shown)
{
    frmListMedTech& picker = SharedListMedTech();
    picker.setSearchText(box.Text());
    picker.ShowModal();
    if (!picker.Chosen())
        return;
    shown = picker.MedTech() + QStringLiteral(", RMT");
    id = picker.MedTechID();
    box.setText(shown);
}

void frmMedTech::Pick_Pathologist()
{
    frmSearchPatho& search = SharedSearchPatho();
    search.setIsPathologist(true);
    search.setSearchText(ui->txtPathologist->Text());
    search.ShowModal();
    if (!search.Chosen())
        return;
    auto rs = modMain::cnLab().Execute(QStringLiteral("SELECT * FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"),
                                       {rt::Trim(search.ResultCode())});
    if (rs->RecordCount() > 0)
        ui->txtPathologist->setText(doctorLine(*rs));
    rs->Close();
}

// A name box may only be left naming somebody chosen: at start-up or from the listing. A name
// typed over the chosen one names nobody, since the dialog would record the one it still holds.
void frmMedTech::Check_NameBox(forms::TextBox& box, QString& id, const QString& shown, bool& Cancel)
{
    if (!rt::Trim(id).isEmpty() && box.Text() == shown)
        return;
    forms::MsgBox(kSelectFromListing, forms::vbInformation, kWarning);
    id.clear();
    box.setText(QString());
    Cancel = true;
}

void frmMedTech::Set_PaperSize()
{
    if (ui->optPaperSize_0->Value())
        m_paperSize = QStringLiteral("H");
    else if (ui->optPaperSize_1->Value())
        m_paperSize = QStringLiteral("W");
    else if (ui->optPaperSize_2->Value())
        m_paperSize = QStringLiteral("N");
}

// The verifier (in verify mode) and the medical technologist with the pathologist line, all or
// nothing. On failure the dialog stays open with its values, so the user may try again.
void frmMedTech::Finish(bool cancelled)
{
    Set_PaperSize();
    const QString request = rt::Trim(m_requestNum);
    const QString pathologist = ui->txtPathologist->Text();
    if (m_defer) {
        m_kept = KeptSignatories{request, m_medTechID, VerifierID, pathologist, VerifyInForce()};
        Unload();
        m_cancelled = cancelled;
        return;
    }
    data::Connection& cn = modMain::cnLab();
    bool began = false;
    try {
        cn.BeginTrans(data::Connection::OnFailure::RollBackAll);
        began = true;
        if (VerifyInForce())
            cn.CallProcedure(QStringLiteral("LABORATORY..Lab_UpdateVerified"),
                             {request, m_medTechID, VerifierID, pathologist});
        cn.CallProcedure(QStringLiteral("LABORATORY..Lab_UpdateMedTech"), {request, m_medTechID, pathologist});
        cn.CommitTrans();
    } catch (const rt::RuntimeError& e) {
        if (began && cn.InTransaction())
            cn.RollbackTrans();
        // A commit whose outcome could not be found out may have recorded them: say so.
        const QString text = e.number() == data::errCommitUnknown
                                 ? QStringLiteral("It is not known whether the signatories of request %1 were recorded. "
                                                  "Reopen the request to check.\r\n\r\n%2")
                                 : QStringLiteral("The signatories of request %1 could not be recorded; nothing of them "
                                                  "was saved.\r\n\r\n%2");
        forms::MsgBox(text.arg(request, e.description()), forms::vbCritical, QStringLiteral("Signatories"));
        return;
    }
    Unload();
    m_cancelled = cancelled;
}

void frmMedTech::Record_Signatories()
{
    if (!m_kept)
        return;
    const KeptSignatories k = *m_kept;
    m_kept.reset();
    data::Connection& cn = modMain::cnLab();
    if (k.verify)
        cn.CallProcedure(QStringLiteral("LABORATORY..Lab_UpdateVerified"), {k.request, k.medTechID, k.verifierID, k.pathologist});
    cn.CallProcedure(QStringLiteral("LABORATORY..Lab_UpdateMedTech"), {k.request, k.medTechID, k.pathologist});
}

void frmMedTech::Form_QueryUnload(int&, int UnloadMode)
{
    // Closed without Finish or Cancel: nothing was recorded, so nothing should be printed.
    if (UnloadMode == forms::vbFormControlMenu)
        m_cancelled = true;
}

void frmMedTech::Form_Unload(int&)
{
    // The options of this showing end with it.
    m_verify = false;
    m_defer = false;
    m_verifyRequest.clear();
    m_pathologist.clear();
    m_showPaperSizeOption.clear();
    m_newFormat = false;
}

frmMedTech::~frmMedTech() = default;
