#include "forms/bloodbank/frmCrossmatching.h"

#include "ui_frmCrossmatching.h"

#include "entry/modMain.h"
#include "forms/common/HcodeResultRow.h"
#include "forms/common/PickLists.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/family/combo2002.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using forms::CheckBox;
using forms::DTPicker;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmCrossmatching"),
                                     [] { return std::make_unique<frmCrossmatching>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
const QString kListProcedure = QStringLiteral("Lab_Load_CrossmatchingValues");

// The blood-issue pickers travel as texts of their own: the dates without a time, the times
// on a twelve-hour clock with seconds.
const QString kOwnDate = QStringLiteral("mm/dd/yyyy");
const QString kOwnTime = QStringLiteral("hh:mm:ss AM/PM");

// The blood-issue pickers and the result column each is kept in.
struct OwnPicker {
    const char* name;
    int column;
};
const OwnPicker kOwnPickers[] = {
    {"dtTime", 4}, {"dtDate", 5}, {"dtIssuedDate", 7}, {"dtIssuedTime", 8}, {"dtTimeBegun", 9}, {"dtTimeCompleted", 10},
};
const char* const kHeaderPickers[] = {"dtReportDate", "dtReportTime", "dtSubmitted",    "dtSubmittedTime",
                                      "dtLRADate",    "dtLRATime",    "dtFinishedDate", "dtFinishedTime"};

// A group of check boxes as one text: each box's Value in index order, joined by "|".
QString GroupText(forms::Form& frm, const QString& group)
{
    QStringList parts;
    const forms::ControlArray<CheckBox> boxes(frm, group);
    for (CheckBox* box : boxes.items())
        parts << QString::number(box->Value());
    return parts.join(QLatin1Char('|'));
}

// A saved group text back into its boxes. Only a text with "|" is a group's; a box whose part is
// missing or no whole number a box takes is unticked.
void Show_Group(forms::Form& frm, const QString& group, const QString& text)
{
    if (!text.contains(QLatin1Char('|')))
        return;
    const QStringList parts = text.split(QLatin1Char('|'));
    const forms::ControlArray<CheckBox> boxes(frm, group);
    for (CheckBox* box : boxes.items()) {
        bool whole = false;
        const int value = box->Index() < parts.size() ? parts[box->Index()].trimmed().toInt(&whole) : 0;
        box->setValue(whole && value >= 0 && value <= 2 ? value : 0);
    }
}

} // namespace

frmCrossmatching::frmCrossmatching()
    : ResultForm(QStringLiteral("frmCrossmatching"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::B,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Check},
                  .apostropheFilter = false, // key preview is off here: the filter never ran
                  .enterMovesOn = {{"txtResult"}},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate",
                                   "dtFinishedTime"},
                  .releaseConnSettings = true,
                  .header = {.pairs = kPairs, .shown = false}}),
      m_ui(std::make_unique<Ui::frmCrossmatching>())
{
}

frmCrossmatching::~frmCrossmatching() = default;

void frmCrossmatching::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
}

void frmCrossmatching::Form_Load()
{
    Load_CrossmatchLists();
    const RequestContext& c = modMain::ctx();
    if (c.strValueType == QLatin1String("2") && c.strFormType == QLatin1String("X")) {
        m_ui->fraCrossmatch_0->setVisible(false);
        m_ui->fraCrossmatch_1->setVisible(false);
    }
    m_reagents.Setup_Reagent();
    Apply_StartupRights();
}

void frmCrossmatching::Load_CrossmatchLists()
{
    Bind_PickList(*m_ui->xCbo, kListProcedure, QStringLiteral("1"));
    Bind_PickList(*m_ui->cboCMResults, kListProcedure, QStringLiteral("2"));
}

void frmCrossmatching::Fill_Results()
{
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    txtResult(0).setText(modMain::ctx().strBloodType);
    const std::optional<HcodeResultRow> row = Get_HcodeResultRow(modMain::ctx().strRequestNum);
    if (!row) {
        Disable_VerifyAndPrint();
        // One reading of the server's clock for all fourteen pickers.
        const rt::Date now = PickerMoment();
        for (const char* picker : kHeaderPickers)
            Control<DTPicker>(QLatin1String(picker)).setValue(now);
        for (const OwnPicker& p : kOwnPickers)
            Control<DTPicker>(QLatin1String(p.name)).setValue(now);
        return;
    }
    Show_HcodeHeader(*row, modMain::edLogbook);
    m_ui->txtBBKNum->setText(row->Result(3));
    m_ui->txtBloodIssuedBy->setText(row->Result(6));
    m_ui->txtAmountGiven->setText(row->Result(11));
    m_ui->txtTransfused->setText(row->Result(12));
    m_ui->xCbo->setSelectedText(row->Result(27));
    m_ui->cboCMResults->setSelectedText(row->Result(20));
    m_ui->txtRemarks->setText(row->Result(28));
    Show_Group(*this, QStringLiteral("chkPTransfusion"), row->Result(1));
    Show_Group(*this, QStringLiteral("chkPReaction"), row->Result(2));
    Show_Group(*this, QStringLiteral("chkPhase"), row->Result(25));
    Show_Group(*this, QStringLiteral("chkReaction"), row->Result(26));
    // A blood-issue moment saved empty or unreadable shows the server's, as on a new request.
    for (const OwnPicker& p : kOwnPickers) {
        const rt::Variant saved(row->Result(p.column).trimmed());
        Control<DTPicker>(QLatin1String(p.name)).setValue(rt::IsDate(saved) ? rt::CDate(saved) : PickerMoment());
    }
    for (int k = 0; k <= 6; ++k)
        txtResult(k).setText(row->Result(k + 13));
    for (int k = 7; k <= 9; ++k)
        txtResult(k).setText(row->Result(k + 14));
    txtResult(10).setText(row->Result(24));
    m_ui->TxtMethod->setText(modMain::ctx().strMethod);
    const rt::Date finished = row->DateFinished == rt::Date()
                                  ? PickerMoment()
                                  : modMain::EntryDateValue(modMain::Format_EntryDate(row->DateFinished, row->DateFinished));
    m_ui->dtFinishedDate->setValue(finished);
    m_ui->dtFinishedTime->setValue(finished);
}

bool frmCrossmatching::Save_Entries()
{
    const QString request = modMain::ctx().strRequestNum;
    const modMain::EntryDates d = Keep_ResultHeader(modMain::edSubmitted | modMain::edLogbook | modMain::edFinished);
    const QString sampleNumber = m_ui->txtAccNum->Text();
    const auto own = [](const DTPicker& picker, const QString& pattern) { return rt::Format(picker.Value(), pattern); };
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    return modMain::Run_Save({}, [&](modMain::SaveRun& run) {
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Logbook, sampleNumber), [&](int SaveMode) {
            rt::VariantList values{SaveMode,
                                   request,
                                   d.Submitted,
                                   d.Logbook,
                                   sampleNumber,
                                   GroupText(*this, QStringLiteral("chkPTransfusion")),
                                   GroupText(*this, QStringLiteral("chkPReaction")),
                                   m_ui->txtBBKNum->Text(),
                                   own(*m_ui->dtTime, kOwnTime),
                                   own(*m_ui->dtDate, kOwnDate),
                                   m_ui->txtBloodIssuedBy->Text(),
                                   own(*m_ui->dtIssuedDate, kOwnDate),
                                   own(*m_ui->dtIssuedTime, kOwnTime),
                                   own(*m_ui->dtTimeBegun, kOwnTime),
                                   own(*m_ui->dtTimeCompleted, kOwnTime),
                                   m_ui->txtAmountGiven->Text(),
                                   m_ui->txtTransfused->Text()};
            for (int k = txtResult.LBound(); k <= txtResult.UBound(); ++k)
                values.emplace_back(txtResult(k).Text());
            values.emplace_back(GroupText(*this, QStringLiteral("chkPhase")));
            values.emplace_back(GroupText(*this, QStringLiteral("chkReaction")));
            values.emplace_back(m_ui->cboCMResults->SelectedText());
            values.emplace_back(m_ui->TxtMethod->Text());
            values.emplace_back(txtResult(0).Text());
            values.emplace_back(d.Finished);
            values.emplace_back(m_ui->xCbo->SelectedText());
            values.emplace_back(m_ui->txtRemarks->Text());
            modMain::cnLab().CallProcedure(QStringLiteral("Laboratory..Lab_Save_Crossmatching"), values);
        });
    });
}

void frmCrossmatching::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_Crossmatch.RPT"), {c.strAddress, c.strRequestNum}, {},
                      QStringLiteral("Crossmatching Result"));
}
