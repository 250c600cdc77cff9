/*
 * Enters, shows, saves and prints cut-off, threshold, short-form and Widal results through one
 * grid. Form_Load derives m_layout from the request context and shapes the grid; loading, keys,
 * saving and printing branch on that layout, so it has to be settled first. The row loaders fill
 * the grid from a stored procedure, fall back to the request's exam items when nothing is saved,
 * and keep each row's request in a hidden column that Save_Entries reads back. Widal uses a fixed
 * block of titres that Load_WidalResult and Save_Widal walk row by row.
 */
#include "forms/cutoff/frmWithCutOff.h"

#include "ui_frmWithCutOff.h"

#include "entry/modMain.h"
#include "forms/common/HcodeResultRow.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "forms/common/Signatories.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/family/Sorbel.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/MousePointer.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {

const com::Registration registration(QStringLiteral("frmWithCutOff"), [] { return std::make_unique<frmWithCutOff>(); });

// The date pairs this window works with. The constructor, the loading of the saved header and both
// saves take the same mask, so a pair added or dropped here changes all of them together.
constexpr int kPairs = modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kCentred = 4;
constexpr int kRequestCol = 5; // hidden: the row's request
constexpr int kResultCodeCol = 6; // threshold layout, hidden: the code F4 to F7 set
constexpr int kShortFormColumn = 3; // the result column of short-form rows among the exam-entry results
constexpr int kCellMaxLength = 200;
constexpr int kTitreMaxLength = 50;
constexpr int kWidalRows = 6;
constexpr int kWidalCols = 5;

// The order is part of the stored data: grid row r shows kAntigens[r - 1], and the titres are
// loaded and saved by row number alone. Reordering the names would put saved titres under the
// wrong antigen.
const char* const kAntigens[kWidalRows] = {"Typhoid \"O\" Somatic", "Typhoid \"H\" Flagellar", "PARA \"A\" Somatic",
                                           "PARA \"A\" Flagellar",  "PARA \"B\" Somatic",      "PARA \"B\" Flagellar"};

QString field(const data::Recordset& rs, const char* name) { return rt::TextOf(rs.Fields(QLatin1String(name))); }

// The Widal titre cells take the generic result columns row by row, Result20 left out (it holds
// the remarks).
int widalResultColumn(int row, int col)
{
    // Row and column count from 1. Row 4, column 4 gives n = 19 and stays 19; row 4, column 5
    // gives n = 20 and moves to 21; the last cell, row 6, column 5, gives 30 and moves to 31.
    const int n = (row - 1) * kWidalCols + col;
    return n < 20 ? n : n + 1;
}

} // namespace

frmWithCutOff::frmWithCutOff()
    : ResultForm(QStringLiteral("frmWithCutOff"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::G,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Tab,
                                   .enterOnKeyPress = true},
                  .enterMovesOn = {{"TxtMethod"}},
                  .growingRemarks = true,
                  .exitOnEscape = true,
                  .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmWithCutOff>())
{
}

// Defined here because the header only forward-declares Ui::frmWithCutOff, and the unique_ptr
// needs the complete type to delete it.
frmWithCutOff::~frmWithCutOff() = default;

family::Sorbel& frmWithCutOff::grid() const { return *m_ui->grdEntry; }

// Depends on its two arguments alone, and the codes are compared exactly. ValueType counts only
// for a panel: "D" with any ValueType is the short form, while "P" needs ValueType "D" to get
// there.
frmWithCutOff::Layout frmWithCutOff::LayoutFor(const QString& FormType, const QString& ValueType)
{
    const bool panel = FormType == QLatin1String("P");
    if (FormType == QLatin1String("5") || (panel && ValueType == QLatin1String("5")))
        return Layout::CutOff;
    if (FormType == QLatin1String("I") || (panel && ValueType == QLatin1String("I")))
        return Layout::Threshold;
    if (FormType == QLatin1String("D") || (panel && ValueType == QLatin1String("D")))
        return Layout::ShortForm;
    // Widal has no panel form, so "P" with ValueType "W" falls through to None.
    if (FormType == QLatin1String("W"))
        return Layout::Widal;
    return Layout::None;
}

void frmWithCutOff::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    setKeyPreview(true); // the common codes' keys act wherever the focus is
    // The grid exists only after setupUi, so its handler is attached here and not in the
    // constructor.
    grid().KeyDown = [this](int& KeyCode, int Shift) { grdEntry_KeyDown(KeyCode, Shift); };
}

void frmWithCutOff::Form_Load()
{
    const RequestContext& c = modMain::ctx();
    // Has to come before Format_CutOffGrid, which reads m_layout and leaves the grid alone while
    // it is None.
    m_layout = LayoutFor(c.strFormType, c.strValueType);
    Format_CutOffGrid();
    // Editing or verifying shows what was saved; a new entry starts from the server's moment.
    Show_SavedHeaderByMode(kPairs);
    if (m_layout == Layout::Widal) {
        m_ui->txtProfNum->setVisible(false);
        m_ui->Label2->setVisible(false);
    }
    Apply_StartupRights();
}

void frmWithCutOff::Format_CutOffGrid()
{
    // 750 twips, not the original's 500: a five-character item code then shows whole instead of
    // "S…" (the grid's other columns leave the room).
    constexpr int kCodeWidth = 750;
    family::Sorbel& g = grid();
    struct Column {
        const char* caption;
        int width;
        bool centred;
        bool locked;
    };
    // Applies one column table: the table's length sets the column count, and row 0 takes the
    // captions. The row layouts pass 2 rows, the header and one empty row, which is the starting
    // state the loaders rely on.
    const auto layOut = [&](int rows, int fixedCols, const std::vector<Column>& cols) {
        g.setCols(int(cols.size()));
        g.setRows(rows);
        g.setFixedCols(fixedCols);
        for (int i = 0; i < int(cols.size()); ++i) {
            g.setTextMatrix(0, i, QString::fromUtf8(cols[size_t(i)].caption));
            g.setColWidth(i, cols[size_t(i)].width);
            if (cols[size_t(i)].centred)
                g.setColAlignment(i, kCentred);
            // Called for unlocked columns too, so the lock state is set explicitly for each column
            // of the table.
            g.LockColumn(i, cols[size_t(i)].locked);
        }
    };
    // Only FormType "5" can show "Index Value": a panel reaches the cut-off layout with ValueType
    // "5", never "A".
    const QString valueCaption =
        modMain::ctx().strValueType == QLatin1String("A") ? QStringLiteral("Index Value") : QStringLiteral("Cut-Off Value");
    switch (m_layout) {
    case Layout::CutOff:
        layOut(2, 2, {{"Code", kCodeWidth, false, false}, {"Exam", 3000, false, false}, {"Result", 2000, true, false},
                      {"Rate Note", 2000, true, false}, {"", 2000, true, false}, {"", 0, false, true}});
        g.setTextMatrix(0, 4, valueCaption);
        break;
    case Layout::Threshold:
        // The only layout with seven columns. Form_KeyDown recognises it by that count before it
        // writes the hidden result code, so another layout must not grow to seven.
        layOut(2, 2, {{"Code", kCodeWidth, false, false}, {"Exam", 2000, false, false}, {"Patient's Value", 2000, true, false},
                      {"Interpretation", 2000, true, false}, {"Threshold Value", 3000, true, false},
                      {"", 0, false, true}, {"", 0, false, false}});
        break;
    case Layout::ShortForm:
        layOut(2, 2, {{"Code", kCodeWidth, false, false}, {"Exam", 3000, false, false}, {"Result", 2700, true, false},
                      {"Unit", 1000, true, true}, {"Remarks", 2500, false, false}, {"", 0, false, true}});
        break;
    case Layout::Widal:
        // Has no request column, since all the titres belong to the context's one request. Only
        // the antigen column is fixed.
        layOut(kWidalRows + 1, 1, {{"WIDAL TEST", 2000, false, false}, {"1:20", 1500, true, false}, {"1:40", 1500, true, false},
                                   {"1:80", 1500, true, false}, {"1:160", 1500, true, false}, {"1:320", 1500, true, false}});
        for (int r = 1; r <= kWidalRows; ++r)
            g.setTextMatrix(r, 0, QString::fromUtf8(kAntigens[r - 1]));
        break;
    case Layout::None:
        // Leaves before the column lengths and the cursor are set, because no columns were laid
        // out.
        return;
    }
    // What the saved rows' columns hold.
    for (int col = 0; col < g.Cols(); ++col)
        g.setColumnMaxLength(col, m_layout == Layout::Widal ? kTitreMaxLength : kCellMaxLength);
    // Entry starts in the first data row, at column 1 for Widal and column 2 for the layouts whose
    // code and exam columns are fixed.
    g.setRow(1);
    g.setCol(FirstEntryCol());
}

// The column where Enter wraps to the next row. The short form has 6 columns, so 6 - 2 = 4 skips
// the hidden request; Widal has 6 and no hidden one, so 6 - 1 = 5. Cut-off and threshold also stop
// at 4, before their hidden columns.
int frmWithCutOff::LastEntryCol() const
{
    switch (m_layout) {
    case Layout::ShortForm: return grid().Cols() - 2;
    case Layout::Widal: return grid().Cols() - 1;
    default: return 4;
    }
}

// ---- keys ---------------------------------------------------------------------------------------

void frmWithCutOff::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    struct Code {
        int key;
        const char* text;
        const char* resultCode; // nullptr: column 6 unchanged
    };
    // F2 and F3 carry no result code, so a code that F4 to F7 set earlier in that row stays in
    // column 6.
    static const Code codes[] = {{forms::vbKeyF2, "POSITIVE", nullptr},     {forms::vbKeyF3, "NEGATIVE", nullptr},
                                 {forms::vbKeyF4, "REACTIVE", "R"},          {forms::vbKeyF5, "NON-REACTIVE", "NR"},
                                 {forms::vbKeyF6, "INDETERMINATE", "I"},     {forms::vbKeyF7, "EQUIVOCAL", "E"}};
    for (const Code& code : codes) {
        if (KeyCode != code.key)
            continue;
        family::Sorbel& g = grid();
        g.CancelEdit(); // the code replaces whatever was being typed there
        g.setText(QLatin1String(code.text));
        // In the threshold layout F5 writes NON-REACTIVE into the current cell and NR into column
        // 6 of the same row. The other layouts have at most six columns, so they get the text
        // alone.
        if (code.resultCode && g.Cols() >= 7)
            g.setTextMatrix(g.Row(), kResultCodeCol, QLatin1String(code.resultCode));
        // KeyCode is passed by reference, so zeroing it hides F7 from whatever handles the key
        // next. The other code keys pass on unchanged.
        if (code.key == forms::vbKeyF7)
            KeyCode = 0;
        return;
    }
}

void frmWithCutOff::grdEntry_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    family::Sorbel& g = grid();
    // Runs before the test for Enter, so in the threshold layout each key that reaches the grid
    // refreshes the current row's threshold.
    if (m_layout == Layout::Threshold)
        Get_ThresholdValue(g.Row());
    if (KeyCode != forms::vbKeyReturn)
        return;
    // Wraps only from the last entry column and only while a row follows; on the last row the
    // cursor is not moved here.
    if (g.Col() == LastEntryCol() && g.Row() < g.Rows() - 1) {
        g.setCol(FirstEntryCol());
        g.setRow(g.Row() + 1);
    }
}

void frmWithCutOff::Get_ThresholdValue(int Row)
{
    family::Sorbel& g = grid();
    // Row 0 is the header, and a row past the end has no request or code to look up.
    if (Row < 1 || Row >= g.Rows())
        return;
    const RequestContext& c = modMain::ctx();
    // The lookup goes by the row's own request and exam code, not by the context's request alone.
    // When it returns no rows, column 4 keeps its text.
    auto rs = modMain::cnLab().CallProcedure(
        QStringLiteral("LABORATORY..Lab_FormMaker_ThresholdValue"),
        {c.strRequestNum, QString::number(c.intEntryMode), g.TextMatrix(Row, kRequestCol), g.TextMatrix(Row, 0)});
    // Every row is read; the last one wins.
    for (; !rs->EOF_(); rs->MoveNext())
        g.setTextMatrix(Row, 4, field(*rs, "TValue"));
    rs->Close();
}

// ---- loading ------------------------------------------------------------------------------------

void frmWithCutOff::Fill_Results()
{
    // The exam's method is the starting value. The cut-off and Widal loaders replace it when they
    // find a saved result; the short-form loader leaves it.
    m_ui->TxtMethod->setText(modMain::ctx().strMethod);
    switch (m_layout) {
    case Layout::CutOff:
    case Layout::Threshold: Load_CutOffResults(); break;
    case Layout::ShortForm: Load_ShortFormResults(); break;
    case Layout::Widal: Load_WidalResult(); break;
    case Layout::None: break;
    }
}

// The rows go into the grid's last row, which grows by one each; the empty row left at the end
// is dropped again, so that a grid without rows keeps its one empty row.
void frmWithCutOff::Fill_ExamItems(bool withDefaults)
{
    const RequestContext& c = modMain::ctx();
    family::Sorbel& g = grid();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_FormMaker_FillExams"),
                                             {c.strRequestNum, QString::number(c.intEntryMode)});
    // Without this return the trim after the loop would take the grid from 2 rows to 1 and leave
    // only the header.
    if (rs->EOF_()) {
        rs->Close();
        return;
    }
    for (; !rs->EOF_(); rs->MoveNext()) {
        // Filling starts at the grid's last row, so that row must still be the empty one from
        // Format_CutOffGrid. With three items, rows 1 to 3 are written, the count grows from 2 to
        // 5, and the trim brings it to 4.
        const int r = g.Rows() - 1;
        g.setTextMatrix(r, 0, field(*rs, "ExamId"));
        g.setTextMatrix(r, 1, field(*rs, "Exam"));
        g.setTextMatrix(r, 3, field(*rs, "Unit"));
        g.setTextMatrix(r, kRequestCol, field(*rs, "Lab#"));
        // Only the cut-off and threshold layouts ask for defaults. In the short form column 4
        // holds the remarks, which start out blank.
        if (withDefaults)
            g.setTextMatrix(r, 4, field(*rs, "DefaultValue"));
        g.setRows(g.Rows() + 1);
    }
    g.setRows(g.Rows() - 1);
    rs->Close();
}

void frmWithCutOff::Load_CutOffResults()
{
    const RequestContext& c = modMain::ctx();
    family::Sorbel& g = grid();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultWithCutOff"), {c.strRequestNum});
    // Nothing saved yet: the grid lists the request's exams with their default values instead.
    if (rs->EOF_()) {
        rs->Close();
        Fill_ExamItems(true);
        return;
    }
    for (; !rs->EOF_(); rs->MoveNext()) {
        const int r = g.Rows() - 1;
        const std::pair<int, const char*> cells[] = {{0, "ItemID"},      {1, "ExamName"}, {2, "PatientValue"},
                                                     {3, "CutOffValue"}, {4, "Result"},   {kRequestCol, "RequestNum"}};
        for (const auto& [col, name] : cells)
            g.setTextMatrix(r, col, field(*rs, name));
        // The window has one method box and one professional number box, so with several rows the
        // last row's values remain.
        m_ui->TxtMethod->setText(field(*rs, "Method"));
        m_ui->txtProfNum->setText(field(*rs, "ProfNum"));
        g.setRows(g.Rows() + 1);
    }
    g.setRows(g.Rows() - 1);
    rs->Close();
}

void frmWithCutOff::Load_ShortFormResults()
{
    const RequestContext& c = modMain::ctx();
    family::Sorbel& g = grid();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_FormMaker_GetResult_ShortForm"),
                                             {c.strRequestNum, QString::number(c.intEntryMode)});
    if (rs->EOF_()) {
        rs->Close();
        // No saved result means there is nothing to verify or print, so the buttons go off before
        // the blank exam rows are listed.
        Disable_VerifyAndPrint();
        Fill_ExamItems(false);
        return;
    }
    for (; !rs->EOF_(); rs->MoveNext()) {
        const int r = g.Rows() - 1;
        const std::pair<int, const char*> cells[] = {{0, "ExamId"}, {1, "Exam"},    {2, "Result"},
                                                     {3, "Unit"},   {4, "Remarks"}, {kRequestCol, "RequestNum"}};
        for (const auto& [col, name] : cells)
            g.setTextMatrix(r, col, field(*rs, name));
        g.setRows(g.Rows() + 1);
    }
    g.setRows(g.Rows() - 1);
    rs->Close();
}

void frmWithCutOff::Load_WidalResult()
{
    RequestContext& c = modMain::ctx();
    // Without a saved row the grid keeps its antigen names and empty titres, and the method set by
    // Fill_Results stays.
    const std::optional<HcodeResultRow> row = Get_HcodeResultRow(c.strRequestNum);
    if (!row) {
        Disable_VerifyAndPrint();
        return;
    }
    // Comes before the context's method, sample number and finished moment are read below. c is a
    // reference, so it shows whatever this call changes there.
    modMain::Get_ResultHeader();
    family::Sorbel& g = grid();
    for (int r = 1; r <= kWidalRows; ++r)
        for (int col = 1; col <= kWidalCols; ++col)
            g.setTextMatrix(r, col, row->Result(widalResultColumn(r, col)));
    m_ui->TxtMethod->setText(c.strResultMethod);
    m_ui->txtAccNum->setText(c.strAccessionNum);
    // Column 20 is the one widalResultColumn skips, so the remarks never collide with a titre.
    m_ui->txtRemarks->setText(row->Result(20));
    ::Show_Moment(*m_ui->dtSubmitted, *m_ui->dtSubmittedTime, row->samplesubmitted);
    ::Show_Moment(*m_ui->dtLRADate, *m_ui->dtLRATime, row->lratime ? *row->lratime : PickerMoment());
    // A finished moment saved as Null reads as none: the server's moment then, as for the LRA time.
    ::Show_Moment(*m_ui->dtFinishedDate, *m_ui->dtFinishedTime,
                  c.dtResultFinished == rt::Date() ? PickerMoment() : c.dtResultFinished);
}

// ---- saving -------------------------------------------------------------------------------------

bool frmWithCutOff::Save_Entries()
{
    RequestContext& c = modMain::ctx();
    family::Sorbel& g = grid();
    // Text still being typed in a cell has to reach the grid first, or the loop below would read
    // the cell's old value.
    g.CommitEdit();
    // Runs before the loop because the rows take the sample number and remarks from the context,
    // not from the boxes.
    const modMain::EntryDates d = Keep_ResultHeader(kPairs);
    // The row procedures take these date values, while the logbook entry takes the forms held in
    // d.
    const rt::Date submitted = modMain::EntryDateValue(d.Submitted);
    const rt::Date logbook = modMain::EntryDateValue(d.Logbook);
    const rt::Date finished = modMain::EntryDateValue(d.Finished);
    const bool panel = c.strFormType == QLatin1String("P");
    const modMain::SaveOptions options{.transaction = true, .recordsVerification = true, .verify = mVerify};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        const int rows = g.Rows(); // read once: every row is saved, an empty one too
        for (int r = 1; r < rows; ++r) {
            // A panel's rows all go under the context's request; otherwise each row uses the
            // request its loader put in hidden column 5.
            const QString request = panel ? c.strRequestNum : g.TextMatrix(r, kRequestCol);
            run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, c.strAccessionNum), [&](int) {
                if (m_layout == Layout::ShortForm) {
                    // The 23 values of a short-form row, then the procedure's last three: the
                    // short form's result column, the method and the finished moment again.
                    rt::VariantList v(26, rt::Variant(QString()));
                    // The indexes are positions in the procedure's parameter list, so they must
                    // not shift. Positions not assigned below go out as empty text.
                    v[0] = request;
                    v[3] = g.TextMatrix(r, 3);
                    v[5] = g.TextMatrix(r, 2);
                    v[13] = c.strRemarks;
                    v[14] = c.strAccessionNum;
                    v[15] = submitted;
                    v[16] = logbook;
                    // The row's place in the grid, counted from 1, is saved with it.
                    v[18] = r;
                    v[19] = g.TextMatrix(r, 0);
                    v[20] = g.TextMatrix(r, 4);
                    v[21] = m_ui->TxtMethod->Text();
                    v[22] = finished;
                    v[23] = kShortFormColumn;
                    v[24] = m_ui->TxtMethod->Text();
                    v[25] = finished;
                    modMain::cnLab().CallProcedure(QStringLiteral("Lab_ResultEntryDLL_SaveIndividualResultEntries"), v);
                    // Ends only this row's callback; the loop goes on with the next row. It keeps
                    // a short-form row from also being saved by the cut-off procedure below.
                    return;
                }
                modMain::cnLab().CallProcedure(
                    QStringLiteral("Laboratory..Lab_SaveWithCutOff"),
                    {c.strAccessionNum, submitted, logbook, request, g.TextMatrix(r, 0), c.strFormType, g.TextMatrix(r, 1),
                     g.TextMatrix(r, 2), g.TextMatrix(r, 3), g.TextMatrix(r, 4), c.strRemarks, r,
                     m_ui->TxtMethod->Text(), finished});
            });
        }
        // Nothing is posted: the window's reagent list is never filled.
    });
}

// One statement with all thirty titres, in one transaction with its logbook row and verification.
bool frmWithCutOff::Save_Widal()
{
    const RequestContext& c = modMain::ctx();
    family::Sorbel& g = grid();
    g.CommitEdit();
    const modMain::EntryDates d = modMain::Format_EntryDates(*this, kPairs);
    const modMain::SaveOptions options{.transaction = true, .recordsVerification = true, .verify = mVerify};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        // Read from the box, unlike in Save_Entries, and used for both the logbook entry and the
        // result row.
        const QString sample = m_ui->txtAccNum->Text();
        run.Request(modMain::Logbook_Entry(c.strRequestNum, d.Submitted, d.Finished, sample), [&](int) {
            rt::VariantList v{c.strRequestNum, d.Submitted, d.Logbook, sample};
            // The same row-by-row order as in Load_WidalResult. The values are positional: 4
            // before the titres, 6 x 5 = 30 titres and 4 after, 38 in all.
            for (int r = 1; r <= kWidalRows; ++r)
                for (int col = 1; col <= kWidalCols; ++col)
                    v.push_back(g.TextMatrix(r, col));
            v.insert(v.end(), {m_ui->TxtMethod->Text(), m_ui->txtRemarks->Text(), m_ui->TxtMethod->Text(), d.Finished});
            modMain::cnLab().CallProcedure(QStringLiteral("Lab_Save_Widal"), v);
        });
    });
}

// ---- report -------------------------------------------------------------------------------------

void frmWithCutOff::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    // "W" selects the whole-page report; any other paper size gets the standard one. Widal has a
    // single report and ignores the choice.
    const bool whole = MedTechDialog().PaperSize() == QLatin1String("W");
    const QString title = QStringLiteral("Laboratory Result");
    switch (m_layout) {
    case Layout::CutOff:
    case Layout::Threshold:
        Show_WindowReport(whole ? QStringLiteral("\\LabPrint_WithCutOff_Whole.RPT") : QStringLiteral("\\LabPrint_WithCutOff.RPT"),
                          {c.strAddress, c.strRequestNum}, {}, title);
        break;
    case Layout::ShortForm:
        // The short-form report also takes the entry mode, as the procedure that loads these rows
        // does.
        Show_WindowReport(whole ? QStringLiteral("\\LabPrint_ShortFormWithRemark_WholePage.rpt")
                                : QStringLiteral("\\LabPrint_ShortFormWIthRemark.RPT"),
                          {c.strAddress, c.strRequestNum, QString::number(c.intEntryMode)}, {}, title);
        break;
    case Layout::Widal:
        Show_WindowReport(QStringLiteral("\\LabPrint_Widal.RPT"), {c.strAddress, c.strRequestNum}, {}, title);
        break;
    case Layout::None: break;
    }
}
