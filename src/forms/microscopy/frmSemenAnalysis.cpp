#include "forms/microscopy/frmSemenAnalysis.h"

#include "ui_frmSemenAnalysis.h"

#include "entry/modMain.h"
#include "forms/common/HcodeResultRow.h"
#include "forms/common/PickLists.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "forms/microscopy/SemenFrame.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/family/combo2002.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Conversions.h"

using namespace qm;
using family::combo2002;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmSemenAnalysis"),
                                     [] { return std::make_unique<frmSemenAnalysis>(); });

// The reference boxes beside the findings of the first tab; box k shows list number k + 1.
constexpr int kReferenceBoxes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 19};
// Two lists come back from columns of their own: the third-hour motile list and the agglutination.
constexpr int kThirdHourMotile = 19, kAgglutination = 20;
constexpr int kRemarksColumn = 25;

} // namespace

frmSemenAnalysis::frmSemenAnalysis()
    : ResultForm(QStringLiteral("frmSemenAnalysis"), SemenFrame(DriverVariants::B, {"xCbo", EnterMove::KeyPress})),
      m_ui(std::make_unique<Ui::frmSemenAnalysis>())
{
}

frmSemenAnalysis::~frmSemenAnalysis() = default;

void frmSemenAnalysis::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    m_ui->sstbMain->Click = [this](int) {
        if (m_ui->rtfComments->isVisible())
            m_ui->rtfComments->setFocus();
    };
}

void frmSemenAnalysis::Form_Load()
{
    Load_DefaultValues();
    m_ui->sstbMain->setTab(0);
    Apply_StartupRights();
}

void frmSemenAnalysis::Load_DefaultValues()
{
    Set_PickersToNow(kSemenFramePairs);
    forms::ControlArray<TextBox> txtNValue(*this, QStringLiteral("txtNValue"));
    for (int k : kReferenceBoxes) {
        auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_Load_SemenValues"),
                                                 {QStringLiteral("1"), QString::number(k + 1), QString()});
        if (!rs->EOF_())
            txtNValue(k).setText(rt::TextOf(rs->Fields(QStringLiteral("ResultValue"))));
        rs->Close();
    }
    Bind_PickLists(*this, QStringLiteral("Lab_Load_SemenResulResultValues"), {.array = "xCbo"});
}

void frmSemenAnalysis::Fill_Results()
{
    const std::optional<HcodeResultRow> row = Get_HcodeResultRow(modMain::ctx().strRequestNum);
    if (!row) {
        Disable_VerifyAndPrint();
        return;
    }
    forms::ControlArray<combo2002> xCbo(*this, QStringLiteral("xCbo"));
    for (int k = 0; k < kLists; ++k)
        xCbo(k).setSelectedText(row->Result(k + 1));
    xCbo(kThirdHourMotile).setSelectedText(row->Result(21));
    xCbo(kAgglutination).setSelectedText(row->Result(20));
    m_ui->rtfComments->setText(row->Result(kRemarksColumn));
    Show_HcodeHeader(*row, modMain::edLogbook);
    // The method and the finished moment are the request's, not the saved row's.
    Show_RequestMethodAndFinished();
}

bool frmSemenAnalysis::Save_Entries()
{
    const QString request = modMain::ctx().strRequestNum;
    const modMain::EntryDates d = Keep_ResultHeader(modMain::edSubmitted | modMain::edLogbook | modMain::edFinished);
    const QString sampleNumber = m_ui->txtAccNum->Text();
    forms::ControlArray<combo2002> xCbo(*this, QStringLiteral("xCbo"));
    rt::VariantList values{0, request, d.Submitted, d.Logbook, sampleNumber};
    for (int k = 0; k < kLists; ++k)
        values.emplace_back(xCbo(k).SelectedText());
    values.emplace_back(m_ui->rtfComments->Text());
    values.emplace_back(m_ui->TxtMethod->Text());
    values.emplace_back(d.Finished);
    // The verifier is recorded by the signatories dialog alone.
    return modMain::Run_Save({}, [&](modMain::SaveRun& run) {
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, sampleNumber), [&](int SaveMode) {
            values[0] = SaveMode;
            modMain::cnLab().CallProcedure(QStringLiteral("Laboratory..Lab_Save_SemenAnalysis"), values);
        });
    });
}

void frmSemenAnalysis::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    const QString file = c.strExamCode == QLatin1String("756") ? QStringLiteral("\\LabPrint_SemenAnalysis_revised.RPT")
                                                               : QStringLiteral("\\LabPrint_SemenAnalysis.RPT");
    Show_WindowReport(file, {c.strAddress, c.strRequestNum}, {}, QString());
}
