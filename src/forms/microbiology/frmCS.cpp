/*
 * Runs the culture and sensitivity window: it loads a saved culture or a blank antibiotic list,
 * takes codes and zones in a grid, then saves and prints them. Typing goes into one text box laid
 * over the current cell, and each change is committed to that cell, so the save reads the grid and
 * not the box. The grid's cell events open and check the box; code that moves the current cell for
 * its own ends holds a Quiet to keep them idle. Codes are checked on leaving a cell and again
 * across the grid before a save. Setup_Grid must follow the loading of rows, since its headers
 * decide which columns hold codes.
 */
#include "forms/microbiology/frmCS.h"

#include "ui_frmCS.h"

#include "entry/modMain.h"
#include "forms/common/CellEditor.h"
#include "forms/common/SavingSteps.h"
#include "forms/common/Signatories.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Runtime.h"

#include <QScrollBar>
#include <QTimer>

using namespace qm;

namespace {

// A namespace-scope object: its constructor runs at start-up and ties the name to a factory, so
// the window can be created from the string.
const com::Registration registration(QStringLiteral("frmCS"), [] { return std::make_unique<frmCS>(); });

// The same mask goes to the base class as header settings and to Keep_ResultHeader in the save, so
// the two agree on which date pairs the window has.
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kGridCols = 11;
constexpr int kFirstResultCol = 3;
constexpr int kCentreTop = 3;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kKeyF8 = 119;

// Indexed by the key's distance from F4: F6 is 117 - 115 = 2, which picks lblF6. Another entry
// here also needs the range check in Form_KeyDown widened.
const char* const kCanned[] = {"lblF4", "lblF5", "lblF6", "lblF7", "lblF8"};

QString field(const data::Recordset& rs, const char* name) { return rt::TextOf(rs.Fields(QLatin1String(name))); }

// Gives a picker a database moment. Date and time pickers of a pair are both handed the same full
// value by the callers.
void setMoment(forms::DTPicker& picker, const rt::Variant& v)
{
    // A null or empty field leaves the picker at the value it already had, since there is nothing
    // to convert to a date.
    if (!v.isNull() && !v.isEmpty())
        picker.setValue(rt::CDate(v));
}

// While it lives, the grid's cell events leave the editor alone (moves made for the search, the
// tab change or the save's check, which open the editor themselves where they should).
class Quiet {
public:
    // Counts depth instead of setting a flag, so an inner Quiet that ends does not wake the events
    // while an outer one still lives: 0, 1, 2, then 1 is still quiet.
    explicit Quiet(int& depth) : m_depth(depth) { ++m_depth; }
    // Undoing the count in the destructor also covers early returns, such as the one inside the
    // loop of Find_Antibiotic.
    ~Quiet() { --m_depth; }

private:
    // Refers to the form's own counter, so a Quiet must not outlive the form.
    int& m_depth;
};

} // namespace

// The base class is built before m_ui exists, so the controls are named here by strings. Renaming
// a control in the form means changing its string here as well.
frmCS::frmCS()
    : ResultForm(QStringLiteral("frmCS"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::F,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .enter = SampleEnter::Tab,
                                   .enterOnKeyPress = true},
                  .enterMovesOn = {{"TxtMethod"}, {"rtfSpecimen", EnterMove::KeyPress}},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {QStringLiteral("dtFinishedDate"), QStringLiteral("dtFinishedTime"),
                                   QStringLiteral("dtInoculation"), QStringLiteral("dtSubmitted"),
                                   QStringLiteral("dtSubmittedTime")},
                  .pickerChecks = PickerChecks::PairAgainstReport,
                  .header = {.pairs = kPairs, .shown = false}}),
      m_ui(std::make_unique<Ui::frmCS>())
{
}

// Defined here because the unique_ptr members need the full types of Ui::frmCS and CellEditor to
// delete them, and the header only declares those.
frmCS::~frmCS() = default;

forms::FlexGrid& frmCS::grid() const { return *m_ui->grdTable; }
forms::TextBox& frmCS::input() const { return *m_ui->txtInput; }

bool frmCS::ValidCode(const QString& text)
{
    // An empty cell counts as valid, because an antibiotic need not be graded for every organism.
    // A null QString compares equal to an empty one, so the first entry covers both.
    static const QStringList codes{QString(), QStringLiteral("S"), QStringLiteral("I"), QStringLiteral("R"),
                                   QStringLiteral("S*"), QStringLiteral("I*"), QStringLiteral("R*")};
    // Upper-casing lets "s*" pass as "S*". "RI" fails, although the key filter of the box lets
    // both letters through.
    return codes.contains(text.toUpper());
}

bool frmCS::ResultColumn(int col) const
{
    // With the headers written by Setup_Grid, columns 3, 5, 7 and 9 hold codes and 4, 6, 8 and 10
    // hold zones. The header test does not rule out columns 0 to 2, so loops over the codes start
    // at kFirstResultCol.
    return col >= 0 && col < grid().Cols() && rt::Trim(grid().TextMatrix(0, col)) != QLatin1String("ZI");
}

// Wires the events of the grid, its editor box, the search box and the tabs. The widgets have to
// exist first, so setupUi comes before anything that refers to them.
void frmCS::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    setKeyPreview(true); // the canned findings' keys act wherever the focus is
    // Keeps working on the two widgets passed in, so it is made after setupUi and before the first
    // grid event can call it.
    m_editor = std::make_unique<CellEditor>(grid(), input());

    forms::FlexGrid& g = grid();
    // Entering, clicking and focusing the grid all lead to the same editor, so the user can type
    // at once however the cell was reached. Each stays idle while a Quiet lives.
    g.EnterCell = [this] { if (!m_quiet) Open_Editor(); };
    g.Click = [this] { if (!m_quiet) Open_Editor(); };
    g.GotFocus = [this] { if (!m_quiet) Open_Editor(); };
    g.LeaveCell = [this] { if (!m_quiet) Leave_Check(); };
    // The box lies over a cell and would be left above the wrong one once the rows move, so
    // scrolling puts it away.
    g.Scroll = [this] { Hide_Editor(); };
    // Setting Cancel keeps the focus from leaving while the open editor holds an invalid code.
    // Zone columns are not checked.
    g.Validate = [this](bool& Cancel) {
        if (editorColumnHoldsCodes() && !ValidCode(input().Text())) {
            Report_Invalid();
            Cancel = true;
        }
    };

    forms::TextBox& box = input();
    box.Change = [this] { txtInput_Change(); };
    // Selects the whole text, so the first key typed replaces the old entry.
    box.GotFocus = [&box] {
        box.setSelStart(0);
        box.setSelLength(int(box.Text().size()));
    };
    box.KeyPress = [this](int& KeyAscii) { txtInput_KeyPress(KeyAscii); };
    box.KeyDown = [this](int& KeyCode, int Shift) { txtInput_KeyDown(KeyCode, Shift); };
    box.LostFocus = [this] {
        if (editorColumnHoldsCodes() && !ValidCode(input().Text()))
            Report_Invalid();
    };
    box.Validate = [this](bool& Cancel) {
        if (editorColumnHoldsCodes() && !ValidCode(input().Text())) {
            Report_Invalid();
            Cancel = true;
        }
    };

    // Searches on each change of the text, then scrolls to and highlights the row that is current
    // afterwards, whether or not the text matched.
    m_ui->txtAntibiotic->Change = [this] {
        Find_Antibiotic();
        Show_CurrentRow();
    };
    m_ui->txtAntibiotic->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != kEnter)
            return;
        {
            // Show_CurrentRow may have left the current column at 0. The move to the first result
            // column is made quietly and the editor is opened by one explicit call after the
            // block.
            const Quiet quiet(m_quiet);
            grid().setCol(kFirstResultCol);
        }
        Open_Editor();
    };

    m_ui->sstbCS->Click = [this](int PreviousTab) { sstbCS_Click(PreviousTab); };
    // Tab numbers are indexes, not the order of visiting: this button opens 2 and the next one
    // opens 1, which is the tab Find_InvalidCell shows for the grid.
    m_ui->cmdNext_0->Click = [this] { m_ui->sstbCS->setTab(2); };
    m_ui->cmdNext_1->Click = [this] { m_ui->sstbCS->setTab(1); };
    m_ui->txtAccNum->setMaxLength(15);
}

// ---- start-up and loading -------------------------------------------------------------------

void frmCS::Form_Load()
{
    // In edit mode the report date is left alone here; Fill_Results sets it from the saved result.
    if (!modMain::ctx().blnEditMode) {
        const rt::Date now = rt::Date::now();
        m_ui->dtReportDate->setValue(now);
        m_ui->dtReportTime->setValue(now);
    }
    m_ui->sstbCS->setTab(0);
    m_ui->dtInoculation->setValue(modMain::Get_ServerDate());
    // The reported pair is left out of this mask, because it was handled above according to the
    // edit mode.
    Set_PickersToNow(modMain::edSubmitted | modMain::edLogbook | modMain::edFinished);
    Apply_StartupRights();
}

// The sample number is typed first: the tabs ahead of it in the tab order take no typing.
void frmCS::Form_Activate()
{
    // Activation can come again whenever the user returns to the window; the focus is moved just
    // the first time, so later returns leave it where it was.
    if (m_shown)
        return;
    m_shown = true;
    if (m_ui->txtAccNum->isVisible() && m_ui->txtAccNum->isEnabled())
        m_ui->txtAccNum->setFocus(Qt::OtherFocusReason);
}

// Loads the request in one of two ways: without a saved result the grid lists the antibiotics of
// status "A", otherwise the codes and texts come from stored procedures. Either way Setup_Grid
// finishes the grid.
void frmCS::Fill_Results()
{
    // Into the request context only: the remarks a save sends are this request's, or none.
    Fill_ResultHeader();
    const RequestContext& c = modMain::ctx();
    data::Connection& cn = modMain::cnLab();
    const QString request = c.strRequestNum;

    auto saved = cn.Execute(QStringLiteral("SELECT FinalResult FROM LABORATORY..tbLabResultCS WHERE RequestNum = ?"),
                            {request});
    if (saved->EOF_()) {
        auto rs = cn.Execute(
            QStringLiteral("Select Code,Description from Build_File..tbCoAntibiotic Where Status = ? order by description"),
            {QStringLiteral("A")});
        if (!rs->EOF_())
            grid().BindRecordset(*rs);
        rs->Close();
        m_ui->optFinal_1->setValue(true);
    } else {
        const QString finalResult = field(*saved, "FinalResult");
        // An empty FinalResult counts as not final, the same as "N"; any other text is taken as
        // final. The choice also selects the "N" or "Y" argument of the procedure that returns the
        // codes.
        const bool notFinal = finalResult.isEmpty() || finalResult == QLatin1String("N");
        auto codes = cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Get_CSCodes"),
                                      {request, notFinal ? QStringLiteral("N") : QStringLiteral("Y")});
        if (!codes->EOF_())
            grid().BindRecordset(*codes);
        codes->Close();
        (notFinal ? m_ui->optFinal_1 : m_ui->optFinal_0)->setValue(true);

        auto rs = cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Get_CSResults"), {request});
        if (!rs->EOF_()) {
            const rt::Variant reported = rs->Fields(QStringLiteral("ResultDate"));
            setMoment(*m_ui->dtReportDate, reported);
            setMoment(*m_ui->dtReportTime, reported);
            setMoment(*m_ui->dtInoculation, rs->Fields(QStringLiteral("InoculationDate")));
            m_ui->rtfOrganism->setText(field(*rs, "Organism"));
            m_ui->rtfSpecimen->setText(field(*rs, "Specimen"));
            m_ui->rtfAdditional->setText(field(*rs, "Additional"));
            m_ui->txtAccNum->setText(field(*rs, "AccessionNum"));
            setMoment(*m_ui->dtSubmitted, rs->Fields(QStringLiteral("samplesubmitted")));
            setMoment(*m_ui->dtSubmittedTime, rs->Fields(QStringLiteral("samplesubmitted")));
            setMoment(*m_ui->dtLRADate, rs->Fields(QStringLiteral("lratime")));
            setMoment(*m_ui->dtLRATime, rs->Fields(QStringLiteral("lratime")));
            // The microscopy field fills two controls, but the save sends the text of
            // txtColonyCount.
            m_ui->rtfMicroscopy->setText(field(*rs, "microscopy"));
            m_ui->txtColonyCount->setText(field(*rs, "microscopy"));
            forms::TextBox* const orgs[] = {m_ui->txtOrg_0, m_ui->txtOrg_1, m_ui->txtOrg_2, m_ui->txtOrg_3};
            // Control i shows field i + 1: txtOrg_0 takes Org1 and txtOrg_3 takes Org4.
            for (int i = 0; i < 4; ++i)
                orgs[i]->setText(field(*rs, QStringLiteral("Org%1").arg(i + 1).toLatin1().constData()));
            // The method and finish date come from the request context, so Fill_ResultHeader has
            // to run before this point.
            m_ui->TxtMethod->setText(c.strMethod);
            Show_Moment(QStringLiteral("dtFinishedDate"), QStringLiteral("dtFinishedTime"), toMinute(c.dtDateFinished));
        }
        rs->Close();
    }
    saved->Close();
    // A result already marked final can no longer be switched back through this frame.
    if (m_ui->optFinal_0->Value())
        m_ui->fraFinalResult->setEnabled(false);
    Setup_Grid();
}

// Gives the loaded grid its fixed layout: code, antibiotic, then a result and zone column for four
// organisms. It moves the current column, hence the Quiet.
void frmCS::Setup_Grid()
{
    const Quiet quiet(m_quiet);
    forms::FlexGrid& g = grid();
    mLocked.fill(false);
    // A grid with just the header row gets an empty row, since RowHeight(1) below and the tab
    // change both rely on row 1.
    if (g.Rows() == 1)
        g.setRows(2);
    g.setCols(kGridCols);
    for (int organism = 0; organism < 4; ++organism) {
        // Organism index 2 gets header "3" in column 3 + 2 * 2 = 7 and its zone in column 8. The
        // number is also what the save sends as the organism of a code.
        g.setTextMatrix(0, kFirstResultCol + 2 * organism, QString::number(organism + 1));
        g.setTextMatrix(0, kFirstResultCol + 2 * organism + 1, QStringLiteral("   ZI"));
    }
    g.setColWidth(0, 0);
    g.setColWidth(1, 500);
    g.setColWidth(2, 3800);
    for (int col = kFirstResultCol; col < g.Cols(); ++col) {
        g.setColAlignment(col, kCentreTop);
        g.setColWidth(col, 700);
    }
    g.setCol(kFirstResultCol);
    // Tall enough for 13 rows of the height of row 1, header included.
    g.resize(g.width(), forms::twipsToPixels(13 * g.RowHeight(1)));
    // The code and the antibiotic name are not typed into; Open_Editor and Move_Column both go by
    // these locks.
    mLocked[1] = mLocked[2] = true;
}

// ---- keys of the window ---------------------------------------------------------------------

void frmCS::Form_KeyDown(int& KeyCode, int Shift)
{
    ResultForm::Form_KeyDown(KeyCode, Shift);
    // The base class sees the key first and can change it, since it is passed by reference. A key
    // cleared to 0 gives a negative distance and ends here.
    const int key = KeyCode - forms::vbKeyF4;
    if (key < 0 || key > 4)
        return;
    const QString canned = Control<forms::Label>(QLatin1String(kCanned[key])).Caption();
    // Adds the caption on a new line after the growth text already there, whichever control has
    // the focus.
    m_ui->rtfOrganism->setText(m_ui->rtfOrganism->Text() + QStringLiteral("\r\n") + canned);
    if (KeyCode == kKeyF8)
        KeyCode = 0;
}

// Chooses the focus by the tab being left, not by the one opened. That is why focusWhenShown tests
// visibility: a control on a page that was not opened gets no focus.
void frmCS::sstbCS_Click(int PreviousTab)
{
    const auto focusWhenShown = [this](QWidget* w) {
        // The page shows after the tab's Click; the focus follows once it has.
        QTimer::singleShot(0, this, [w] {
            if (w->isVisible())
                w->setFocus(Qt::OtherFocusReason);
        });
    };
    if (PreviousTab == 0) {
        Hide_Editor();
        {
            const Quiet quiet(m_quiet);
            // The grid starts again at its first antibiotic, quietly, so that no editor opens
            // before the user has searched.
            grid().setRow(1);
        }
        focusWhenShown(m_ui->txtAntibiotic);
    } else if (PreviousTab == 1) {
        focusWhenShown(m_ui->rtfSpecimen);
        Hide_Editor();
    } else {
        focusWhenShown(m_ui->rtfAdditional);
    }
}

// ---- the grid's editor ----------------------------------------------------------------------

void frmCS::Open_Editor()
{
    forms::FlexGrid& g = grid();
    if (g.Col() == 1 || g.Col() == 2) {
        g.setCol(kFirstResultCol); // its EnterCell opens the editor there
        // When events are live, setCol has already come back through EnterCell and placed the box,
        // so a second placing is skipped. Under a Quiet that event did nothing, and the code goes
        // on to place it here.
        if (m_quiet == 0)
            return;
    }
    if (g.Col() < int(mLocked.size()) && !mLocked[size_t(g.Col())])
        m_editor->Place();
}

void frmCS::Hide_Editor() { m_editor->Release(); }

bool frmCS::editorColumnHoldsCodes() const
{
    return input().isVisibleTo(m_ui->fraAntibiotics) && m_editor->Placed() && ResultColumn(m_editor->Col());
}

void frmCS::Report_Invalid()
{
    // The message box takes the focus: its own LostFocus must not report the same entry again.
    if (m_reporting)
        return;
    m_reporting = true;
    forms::MsgBox(QStringLiteral("Invalid entry!"), forms::vbInformation, QStringLiteral("Message"));
    m_reporting = false;
}

// Decides whether the cell may be left. A valid code hides the editor; an invalid one is reported
// and the box stays open. Without a placed editor, or in a zone column, the answer is yes at once.
void frmCS::Check_Entry(bool& Valid)
{
    Valid = true;
    if (!m_editor->Placed() || !ResultColumn(m_editor->Col()))
        return;
    if (ValidCode(input().Text())) {
        Hide_Editor();
        return;
    }
    Report_Invalid();
    Valid = false;
}

void frmCS::Leave_Check()
{
    bool valid = true;
    Check_Entry(valid);
}

// Runs on each change of the box and commits it to the cell. A code is committed even while
// invalid, so the checks on leaving and before the save are needed.
void frmCS::txtInput_Change()
{
    forms::TextBox& box = input();
    if (box.Text().size() > 2 && m_editor->Placed() && ResultColumn(m_editor->Col())) {
        // Codes have at most two characters: "S*R" is cut to "S*". The nested Change then commits
        // it, so this call must return without committing.
        box.setText(box.Text().left(2)); // its own Change writes the cut text
        return;
    }
    m_editor->Commit();
}

void frmCS::txtInput_KeyPress(int& KeyAscii)
{
    // Letters are upper-cased before the filter, so a typed r is accepted as R.
    KeyAscii = QChar(KeyAscii).toUpper().unicode();
    const bool codes = m_editor->Placed() && ResultColumn(m_editor->Col());
    // Codes below 32, such as Backspace and Enter, pass the filter. In a code column other
    // characters, digits and spaces included, are dropped by setting the key to 0.
    if (KeyAscii >= 32 && codes && !QStringLiteral("*RIS").contains(QChar(KeyAscii)))
        KeyAscii = 0;
    if (KeyAscii == kEnter) {
        // Enter checks the entry, moves one row down and opens the editor there.
        KeyAscii = 0;
        bool valid = true;
        Check_Entry(valid);
        if (valid) {
            Move_Row(false);
            // Opened explicitly because on the last row Move_Row changes nothing, so no cell event
            // would bring back the editor that the check has just hidden.
            Open_Editor();
        }
    } else if (KeyAscii == kEsc) {
        KeyAscii = 0;
        Leave_Check();
    }
}

void frmCS::txtInput_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    switch (KeyCode) {
    case forms::vbKeyDown:
    case forms::vbKeyUp:
    case forms::vbKeyRight:
    case forms::vbKeyLeft: {
        bool valid = true;
        Check_Entry(valid);
        // The key is left as it is here, so the arrow is not swallowed while the code is invalid.
        if (!valid)
            break;
        if (KeyCode == forms::vbKeyDown || KeyCode == forms::vbKeyUp)
            Move_Row(KeyCode == forms::vbKeyUp);
        else
            Move_Column(KeyCode == forms::vbKeyRight);
        Open_Editor();
        KeyCode = 0;
        break;
    }
    // F3 goes back to the antibiotic search with its text selected. The entry is not checked at
    // this point; a bad code left in the cell is found by the save.
    case forms::vbKeyF3:
        Hide_Editor();
        if (m_ui->txtAntibiotic->isVisible()) {
            m_ui->txtAntibiotic->SetFocus();
            m_ui->txtAntibiotic->setSelStart(0);
            m_ui->txtAntibiotic->setSelLength(int(m_ui->txtAntibiotic->Text().size()));
        }
        KeyCode = 0;
        break;
    default: break;
    }
}

// Stays within the data rows: row 0 is the header, and at either end the call changes nothing.
void frmCS::Move_Row(bool Up)
{
    forms::FlexGrid& g = grid();
    if (Up && g.Row() > 1)
        g.setRow(g.Row() - 1);
    else if (!Up && g.Row() < g.Rows() - 1)
        g.setRow(g.Row() + 1);
}

// Finds the next unlocked column in the given direction. Past the last column it wraps: Right in
// column 10 goes to column 3, one row down.
void frmCS::Move_Column(bool Forward)
{
    forms::FlexGrid& g = grid();
    const int last = g.Cols() - 1;
    int found = -1;
    if (Forward) {
        for (int c = g.Col() + 1; c <= last && found < 0; ++c)
            if (!mLocked[size_t(c)])
                found = c;
    } else {
        for (int c = g.Col() - 1; c >= 0 && found < 0; --c)
            if (!mLocked[size_t(c)])
                found = c;
    }
    // Column 0 is unlocked but has zero width, so reaching it counts as finding nothing, the same
    // as -1.
    if (found <= 0) {
        for (int c = 1; c <= last && found <= 0; ++c)
            if (!mLocked[size_t(c)])
                found = c;
        Move_Row(false);
    }
    g.setCol(found);
}

// ---- the antibiotic search ------------------------------------------------------------------

void frmCS::Find_Antibiotic()
{
    const Quiet quiet(m_quiet);
    forms::FlexGrid& g = grid();
    const QString text = m_ui->txtAntibiotic->Text();
    // The first antibiotic whose name starts with the text wins, ignoring case. Empty text matches
    // row 1; without a match the current row stays.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 2).startsWith(text, Qt::CaseInsensitive)) {
            g.setRow(r);
            return;
        }
}

// Brings the current row into view and selects it across its columns, quietly, since it moves the
// column to 0.
void frmCS::Show_CurrentRow()
{
    const Quiet quiet(m_quiet);
    forms::FlexGrid& g = grid();
    const int r = g.Row();
    const auto visible = [&] {
        const int y = g.rowViewportPosition(r);
        return y >= 0 && y + g.rowHeight(r) <= g.viewport()->height();
    };
    if (r < g.TopRow() && !visible())
        g.setTopRow(r);
    if (r >= g.TopRow() && !visible()) {
        // Tries a scroll of one row first, so stepping just past the bottom edge does not make the
        // list jump; if that is not enough the row goes to the top.
        g.setTopRow(g.TopRow() + 1);
        if (!visible())
            g.setTopRow(r);
    }
    g.setRowSel(r);
    if (g.Rows() >= 3) {
        g.setCol(0);
        g.setColSel(g.Cols() - 1);
    }
}

// ---- saving ---------------------------------------------------------------------------------

bool frmCS::Find_InvalidCell()
{
    forms::FlexGrid& g = grid();
    for (int col = kFirstResultCol; col < g.Cols(); ++col) {
        if (!ResultColumn(col))
            continue;
        // Goes through one organism's column from top to bottom before the next, so the first
        // invalid code is the first in that order.
        for (int row = 1; row < g.Rows(); ++row) {
            if (ValidCode(g.TextMatrix(row, col)))
                continue;
            Report_Invalid();
            m_ui->sstbCS->setTab(1);
            {
                const Quiet quiet(m_quiet);
                // The old editor is released before the move, and the events are silenced, so its
                // own leave check does not report a second time.
                m_editor->Release();
                g.setRow(row);
                g.setCol(col);
            }
            Open_Editor();
            return true;
        }
    }
    return false;
}

bool frmCS::Save_Entries()
{
    // Brings the last typed text into the grid before the grid is checked and read.
    m_editor->Commit();
    // A code left invalid in a cell is never saved: the cell is shown and nothing is written.
    if (Find_InvalidCell())
        return false;
    const modMain::EntryDates d = Keep_ResultHeader(kPairs);
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Signatories};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        const RequestContext& c = modMain::ctx();
        const QString request = c.strRequestNum;
        const QString sample = m_ui->txtAccNum->Text();
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, sample), [&](int SaveMode) {
            data::Connection& cn = modMain::cnLab();
            // For SaveMode 1 the stored codes are deleted first, so a code the user has since
            // cleared does not remain beside the ones written below.
            if (SaveMode == 1)
                cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Delete_CSCodes"), {request});
            const forms::FlexGrid& g = grid();
            for (int col = kFirstResultCol; col < g.Cols(); ++col) {
                if (!ResultColumn(col))
                    continue;
                for (int row = 1; row < g.Rows(); ++row) {
                    const QString code = g.TextMatrix(row, col);
                    // A row without a code is skipped for this organism, so a zone is stored just
                    // as a companion of a code.
                    if (code.isEmpty())
                        continue;
                    // The zone sits right of its code: code column 5 reads its zone from column 6.
                    const QString zone = col + 1 < g.Cols() ? g.TextMatrix(row, col + 1) : QString();
                    cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Save_CSCodes"),
                                     {request, g.TextMatrix(row, 1), code, g.TextMatrix(0, col), zone});
                }
            }
            // The values go by position, so their order must stay that of the procedure's
            // parameters.
            cn.CallProcedure(
                QStringLiteral("LABORATORY..Lab_Save_CSResult"),
                {QString::number(SaveMode), request, d.Reported, m_ui->rtfSpecimen->Text(), m_ui->rtfOrganism->Text(),
                 rt::Format(rt::Variant(m_ui->dtInoculation->Value()), QStringLiteral("mm/dd/yyyy")), QString(),
                 c.strRemarks, m_ui->rtfAdditional->Text(), sample, modMain::EntryDateValue(d.Submitted),
                 modMain::EntryDateValue(d.Logbook), m_ui->txtColonyCount->Text(), m_ui->txtOrg_0->Text(),
                 m_ui->txtOrg_1->Text(), m_ui->txtOrg_2->Text(), m_ui->txtOrg_3->Text(), m_ui->TxtMethod->Text(),
                 d.Finished});
        });
    });
}

// ---- printing -------------------------------------------------------------------------------

void frmCS::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    // Paper size "W" chooses the whole-page layout; any other value takes the standard one.
    const bool whole = MedTechDialog().PaperSize() == QLatin1String("W");
    Show_WindowReport(whole ? QStringLiteral("\\LabPrint_CS_WholePage.RPT") : QStringLiteral("\\LabPrint_CS.RPT"),
                      {c.strRequestNum, c.strCompany, c.strAddress}, {{QStringLiteral("Antibiotic"), {c.strRequestNum}}},
                      QStringLiteral("Kirby - Bauer Method"));
}
