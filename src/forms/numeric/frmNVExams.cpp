/*
 * Runs a result window in which one grid holds a request's exam lines, and the lines are saved one
 * by one within a single run. Form_Load fills the grid from the shared request context, the grid's
 * handlers filter keys, enter ready texts and flag values, and Save_Step first builds the
 * statements and then sends them. mStatements and mLineRequestNums are parallel lists whose index
 * i belongs to grid row i + 1. The form type and value type in the context choose the layout, so
 * the context has to be set before the window loads.
 */
#include "forms/numeric/frmNVExams.h"

#include "ui_frmNVExams.h"

#include "entry/FormHelpers.h"
#include "entry/modMain.h"
#include "entry/modReport.h"
#include "entry/StockCard.h"
#include "forms/common/SavingSteps.h"
#include "forms/common/Signatories.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "forms/common/ResultButtons.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Runtime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

using namespace qm;
using forms::Label;

namespace {

const com::Registration registration(QStringLiteral("frmNVExams"), [] { return std::make_unique<frmNVExams>(); });

constexpr long kFlagged = 0xC0FFFF;
constexpr long kUnflagged = 0xFFFFFF;
// Length of one statement: positions 0 to 25, filled by index in Build_ResultStatements.
constexpr int kValues = 26;

// These two exams offer three ready texts instead of two, which moves POSITIVE from F2 to F3 and
// puts NONE SEEN on F2.
bool isQualitativeExam(const QString& exam) { return exam == QLatin1String("39") || exam == QLatin1String("40"); }

// The original's SendKeys "{TAB}": a Tab keystroke to whatever has the focus once the running
// handler has returned, so the grid takes it as its own key.
void Send_TabKeystroke(QObject* context)
{
    // The window is the timer's context, so the keystroke is dropped if the window is destroyed
    // before the event loop reaches it.
    QTimer::singleShot(0, context, [] {
        if (QWidget* w = QApplication::focusWidget()) {
            // A local event is enough because sendEvent delivers it before returning; a posted
            // event would have to live on the heap.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(w, &press);
        }
    });
}

// Shared by the header options, the pickers set to now and the header kept on saving, so that the
// three handle the same moments.
constexpr int kPairs = modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;

// Positions that a layout does not fill reach the procedure as empty text.
rt::VariantList EmptyValues() { return rt::VariantList(kValues, rt::Variant(QString())); }

} // namespace

// ui is initialised from *m_ui, so the class has to declare m_ui before it: members are
// initialised in the order of their declaration, not in the order written here.
frmNVExams::frmNVExams()
    : ResultForm(QStringLiteral("frmNVExams"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::B2,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Check,
                                   .enterOnKeyPress = true},
                  .enterMovesOn = {{"TxtMethod"}},
                  .growingRemarks = true,
                  .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmNVExams>()), ui(*m_ui)
{
}

frmNVExams::~frmNVExams() = default;

void frmNVExams::SetupUi()
{
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Setup_Template();
    setKeyPreview(true);
    ui.Quindle->KeyDown = [this](int& KeyCode, int Shift) { Quindle_KeyDown(KeyCode, Shift); };
    ui.Quindle->KeyPress = [this](int& KeyAscii) { Quindle_KeyPress(KeyAscii); };
    ui.Quindle->CellChanged = [this] { Quindle_CellChanged(); };
    // The grid reads numbers with the same function as the flags and the save, so the three agree
    // on what counts as a number.
    ui.Quindle->ReadNumber = modMain::Result_Number;
}

void frmNVExams::Form_Load()
{
    RequestContext& c = modMain::ctx();

    // The legend names the key that enters each text.
    forms::ControlArray<Label> lbl(*this, QStringLiteral("lbl"));
    forms::ControlArray<Label> lblResult(*this, QStringLiteral("lblResult"));
    if (isQualitativeExam(c.strExamCode)) {
        for (int i = 0; i < 3; ++i) {
            lbl(i).setVisible(true);
            lblResult(i).setVisible(true);
        }
        // For these exams the captions are more than a legend: Quindle_KeyDown enters the caption
        // itself as the result, so a changed text here changes what is stored.
        lblResult(0).setCaption(QStringLiteral("NEGATIVE"));
        lblResult(1).setCaption(QStringLiteral("NONE SEEN"));
        lblResult(2).setCaption(QStringLiteral("POSITIVE"));
    } else {
        for (int i : {0, 2}) {
            lbl(i).setVisible(true);
            lblResult(i).setVisible(true);
        }
        lblResult(0).setCaption(QStringLiteral("NEGATIVE"));
        lblResult(2).setCaption(QStringLiteral("POSITIVE"));
        lbl(2).setCaption(QStringLiteral("F2")); // F2 is the key that enters POSITIVE here
    }
    ui.frmComCodes->setVisible(true);

    modMain::Get_ResultHeader();

    family::Quindle& grid = *ui.Quindle;
    // The measures are in twips, 1440 to the inch: at 96 dots per inch, 150 become 10 pixels and
    // 9855 become 657.
    grid.setGeometry(forms::twipsToPixels(150), forms::twipsToPixels(1350), forms::twipsToPixels(9855),
                     forms::twipsToPixels(4715));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    grid.setFont(font);
    // The grid needs its connection before it is asked to load the request.
    grid.setConnection(modMain::SharedConnection());
    grid.Load_Request(c.strRequestNum, c.intEntryMode);
    grid.Show_Exams();
    // Row 0 holds the headings and statements count from 0, so four rows give a last index of 2. A
    // grid with headings only gives -1, which Build_ResultStatements refuses.
    mLastStatement = grid.Rows() - 2;

    Setup_Exam();
    Apply_StartupRights();
}

void frmNVExams::Setup_Exam()
{
    // Every format code of this window keeps the columns the grid gave it.
}

void frmNVExams::Fill_Results()
{
    const RequestContext& c = modMain::ctx();
    // With nothing saved yet the moments start at now and the method box is left alone.
    if (!Has_SavedResult()) {
        Set_PickersToNow(kPairs);
        return;
    }
    Show_ResultHeader();
    // What was saved shows again, so that a re-save keeps it.
    ui.TxtMethod->setText(c.strResultMethod.isEmpty() ? c.strMethod : c.strResultMethod);
}

// A panel, form type P, takes its layout from the value type: P with value type 9 is laid out as
// 9, while form type 2 stays 2 whatever the value type.
QString frmNVExams::LayoutCode() const
{
    const RequestContext& c = modMain::ctx();
    return c.strFormType == QLatin1String("P") ? c.strValueType : c.strFormType;
}

void frmNVExams::Quindle_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    family::Quindle& grid = *ui.Quindle;
    // Tab is left to the grid, except that on the last row it also hands the focus to Save, if
    // that button is enabled.
    if (KeyCode == forms::vbKeyTab) {
        if (grid.Row() == grid.Rows() - 1 && ui.buttons->cmdSave().isEnabled())
            ui.buttons->cmdSave().setFocus(Qt::TabFocusReason);
        return;
    }
    const int key = KeyCode - forms::vbKeyF1; // 0 for F1 ... 3 for F4
    // Keys outside F1 to F4 go on to the grid untouched, and a grid of headings only has no row to
    // fill.
    if (key < 0 || key > 3 || grid.Rows() < 2)
        return;
    QString canned;
    if (isQualitativeExam(modMain::ctx().strExamCode))
        canned = forms::ControlArray<Label>(*this, QStringLiteral("lblResult"))(key).Caption();
    else if (key == 0)
        canned = QStringLiteral("NEGATIVE");
    else if (key == 1)
        canned = QStringLiteral("POSITIVE");
    else
        return;
    // Into the row being worked on, never over a result typed in another.
    if (grid.Row() < 1)
        return;
    // Column 2 holds the result. The Tab that follows moves the grid on as if the text had been
    // typed.
    grid.Set_CellValue(grid.Row(), 2, canned);
    Send_TabKeystroke(this);
}

void frmNVExams::Quindle_KeyPress(int& KeyAscii)
{
    // Letters are raised before the filter looks at them, so typed text results are entered in
    // capitals.
    KeyAscii = QChar(KeyAscii).toUpper().unicode();
    static const QStringList numericForms = {"1", "8", "9", "B", "P", "U"};
    if (numericForms.contains(modMain::ctx().strFormType)) {
        // The signs < and > pass along with the digits, so that a result such as <5 can be typed.
        // The ready texts are set by function keys in Quindle_KeyDown and do not go through this
        // filter.
        const bool allowed = KeyAscii == forms::vbKeyBack || KeyAscii == forms::vbKeyReturn
                             || (KeyAscii < 128 && QStringLiteral("1234567890.<>").contains(QChar(KeyAscii)));
        if (!allowed) {
            // A code of 0 swallows the keystroke.
            KeyAscii = 0;
            return;
        }
    }
    family::Quindle& grid = *ui.Quindle;
    forms::CommandButton& save = ui.buttons->cmdSave();
    if (KeyAscii == forms::vbKeyReturn && grid.Row() == grid.Rows() - 1 && save.isVisible() && save.isEnabled())
        save.setFocus(Qt::TabFocusReason);
}

void frmNVExams::Quindle_CellChanged()
{
    // Only these three layouts are compared with limits; in the others column 4 is left as it is.
    const QString code = LayoutCode();
    if (code != QLatin1String("1") && code != QLatin1String("9") && code != QLatin1String("U"))
        return;
    family::Quindle& grid = *ui.Quindle;
    const int row = grid.Row();
    // Columns 5 and 6 hold the lower and upper limits and column 4 takes the flag. The value comes
    // from the editor's text, the limits from the cells.
    const QString flag = Get_ResultFlag(grid.EditText(), grid.Get_CellValue(row, 5), grid.Get_CellValue(row, 6));
    grid.Set_CellValue(row, 4, flag);
}

// Compares a value with its two limits, which themselves count as normal: with 3.5 and 5.0, a
// value of 3.4 is LOW, 5.1 is HIGH, and 3.5 or 5.0 gives an empty flag.
QString frmNVExams::Get_ResultFlag(const QString& value, const QString& minimum, const QString& maximum)
{
    // Limits that are missing or are no numbers flag nothing.
    double low = 0, high = 0, v = 0;
    if (minimum.isEmpty() || maximum.isEmpty() || !modMain::Result_Number(minimum, low)
        || !modMain::Result_Number(maximum, high))
        return {};
    family::Quindle& grid = *ui.Quindle;
    // An emptied cell, or a text such as <5, cannot be compared, so it gets the plain colour and
    // no flag.
    if (value.isEmpty() || !modMain::Result_Number(value, v)) {
        grid.CellColor(kUnflagged, 0, 0xFFFFFF);
        return {};
    }
    if (v < low) {
        grid.CellColor(kFlagged, 0, 0xFFFFFF);
        return QStringLiteral("LOW");
    }
    if (v > high) {
        grid.CellColor(kFlagged, 0, 0xFFFFFF);
        return QStringLiteral("HIGH");
    }
    return {};
}

// Nothing is written until the statements have been built, so a refusal there leaves the stored
// results as they were.
bool frmNVExams::Save_Step()
{
    if (!Build_ResultStatements())
        return false;
    return Save_ResultStatements();
}

bool frmNVExams::Build_ResultStatements()
{
    if (mLastStatement < 0) {
        forms::MsgBox(QStringLiteral("This request has no exam lines to save."), forms::vbExclamation);
        return false;
    }
    RequestContext& c = modMain::ctx();
    family::Quindle& grid = *ui.Quindle;
    // Both lists are made anew for each save, so no line of an earlier attempt survives. A
    // statement left empty here means that its line is skipped when saving.
    mStatements.assign(size_t(mLastStatement + 1), {});
    mLineRequestNums = QStringList(mLastStatement + 1, QString());

    // The header goes into the context first because common, below, copies remarks, moments and
    // method from there into the statements.
    Keep_ResultHeader(kPairs);
    // A typed method wins over the one chosen in the list.
    c.strResultMethod = !ui.TxtMethod->Text().isEmpty() ? ui.TxtMethod->Text() : ui.cboMethod->Text();

    const QString code = LayoutCode();
    const bool panel = c.strFormType == QLatin1String("P");
    // Text that is no number becomes 0, so a missing limit is sent as 0 and not as empty text.
    const auto number = [&](int r, int col) -> rt::Variant {
        double value = 0;
        return modMain::Result_Number(grid.Get_CellValue(r, col), value) ? rt::Variant(value) : rt::Variant(0.0);
    };
    // Fills the positions that the layouts share. It touches none of 0 to 5 or 18, so it can run
    // before or after the layout's own values.
    const auto common = [&](rt::VariantList& v, int r) {
        v[13] = c.strRemarks;
        v[14] = c.strAccessionNum;
        v[15] = c.dtSampleSubmitted;
        v[16] = c.dtLRALogbookTime;
        v[19] = grid.Get_CellValue(r, 0);
        v[24] = c.strResultMethod;
        v[25] = c.dtResultFinished;
    };
    const bool textLayout = code == QLatin1String("2") || code == QLatin1String("3");

    if (textLayout && panel) {
        // A panel's lines all belong to the request itself, numbered in grid order.
        for (int j = 1; j < grid.Rows() && j - 1 <= mLastStatement; ++j) {
            mLineRequestNums[j - 1] = c.strRequestNum;
            rt::VariantList v = EmptyValues();
            v[0] = c.strRequestNum;
            v[5] = grid.Get_CellValue(j, 2);
            common(v, j);
            // Line number counted from 0: grid row 3 is sent as 2. Only panels with a text layout
            // fill this position.
            v[18] = j - 1;
            mStatements[size_t(j - 1)] = v;
        }
        return true;
    }
    for (int i = 0; i <= mLastStatement; ++i) {
        const int r = i + 1;
        // Outside a panel, a grid of several lines carries a request number for each line in its
        // last column. A single line, or a panel, uses the context's number.
        mLineRequestNums[i] = (mLastStatement > 0 && !panel) ? grid.Get_CellValue(r, grid.Cols() - 1) : c.strRequestNum;
        rt::VariantList v = EmptyValues();
        if (textLayout) {
            v[0] = mLineRequestNums[i];
            v[5] = grid.Get_CellValue(r, 2);
        } else if (code == QLatin1String("9")) {
            v[0] = mLineRequestNums[i];
            // With limits 3.5 and 5.0 and a result of 4.2, positions 1, 2 and 4 get 3.5, 5.0 and
            // 4.2, and position 5 the text 4.2. A result of <5 puts 0 in position 4.
            v[1] = number(r, 5);
            v[2] = number(r, 6);
            v[3] = grid.Get_CellValue(r, 7);
            v[4] = number(r, 2);
            v[5] = grid.Get_CellValue(r, 2); // the text too: "<5" is no number and must not be lost
        } else {
            continue; // layout "6" stores nothing for its lines
        }
        common(v, r);
        mStatements[size_t(i)] = v;
    }
    return true;
}

bool frmNVExams::Save_ResultStatements()
{
    RequestContext& c = modMain::ctx();
    family::Quindle& grid = *ui.Quindle;
    // Every line records the verification of its own request, before it in verify mode.
    const modMain::SaveOptions options{.transaction = true,
                                       .recordsVerification = true,
                                       .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    // The lines share one run with a transaction, so that a failure part of the way does not leave
    // half a request saved.
    const bool saved = modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        ui.pbarSave->setVisible(true);
        ui.lblProgress->setVisible(true);
        ui.pbarSave->setMin(0);
        // One step for each line: three lines give a range of 0 to 3.
        ui.pbarSave->setMax(mLastStatement + 1);
        ui.pbarSave->setValue(0);
        const QString method = !ui.TxtMethod->Text().isEmpty() ? ui.TxtMethod->Text() : ui.cboMethod->Text();
        for (int i = 0; i <= mLastStatement; ++i) {
            const QString request = c.strFormType == QLatin1String("P") ? c.strRequestNum : mLineRequestNums[i];
            ui.lblProgress->setCaption(QStringLiteral("Saving ") + grid.Get_CellValue(i + 1, 1) + QStringLiteral("..."));
            const rt::VariantList& statement = mStatements[size_t(i)];
            if (!statement.empty()) { // a line without a statement writes nothing at all
                modMain::LogbookEntry entry;
                entry.RequestNum = request;
                entry.EmployeeCode = c.strEmployeeCode;
                entry.SampleSubmitted = c.dtSampleSubmitted;
                entry.SecondMoment = c.dtLRALogbookTime;
                entry.SampleNumber = c.strAccessionNum;
                entry.WindowValues = {QString(), QStringLiteral("1"), method, QString::number(ui.cboMethod->ListIndex())};
                // The call is handed over as a callback because the run decides whether the line
                // is written before or after its verification record. It refers to the statement
                // in mStatements, so that list must not change during the run.
                run.Request(entry, [&](int) {
                    modMain::cnLab().CallProcedure(QStringLiteral("Lab_ResultEntryDLL_SaveIndividualResultEntries"),
                                                   statement);
                });
            }
            // Skipped lines advance the bar too, so it is full after the last one.
            ui.pbarSave->setValue(ui.pbarSave->Value() + 1);
        }
    });
    // The bar is the save's alone: it goes with it, saved or not.
    ui.pbarSave->setVisible(false);
    ui.lblProgress->setVisible(false);
    forms::Screen_MousePointer(forms::vbDefault);
    return saved;
}

// Two pairs of section and form type have a report of their own and return early; both parts must
// match, so FLW with form type 2 goes on to the general sheet.
void frmNVExams::Print_SpecificResult()
{
    const RequestContext& c = modMain::ctx();
    const QString entryMode = QString::number(c.intEntryMode);
    // Subreports are given the request number and the entry mode. The general sheet itself gets no
    // entry mode; only its subreports do.
    const rt::VariantList subParams = {c.strRequestNum, entryMode};
    if (c.strSectionID == QLatin1String("FLW") && c.strFormType == QLatin1String("P")) {
        Show_WindowReport(QStringLiteral("\\LabPrint_Campath.RPT"), {c.strAddress, c.strRequestNum, entryMode},
                          {{QStringLiteral("mm3"), subParams}}, QStringLiteral("Department of Laboratory Medicine"));
        return;
    }
    if (c.strSectionID == QLatin1String("CEL") && c.strFormType == QLatin1String("2")) {
        Show_WindowReport(QStringLiteral("\\LabPrint_Interpretation.RPT"), {c.strAddress, c.strRequestNum, entryMode},
                          {}, QStringLiteral("Department of Laboratory Medicine"));
        return;
    }
    // Paper size W takes the whole-page sheet; any other answer takes the standard one, with the
    // same subreports.
    const QString file = MedTechDialog().PaperSize() == QLatin1String("W")
                             ? QStringLiteral("\\LabPrint_PreFormattedExams_WholePage.RPT")
                             : QStringLiteral("\\LabPrint_PreFormattedExams.RPT");
    std::vector<SubReport> subreports;
    for (const char* sub : {"ShortForm.rpt", "NormalValueFormat.rpt", "ConversionFactor.rpt", "SpecificColumn1.rpt",
                            "SpecificColumn2.rpt", "NormalValueRangeFormat.rpt"})
        subreports.push_back({QLatin1String(sub), subParams});
    Show_WindowReport(file, {c.strAddress, c.strRequestNum}, subreports, QStringLiteral("Department of Laboratory Medicine"));
}
