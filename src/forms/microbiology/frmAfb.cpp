/*
 * Records the result of an AFB examination as one generic result row: the graded boxes, remarks,
 * method and dates, with the reagents used. GenericRowForm receives the row's description, kRow,
 * and this class adds what is particular to the window. Form_Load picks the legend and the visible
 * boxes from the specimen, and Show_WithoutRow and Show_SavedRow fill what depends on whether a
 * result exists. Save_Entries hands the saving to Save_Row and hooks in the edit record and the
 * reagent usage.
 */
#include "forms/microbiology/frmAfb.h"

#include "ui_frmAfb.h"

#include "entry/modMain.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

#include <QTimer>

using namespace qm;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmAfb"), [] { return std::make_unique<frmAfb>(); });

// The header works with four pairs, but kRow keeps only the three in kSavedPairs: the reported
// pair is left out there.
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kSavedPairs = modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
// The remarks box is tied to this result column by number, so changing it would separate the
// window from remarks already saved.
constexpr int kRemarksColumn = 20;

// The grades, remarks and the method.
const GenericRow kRow{.procedure = QStringLiteral("LABORATORY..Lab_Save_AFB"),
                      .values = row::Values({row::Opening(row::Logbook), row::Elements("txtResult", 0, frmAfb::kBoxes, 1),
                                             row::Field("rtfComments", kRemarksColumn), row::Field("TxtMethod"),
                                             row::Finished}),
                      .kept = kSavedPairs,
                      .logbookMoment = modMain::edLogbook,
                      .savedHeaderFirst = true,
                      .disableWithoutRow = false,
                      .pickersNowWithoutRow = true};

} // namespace

frmAfb::frmAfb()
    : GenericRowForm(QStringLiteral("frmAfb"),
                     {.family = ButtonFamily::Second,
                      .variant = DriverVariants::A,
                      .sampleNumber = {.box = "txtAccNum",
                                       .message = kSampleNumberMessage,
                                       .nextPicker = "dtSubmitted",
                                       .enter = SampleEnter::Check},
                      .enterMovesOn = {{"txtResult"}},
                      .pickersEnter = PickerEnter::Listed,
                      .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime", "dtFinishedDate"},
                      .releaseConnSettings = true,
                      .header = {.pairs = kPairs, .shown = false},
                      .rights = {.setButtons = false, .checkRights = false}},
                     kRow),
      m_ui(std::make_unique<Ui::frmAfb>())
{
}

frmAfb::~frmAfb() = default;

// The codes are compared as exact text, so "3" matches and "03" does not. Form_Load uses the
// answer to choose the legend and the extra result rows.
bool frmAfb::GradesByOilImmersion(const QString& SpecimenID)
{
    return SpecimenID == QLatin1String("0") || SpecimenID == QLatin1String("3") || SpecimenID == QLatin1String("21");
}

void frmAfb::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    setWindowFlag(Qt::FramelessWindowHint);
    m_ui->cboReagent->Click = [this] { m_reagents.Get_ReagentCode(); };
    // Enter in a filled sample number goes on past the submitted date, to its time: the Tab
    // follows the check's move. An empty one stays after the one message.
    TextBox& acc = *m_ui->txtAccNum;
    // The handler already on the box is copied into check while the lambda is built, before the
    // assignment replaces it. Reading acc.KeyDown inside the lambda instead would make it call
    // itself. Setup that installs a handler on this box has to run before this point.
    acc.KeyDown = [this, &acc, check = acc.KeyDown](int& KeyCode, int Shift) {
        // Noted before check runs, because check gets KeyCode by reference and may change it.
        const bool enter = KeyCode == forms::vbKeyReturn;
        if (check)
            check(KeyCode, Shift);
        // A number of spaces alone counts as empty. The zero timer sends the Tab only after the
        // current key event has been handled, so it starts from where the check left the focus.
        if (enter && !rt::Trim(acc.Text()).isEmpty())
            QTimer::singleShot(0, this, [this] { SendTab(); });
    };
    // Save first, then the two of the frame, then Exit; the AFB RESULT box only after them.
    ResultButtons& b = *m_ui->buttons;
    // Numbers the buttons consecutively in list order: if the first index is 10, they get 10, 11,
    // 12 and 13.
    int tab = b.FirstTabIndex();
    for (forms::CommandButton* button : {&b.cmdSave(), &b.cmdVerify(), &b.cmdPrint(), &b.cmdExam()})
        button->setTabIndex(tab++);
}

void frmAfb::Form_Load()
{
    // The two legends exclude each other. The second and third result boxes with their labels
    // belong to the oil immersion grading; the first box is not touched here and serves both.
    const bool oil = GradesByOilImmersion(modMain::ctx().strSpecimenID);
    m_ui->frLegendEta->setVisible(oil);
    m_ui->frLegend->setVisible(!oil);
    for (QWidget* row : std::initializer_list<QWidget*>{m_ui->Label3_0, m_ui->txtResult_1, m_ui->Label3_1, m_ui->txtResult_2})
        row->setVisible(oil);
    m_reagents.Setup_Reagent();
    Apply_StartupRights();
}

void frmAfb::Show_WithoutRow()
{
    // With no saved row, the first result box starts with the request's specimen.
    m_ui->txtResult_0->setText(modMain::ctx().strSpecimen);
}

void frmAfb::Show_SavedRow(const HcodeResultRow&)
{
    // The exam's method now, not a saved one.
    m_ui->TxtMethod->setText(modMain::ctx().strMethod);
    // The row passed in is not used here; the finished moment and the recorded reagents are shown
    // by their own calls.
    Show_SavedFinished();
    m_reagents.Show_Recorded();
}

bool frmAfb::Save_Entries()
{
    const RequestContext& c = modMain::ctx();
    const modMain::SaveOptions options{.recordsVerification = true,
                                       .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    // The two callbacks run inside Save_Row: the first gets the save mode ahead of the result
    // statement, the second records the reagents after the request. In any mode but 1, no last
    // edit is recorded.
    return Save_Row(options, {.beforeStatement =
                                  [&](int SaveMode) {
                                      // A request saved before keeps who saved it again.
                                      if (SaveMode == 1)
                                          modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_ResultSaveLastEdit"),
                                                                         {c.strRequestNum, c.strEmployeeCode});
                                  },
                              .afterRequest = [this] { m_reagents.Save_Reagent_Usage(); }});
}

void frmAfb::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_Afb.RPT"), {c.strAddress, c.strRequestNum}, {},
                      QStringLiteral("AFB Result"));
}
