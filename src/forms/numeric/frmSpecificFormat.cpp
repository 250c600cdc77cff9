/*
 * Shows a request's pre-formatted text in two grids and saves the data rows of both as one list of
 * statements. Form_Load fills the grids, then Setup_Exam splits the text into rows and fixes
 * mLastStatement, which sizes both the list and the progress bar. Saving has two stages:
 * Build_ResultStatements copies the grids and the header into mStatements, and
 * Save_ResultStatements writes that list, so the grids are not read once the transaction has
 * begun. The request context carries the header values from one stage to the next.
 */
#include "forms/numeric/frmSpecificFormat.h"

#include "ui_frmSpecificFormat.h"

#include "entry/FormHelpers.h"
#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/SavingSteps.h"
#include "forms/common/Signatories.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/family/Quindle.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {

const com::Registration registration(QStringLiteral("frmSpecificFormat"),
                                     [] { return std::make_unique<frmSpecificFormat>(); });

// A statement's values go by position; Build_ResultStatements sets the places it has a value for
// and leaves the others as empty text.
constexpr int kValues = 26;
// The constructor, Fill_Results and Build_ResultStatements share this set, so they agree on which
// dates the window handles.
constexpr int kPairs = modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;

} // namespace

frmSpecificFormat::frmSpecificFormat()
    : ResultForm(QStringLiteral("frmSpecificFormat"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::H,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Check,
                                   .enterOnKeyPress = true},
                  .enterMovesOn = {{"TxtMethod"}},
                  .growingRemarks = true,
                  .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmSpecificFormat>())
{
}

frmSpecificFormat::~frmSpecificFormat() = default;

family::Quindle& frmSpecificFormat::grid(int index) const { return index == 0 ? *m_ui->Quindle_0 : *m_ui->Quindle_1; }

void frmSpecificFormat::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    setKeyPreview(true);
}

void frmSpecificFormat::Form_Load()
{
    RequestContext& c = modMain::ctx();
    modMain::Get_ResultHeader();
    for (int i = 0; i < 2; ++i) {
        family::Quindle& g = grid(i);
        g.setGeometry(forms::twipsToPixels(150), forms::twipsToPixels(800), forms::twipsToPixels(9855),
                      forms::twipsToPixels(5000));
        g.setConnection(modMain::SharedConnection());
        // The first grid follows the request's entry mode; the second is fixed to mode 4 whatever
        // the request says.
        std::int16_t mode = i == 0 ? c.intEntryMode : std::int16_t(4);
        g.Load_Request(c.strRequestNum, mode);
        g.Show_Exams();
        g.setColWidth(0, 800);
    }
    // Has to follow the loop, because splitting and counting work on the rows the grids have just
    // loaded.
    Setup_Exam();
    Apply_StartupRights();
}

void frmSpecificFormat::Setup_Exam()
{
    if (modMain::ctx().strFormType == QLatin1String("4"))
        Adjust_RowHeights();
}

// One row a line of the layout text in each grid's first cell.
void frmSpecificFormat::Adjust_RowHeights()
{
    int total = 0;
    for (int i = 0; i < 2; ++i) {
        family::Quindle& g = grid(i);
        if (g.Rows() > 1) {
            const QStringList pieces = g.Get_CellValue(1, 0).split(QStringLiteral("\r\n"));
            // Empty lines are dropped, also between filled ones, so no row runs past the grid.
            QStringList lines;
            for (const QString& p : pieces)
                if (!rt::Trim(p).isEmpty())
                    lines << p;
            // The split is for a grid with a single data row whose cell holds several lines: "A",
            // an empty line and "B" give three pieces, two kept lines and so three grid rows with
            // the header. A grid that already has more data rows is left alone, since the split
            // would write over them.
            if (pieces.size() > 1 && !lines.isEmpty() && g.Rows() == 2) {
                g.setRows(int(lines.size()) + 1);
                for (int j = 0; j < lines.size(); ++j) {
                    g.Set_CellValue(j + 1, 0, lines[j]);
                    g.Set_CellValue(j + 1, g.Cols() - 1, modMain::ctx().strRequestNum);
                }
            }
            for (int r = 1; r < g.Rows(); ++r)
                g.setRowHeight(r, 800);
            g.setValueWidth(4000);
        }
        g.setColWidth(0, 5000);
        total += g.Rows() - 1;
    }
    // This is the last index, not a count: two data rows in the first grid and one in the second
    // give 2, and no data rows give -1.
    mLastStatement = total - 1;
}

void frmSpecificFormat::Fill_Results()
{
    const RequestContext& c = modMain::ctx();
    modMain::Get_ResultHeader();
    // What was saved shows again, so that a re-save keeps it; a new request takes the server's
    // moment.
    if (!Has_SavedResult()) {
        Set_PickersToNow(kPairs);
        m_ui->TxtMethod->setText(c.strMethod);
        return;
    }
    Show_ResultHeader();
    // A saved result that has no method of its own shows the exam's method.
    m_ui->TxtMethod->setText(c.strResultMethod.isEmpty() ? c.strMethod : c.strResultMethod);
}

bool frmSpecificFormat::Build_ResultStatements()
{
    try {
        // An index of -1 means that no rows were counted at load; raising here takes the same way
        // out as any other failure, a message and false.
        if (mLastStatement < 0)
            rt::raise(rt::errSubscript, QStringLiteral("This request has no result lines to save."));
        RequestContext& c = modMain::ctx();
        // Sized by the rows counted at load. If the grids have more rows by now, the at() below
        // throws and the step ends with a message instead of writing past the list.
        mStatements.assign(size_t(mLastStatement + 1), {});
        Keep_ResultHeader(kPairs);
        // An emptied method box does not wipe the method the context already holds.
        if (!m_ui->TxtMethod->Text().isEmpty())
            c.strResultMethod = m_ui->TxtMethod->Text();
        // Runs on through both grids: after two rows in the first, the second grid's first row is
        // number 2. It is the place in mStatements and is saved in v[18] as well, while v[23]
        // tells the grids apart as 1 and 2.
        int k = 0;
        for (int g = 0; g < 2; ++g) {
            family::Quindle& q = grid(g);
            for (int r = 1; r < q.Rows(); ++r) {
                const QString layoutLine = q.Get_CellValue(r, 0);
                rt::VariantList v(kValues, rt::Variant(QString()));
                v[0] = c.strRequestNum;
                v[5] = q.Get_CellValue(r, 1);
                v[13] = c.strRemarks;
                v[14] = c.strAccessionNum;
                v[15] = c.dtSampleSubmitted;
                v[16] = c.dtLRALogbookTime;
                v[17] = layoutLine;
                v[18] = k;
                v[19] = c.strExamCode;
                v[22] = layoutLine;
                v[23] = g + 1;
                v[24] = c.strResultMethod;
                v[25] = c.dtResultFinished;
                mStatements.at(size_t(k)) = v;
                ++k;
            }
        }
        return true;
    } catch (const std::exception& e) {
        // A runtime error carries its own description; other exceptions are shown by their what()
        // text.
        const auto* re = dynamic_cast<const rt::RuntimeError*>(&e);
        forms::MsgBox(QStringLiteral("ERROR: ") + (re ? re->description() : QString::fromUtf8(e.what())));
        return false;
    }
}

bool frmSpecificFormat::Save_ResultStatements()
{
    const RequestContext& c = modMain::ctx();
    const modMain::SaveOptions options{.transaction = true,
                                       .recordsVerification = true,
                                       .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Signatories};
    modMain::LogbookEntry entry;
    entry.RequestNum = c.strRequestNum;
    entry.EmployeeCode = c.strEmployeeCode;
    entry.SampleSubmitted = c.dtSampleSubmitted;
    entry.SecondMoment = c.dtLRALogbookTime;
    entry.SampleNumber = c.strAccessionNum;
    const bool saved = modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        // The signatories the dialog kept go with the results: a crash leaves both or neither.
        MedTechDialog().RecordDeferred();
        m_ui->pbarSave->setVisible(true);
        m_ui->lblProgress->setVisible(true);
        // One logbook entry stands for the whole request, so the statements of both grids go
        // inside this single call.
        run.Request(entry, [&](int) {
            for (int k = 0; k <= mLastStatement; ++k) {
                m_ui->pbarSave->setMin(0);
                // One step a statement: a last index of 2 means three calls and a maximum of 3.
                m_ui->pbarSave->setMax(mLastStatement + 1);
                m_ui->lblProgress->setCaption(QStringLiteral("Saving Result ..."));
                modMain::cnLab().CallProcedure(QStringLiteral("Lab_ResultEntryDLL_SaveIndividualResultEntries"),
                                               mStatements[size_t(k)]);
                m_ui->pbarSave->setValue(m_ui->pbarSave->Value() + 1);
            }
        });
    });
    // The bar is the save's alone: it goes with it, saved or not.
    m_ui->pbarSave->setVisible(false);
    m_ui->lblProgress->setVisible(false);
    forms::Screen_MousePointer(forms::vbDefault);
    return saved;
}

void frmSpecificFormat::Print_SpecificResult()
{
    const RequestContext& c = modMain::ctx();
    // The six sub-reports take the same two parameters, the request number and the entry mode as
    // text.
    const rt::VariantList subParams = {c.strRequestNum, QString::number(c.intEntryMode)};
    // Our report files name their sub-reports without the ".rpt" the original's carried.
    std::vector<SubReport> subreports;
    for (const char* sub : {"ShortForm", "NormalValueFormat", "ConversionFactor", "SpecificColumn1", "SpecificColumn2",
                            "NormalValueRangeFormat"})
        subreports.push_back({QLatin1String(sub), subParams});
    // The dialog may show the paper sizes (as an earlier window left it): "Whole Page " chosen
    // there prints on the whole page.
    const QString file = MedTechDialog().PaperSize() == QLatin1String("W")
                             ? QStringLiteral("\\LabPrint_PreFormattedExams_WholePage.RPT")
                             : QStringLiteral("\\LabPrint_PreFormattedExams.RPT");
    Show_WindowReport(file, {c.strAddress, c.strRequestNum}, subreports,
                      QStringLiteral("Department of Laboratory Medicine"));
}
