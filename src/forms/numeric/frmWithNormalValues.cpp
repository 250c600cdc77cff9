/*
 * Holds a request's tests in one grid, each row with a result, its normal values and their
 * converted counterparts, and saves the rows in one transaction. Load_ResultRows decides where the
 * rows come from; picking an instrument clears the grid and loads it again. The age and reagent
 * lists overwrite normal values in rows that are already there, so they have to run after a load.
 * Edits reach the grid's cells at once, and Save_Step copies the cells into m_rows and
 * m_statements, two lists that share one index, before anything is written.
 */
#include "forms/numeric/frmWithNormalValues.h"

#include "entry/FormHelpers.h"
#include "entry/StockCard.h"
#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/ReagentList.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "forms/common/Signatories.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Runtime.h"
#include "ui_frmWithNormalValues.h"

#include "forms/numeric/NumericDialogs.h"
#include "forms/numeric/frmCompute.h"
#include "forms/numeric/frmSearchInstrument.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"

#include <QMetaObject>

using namespace qm;

namespace {

const qm::com::Registration registration(QStringLiteral("frmWithNormalValues"),
                                         [] { return std::make_unique<frmWithNormalValues>(); });

constexpr int kCentreCentre = 4;
constexpr long kEditorForeColor = 0x400000; // dark blue
constexpr int kUpperCase = 1;
constexpr int kNoFilter = 3;
constexpr int kConversionLayout = 160;

constexpr int kCellMaxLength = 8000;
// The constructor, Form_Load and Build_ResultStatements use the same set, so they agree on which
// dates the window handles.
constexpr int kPairs = modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
// The analyser whose results are read from the laboratory database, by its exact name.
const QString kAnalyser = QStringLiteral("VITROS 250");

// A field's position found without making a text of its name (the loads read some fifty fields a
// row); -1 when the records have no such field.
int fieldIndex(const std::shared_ptr<data::Recordset>& rs, const char* name)
{
    const QLatin1StringView wanted(name);
    const QStringList& names = rs->FieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (data::SameFieldName(names[i], wanted))
            return i;
    return -1;
}

// A field of the current record by its position, or by its name when it has none: an unknown name
// fails as reading it does.
QString field(const std::shared_ptr<data::Recordset>& rs, int index, const char* name)
{
    return rt::TextOf(index >= 0 ? rs->Fields(index) : rs->Fields(QLatin1String(name)));
}

QString field(const std::shared_ptr<data::Recordset>& rs, const char* name)
{
    return field(rs, fieldIndex(rs, name), name);
}

void closeIfOpen(const std::shared_ptr<data::Recordset>& rs)
{
    // State 1 is ADO's open state. An empty pointer or a closed recordset is passed over, so a
    // loader can call this on each way out without checks of its own.
    if (rs && rs->State() == 1)
        rs->Close();
}

} // namespace

frmWithNormalValues::frmWithNormalValues()
    : ResultForm(QStringLiteral("frmWithNormalValues"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::G,
                  .sampleNumber = {.box = "txtAccNum", .message = kSampleNumberMessage, .nextPicker = "dtSubmitted"},
                  .growingRemarks = true,
                  .header = {.pairs = kPairs}}),
      ui(std::make_unique<Ui::frmWithNormalValues>())
{
}

frmWithNormalValues::~frmWithNormalValues() = default;

void frmWithNormalValues::SetupUi()
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    Setup_Template();
    // The widgets exist from setupUi on, so no handler can be set before it.
    ui->grdEntry->KeyDown = [this](int& KeyCode, int& Shift) { grdEntry_KeyDown(KeyCode, Shift); };
    ui->grdEntry->Change = [this] { grdEntry_Change(); };
    ui->grdEntry->RowColChange = [this] { grdEntry_RowColChange(); };
    ui->grdEntry->GotFocus = [this] { grdEntry_GotFocus(); };
    ui->TxtMethod->KeyDown = [this](int& KeyCode, int Shift) { TxtMethod_KeyDown(KeyCode, Shift); };
    ui->txtAccNum->KeyDown = [this](int& KeyCode, int Shift) { txtAccNum_KeyDown(KeyCode, Shift); };
    ui->cboAge->Click = [this] { cboAge_Click(); };
    ui->cboMethod->Click = [this] { cboMethod_Click(); };
    ui->chkInstrument->Click = [this] { chkInstrument_Click(); };
}

// ---- start-up and loading -------------------------------------------------------------------

void frmWithNormalValues::Form_Load()
{
    // F3 opens the normal-value and unit columns for ColumnOpen; a new load closes them there
    // again.
    m_normalValuesOpen = false;
    Format_ResultGrid();
    // Editing or verifying shows what was saved; a new entry starts from the server's moment.
    Show_SavedHeaderByMode(kPairs);
    if (!ui->grdEntry->isHidden())
        ui->grdEntry->setcol(colSResult);
    Apply_StartupRights();
}

// Looks for the age group that fits the rows shown, with the first row's test as the measure. A
// grid that has the header alone is passed over, as it has no row 1 to compare.
void frmWithNormalValues::Form_Activate()
{
    if (!ui->cboAge->isHidden() && ui->grdEntry->Rows() > 1)
        Select_AgeGroup(ui->grdEntry->TextMatrix(1, colExamCode), 1);
}

// Brings the grid back to the header and one blank data row. It has to run before new rows are
// loaded, because Fill_GridRows begins at the last row it finds and would otherwise add to the
// rows of the load before.
void frmWithNormalValues::Format_ResultGrid()
{
    auto& g = *ui->grdEntry;
    g.setCols(kLayoutCols);
    g.setRows(2);
    // The kept row must not carry a result of the road loaded before (an analyser value shown
    // after going back to manual entry).
    for (int column = 0; column < kLayoutCols; ++column)
        g.setTextMatrix(1, column, QString());
    g.setFixedCols(2);
    // Width 0 hides the key and limit columns, but their cells stay in use: the conversion and the
    // lookups read the exam code, and the save reads them all.
    const std::pair<int, int> widths[] = {{colRequestNum, 0}, {colExamCode, 0}, {colExamName, 2600}, {colSResult, 2000},
                                          {colSNValue, 1500}, {colSMin, 0},      {colSMax, 0},         {colSUnit, 1000},
                                          {colCResult, 2000}, {colCNValue, 1500}, {colCMin, 0},        {colCMax, 0},
                                          {colCUnit, 1000}};
    for (const auto& [column, twips] : widths)
        g.setColWidth(column, twips);
    g.setEnableColumn(colSResult, true);
    // What the result and normal-value columns of the saved rows hold.
    for (int column : {colSResult, colSNValue, colSUnit})
        g.setcolumnMaxLength(column, kCellMaxLength);
    g.setcolumnformat(colSResult, kUpperCase);
    for (int column : {colSResult, colSNValue, colCResult, colCNValue})
        g.setColAlignment(column, kCentreCentre);
    // The headers are placed by position, so their order has to follow the numbers of the column
    // constants.
    const char* const headers[kLayoutCols] = {"RequestNum", "ExamID", "  Exam", "Result", "Normal Value",
                                              "Unit", "Min Value", "Max Value", "Result", "Normal Value",
                                              "Unit", "Min Value", "Max Value", "Factor", "FType"};
    for (int column = 0; column < kLayoutCols; ++column)
        g.setTextMatrix(0, column, QLatin1String(headers[column]));
}

void frmWithNormalValues::Fill_Results()
{
    RequestContext& c = modMain::ctx();
    Load_NewReagentList();
    Load_ResultRows();
    if (c.intResultIndex == kConversionLayout) {
        ui->Label1_1->setCaption(QStringLiteral("CONVENTIONAL"));
        ui->Label1_0->setCaption(QString());
    }
    ui->grdEntry->setEnableColumn(colSResult, true);
    // The converted result follows from the result and the factor, so its column is closed to
    // typing.
    ui->grdEntry->setEnableColumn(colCResult, false);
    // One column past the layout, where Toggle_PrintMark puts its "Y" for Row_Selection to find.
    // Format_ResultGrid sets the width back to kLayoutCols, so a reload drops the marks and does
    // not widen the grid further.
    ui->grdEntry->setCols(ui->grdEntry->Cols() + 1);
    // The recorded reagent's name only: the normal values already came with the rows.
    ReagentList(*this).Show_RecordedReagent();
}

// Writes each record into the last row and then adds a blank row for the next, so one row too many
// remains and the caller drops it. Starting from 2 rows, three records fill rows 1 to 3 and leave
// 5 rows, which the caller cuts to 4. Callers test for an empty recordset first: with no records
// nothing is added, and the cut would take away the kept blank row.
void frmWithNormalValues::Fill_GridRows(const std::shared_ptr<data::Recordset>& rs, std::initializer_list<GridCell> cells,
                                        const char* examField, const std::function<void(int Row)>& more)
{
    auto& g = *ui->grdEntry;
    // Each field looked up once for all the records; a name the records lack fails as its read does.
    std::vector<int> at;
    at.reserve(cells.size());
    for (const GridCell& cell : cells)
        at.push_back(fieldIndex(rs, cell.field));
    const int examAt = fieldIndex(rs, examField);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const int r = g.Rows() - 1;
        // Moves in step with the cells below, so each cell meets the field position that was
        // looked up for it.
        auto i = at.begin();
        for (const GridCell& cell : cells)
            g.setTextMatrix(r, cell.column, field(rs, *i++, cell.field));
        g.setTextMatrix(r, colExamName, QStringLiteral("  ") + field(rs, examAt, examField));
        // Runs while the record is still the current one, so the caller can read further fields of
        // it for row r.
        if (more)
            more(r);
        g.setRows(g.Rows() + 1);
    }
}

// Tries the sources in a fixed order: an instrument in the header sends the load to
// Load_InstrumentValues, otherwise rows saved earlier are shown again, and a request with none
// gets its tests fresh, with normal values but no results. The first source that applies ends the
// search.
void frmWithNormalValues::Load_ResultRows()
{
    RequestContext& c = modMain::ctx();
    auto& g = *ui->grdEntry;
    modMain::Get_ResultHeader();
    if (!rt::Trim(c.strInstrumentID).isEmpty()) {
        Load_InstrumentValues();
        return;
    }

    auto saved = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_FormMaker_GetResult_ReagentValues"),
                                                {c.strRequestNum});
    if (!saved->EOF_()) {
        Fill_GridRows(saved,
                      {{colRequestNum, "RequestNum"}, {colExamCode, "ExamCode"}, {colSResult, "sResult"},
                       {colSNValue, "sNValues"},      {colSUnit, "sUnit"},       {colSMin, "sMin"},
                       {colSMax, "sMax"},             {colCResult, "CResult"},   {colCNValue, "CNValues"},
                       {colCUnit, "CUnit"},           {colCMin, "CMin"},         {colCMax, "CMax"},
                       {colFactor, "Factor"},         {colFormType, "FormType"}},
                      "ExamName", [&](int) { ui->TxtMethod->setText(c.strResultMethod); });
        Load_ReagentList();
        g.setRows(g.Rows() - 1);
        closeIfOpen(saved);
        return;
    }
    closeIfOpen(saved);

    auto fresh = modMain::cnLab().CallProcedure(QStringLiteral("Lab_FormMaker_FillReagentValues"),
                                                {c.strRequestNum, QString::number(c.intEntryMode)});
    // A request without tests keeps the blank row of Format_ResultGrid, which
    // Build_ResultStatements later skips.
    if (fresh->EOF_()) {
        closeIfOpen(fresh);
        return;
    }
    Fill_GridRows(fresh,
                  {{colRequestNum, "RequestNum"}, {colExamCode, "code"}, {colSNValue, "sNValue"}, {colSMin, "sMin"},
                   {colSMax, "sMax"},             {colSUnit, "sUnit"},   {colCNValue, "CNValue"}, {colCMin, "CMin"},
                   {colCMax, "CMax"},             {colCUnit, "CUnit"},   {colFactor, "Factor"},   {colFormType, "FormType"}},
                  "Exam");
    // The spare row goes before the two steps below, which ask the database about each row's exam
    // code.
    g.setRows(g.Rows() - 1);
    Setup_AgeList();
    // After the age groups on purpose of order: where a test has values for both, the reagent's
    // range and unit replace those of the age group.
    Load_NewReagentList();
    closeIfOpen(fresh);
}

// ---- keys, editing and conversion -----------------------------------------------------------

bool frmWithNormalValues::ColumnOpen(int Col) const
{
    // The converted columns are not among the open ones, whatever F3 has done.
    return Col == colSResult || (m_normalValuesOpen && (Col == colSNValue || Col == colSUnit));
}

// Handles the grid's function keys, then converts the current row again whatever the key was. A
// reagent picked with F4 brings a new factor, and a computation with F10 a new result, and both
// need that second step to show in the converted column.
void frmWithNormalValues::grdEntry_KeyDown(int& KeyCode, int& Shift)
{
    (void)Shift; // a key acts the same with Shift, Ctrl or Alt
    auto& g = *ui->grdEntry;
    const int r = g.Row();
    const int c = g.col();
    switch (KeyCode) {
    case forms::vbKeyReturn:
        if (ColumnOpen(c)) {
            // Puts the editor's text into the cell first, because Convert_Row reads the cells and
            // not the editor.
            g.setTextMatrix(r, c, g.Text());
            Colour_Editor();
        }
        break;
    case forms::vbKeyF3:
        m_normalValuesOpen = true;
        g.setEnableColumn(colSNValue, true);
        g.setcolumnformat(colSNValue, kUpperCase);
        g.setEnableColumn(colSUnit, true);
        g.setcolumnformat(colSUnit, kNoFilter);
        break;
    case forms::vbKeyF4:
        Lookup_Reagent(QString(), g.TextMatrix(r, colExamCode), g.TextMatrix(r, colRequestNum));
        break;
    case forms::vbKeyF5:
        Toggle_PrintMark(r);
        break;
    case forms::vbKeyF10:
        Show_Computation(r);
        break;
    default:
        break;
    }
    // The current cell again: a dialog opened above may have moved nothing, but read it anew.
    Convert_Row(g.Row(), g.col());
    Colour_Editor();
}

// Converts in the direction given by the column: from the result column it fills the converted
// one, and from the converted column it works back to the result. The last argument of
// Compute_Value names the column the value came from. The header and rows past the end are
// ignored.
void frmWithNormalValues::Convert_Row(int Row, int Col)
{
    auto& g = *ui->grdEntry;
    if (Row < 1 || Row >= g.Rows())
        return;
    if (Col == colSResult) {
        g.setTextMatrix(Row, colCResult,
                        modMain::Compute_Value(g.TextMatrix(Row, colFactor), g.TextMatrix(Row, colSResult),
                                               g.TextMatrix(Row, colExamCode), colSResult));
    } else if (Col == colCResult) {
        const QString x = modMain::Compute_Value(g.TextMatrix(Row, colFactor), g.TextMatrix(Row, colCResult),
                                                 g.TextMatrix(Row, colExamCode), colCResult);
        // Working back, a value that cannot be computed leaves the entered result in place; the
        // other direction writes the empty text.
        if (!x.isEmpty())
            g.setTextMatrix(Row, colSResult, x);
    }
}

// Runs on each edit, so the converted result keeps up with typing and does not wait for Return.
// Edits in other columns are stored and nothing is computed from them.
void frmWithNormalValues::grdEntry_Change()
{
    auto& g = *ui->grdEntry;
    const int r = g.Row();
    const int c = g.col();
    if (r < 1 || r >= g.Rows())
        return;
    g.setTextMatrix(r, c, g.Text());
    if (c != colSResult)
        return;
    // A result and its conversion belong together: one that cannot be computed is empty, never
    // the conversion of an earlier keystroke.
    g.setTextMatrix(r, colCResult,
                    modMain::Compute_Value(g.TextMatrix(r, colFactor), g.TextMatrix(r, colSResult),
                                           g.TextMatrix(r, colExamCode), colSResult));
}

void frmWithNormalValues::grdEntry_RowColChange()
{
    Colour_Editor();
}

void frmWithNormalValues::Colour_Editor()
{
    // In the normal-value column the editor keeps the colour it has.
    if (ui->grdEntry->col() != colSNValue)
        ui->grdEntry->setForeColor(kEditorForeColor);
}

void frmWithNormalValues::grdEntry_GotFocus()
{
    ui->grdEntry->setcol(colSResult);
}

void frmWithNormalValues::TxtMethod_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != forms::vbKeyReturn)
        return;
    // Return in the method box leads into the result column, the same column that
    // grdEntry_GotFocus chooses.
    ui->grdEntry->setcol(colSResult);
    ui->grdEntry->SetFocus();
}

// Return in the sample number moves on to the next field. When the analyser is the chosen
// instrument it first reloads the grid, since its results are looked up by this number; the grid
// is cleared before that so that no row of the former sample remains.
void frmWithNormalValues::txtAccNum_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode != forms::vbKeyReturn)
        return;
    // The analyser's results for the sample are read in by the instrument road.
    if (ui->lblInstrumentName->Caption() == kAnalyser) {
        Format_ResultGrid();
        Load_MachineResults();
    }
    SendTab();
}

// Opens the reagent search through Qt's meta-object call, so showSearchForm has to be invokable
// with exactly these argument types; otherwise invokeMethod returns false and an error is raised.
// The row is noted before the search opens, so the values go to the row the user started from.
void frmWithNormalValues::Lookup_Reagent(const QString& Key1, const QString& ExamCode, const QString& RequestNum)
{
    auto& g = *ui->grdEntry;
    const int r = g.Row();
    QObject* search = modMain::objLabExams();
    if (!search)
        rt::raise(rt::errObjectNotSet);
    QObject* item = nullptr;
    // A direct connection runs the search inside this call, so item is set by the time it returns.
    const bool called = QMetaObject::invokeMethod(search, "showSearchForm", Qt::DirectConnection,
                                                  Q_RETURN_ARG(QObject*, item), Q_ARG(int, 9), Q_ARG(QString, Key1),
                                                  Q_ARG(QString, ExamCode), Q_ARG(QString, RequestNum));
    if (!called)
        rt::raise(rt::errNoSuchMember, rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": showSearchForm"));
    const auto prop = [item](const char* name) { return item ? item->property(name).toString() : QString(); };
    // A search that returns no object gives an empty code here as well, so both cases end with the
    // message and an unchanged row.
    if (prop("code").isEmpty()) {
        forms::MsgBox(QStringLiteral("Invalid Reagent Code!"), forms::vbExclamation | forms::vbOKOnly,
                      QStringLiteral("Invalid Code"));
        return;
    }
    const std::pair<int, const char*> cells[] = {{colSNValue, "sNValue"}, {colSMin, "sMin"},     {colSMax, "sMax"},
                                                 {colSUnit, "sUnit"},     {colCNValue, "CNValue"}, {colCMin, "CMin"},
                                                 {colCMax, "CMax"},       {colCUnit, "CUnit"},   {colFactor, "Factor"},
                                                 {colFormType, "FormType"}};
    for (const auto& [column, name] : cells)
        g.setTextMatrix(r, column, prop(name));
}

// Marks a row for printing or takes the mark back. Stars are removed from the name first, so they
// cannot pile up: "  Sodium" becomes "*  Sodium", and the next F5 gives "  Sodium" again. The name
// is not among the saved values, so the star stays in the grid and the report selection.
void frmWithNormalValues::Toggle_PrintMark(int Row)
{
    auto& g = *ui->grdEntry;
    if (Row < 1 || Row >= g.Rows())
        return;
    const int last = g.Cols() - 1;
    QString name = g.TextMatrix(Row, colExamName);
    name.remove(QLatin1Char('*'));
    if (g.TextMatrix(Row, last) == QLatin1String("Y")) {
        g.setTextMatrix(Row, last, QString());
        g.setTextMatrix(Row, colExamName, name);
    } else {
        g.setTextMatrix(Row, last, QStringLiteral("Y"));
        g.setTextMatrix(Row, colExamName, QStringLiteral("*") + name);
    }
}

void frmWithNormalValues::Show_Computation(int Row)
{
    auto& g = *ui->grdEntry;
    // The last row's exam code decides whether the computation is offered, while the dialog works
    // on the row passed in.
    const QString lastExam = g.TextMatrix(g.Rows() - 1, colExamCode);
    if (lastExam != QLatin1String("255") && lastExam != QLatin1String("1"))
        return;
    std::unique_ptr<QObject> object = com::CreateObject(QStringLiteral("frmCompute"));
    auto* dialog = dynamic_cast<frmCompute*>(object.get());
    // The registry hands back a plain QObject, so the class is checked before the dialog's own
    // methods are used.
    if (!dialog)
        rt::raise(rt::errTypeMismatch, {}, QStringLiteral("frmCompute"));
    dialog->setintExamID(rt::CInt(rt::Variant(g.TextMatrix(Row, colExamCode))));
    dialog->Show_Sample(g.TextMatrix(Row, colExamName), ui->txtAccNum->Text());
    dialog->Show(forms::vbModal);
    // Closed without computing: the result stays as it was.
    if (!dialog->Computed())
        return;
    // A computed 5.678 is written as "5.68", or as "*5.68" when the dialog reports a repeat.
    QString result = rt::Format(rt::Variant(dialog->dblResult()), QStringLiteral("0.00"));
    if (dialog->intRepeated() == 1)
        result.prepend(QLatin1Char('*'));
    g.setTextMatrix(Row, colSResult, result);
    ui->buttons->cmdSave().setFocus(Qt::OtherFocusReason);
}

// ---- normal values by age group, reagent and sex -----------------------------------------------

namespace {

bool isTrue(const std::shared_ptr<data::Recordset>& rs, const char* name)
{
    // A Null flag counts as false; it is tested first so that CBool is not given a Null.
    const rt::Variant v = rs->Fields(QLatin1String(name));
    return !v.isNull() && rt::CBool(v);
}

// A list position the database gave for a row; Null means the first.
int listPosition(const rt::Variant& v) { return v.isNull() ? 0 : rt::CInt(v); }

} // namespace

// Reads the normal values of the chosen age group into each row. The index stays at -1 until all
// rows are done, so a read that fails halfway does not pass for a finished one when Setup_AgeList
// compares it.
void frmWithNormalValues::cboAge_Click()
{
    auto& g = *ui->grdEntry;
    m_ageRowsReadFor = -1;
    for (int r = 1; r < g.Rows(); ++r)
        Load_AgeNormalValues(g.TextMatrix(r, colExamCode), r);
    m_ageRowsReadFor = ui->cboAge->ListIndex();
}

// Works as cboAge_Click does, for the reagent list; Load_NewReagentList checks the index it
// leaves.
void frmWithNormalValues::cboMethod_Click()
{
    auto& g = *ui->grdEntry;
    m_reagentRowsReadFor = -1;
    for (int r = 1; r < g.Rows(); ++r)
        Load_ReagentNormalValues(g.TextMatrix(r, colExamCode), r);
    m_reagentRowsReadFor = ui->cboMethod->ListIndex();
}

// Prepares the age list for the rows just loaded: it shows the frame if a test has age-dependent
// values, fills the list, selects the group found for the rows and makes sure that the rows hold
// that group's values.
void frmWithNormalValues::Setup_AgeList()
{
    RequestContext& c = modMain::ctx();
    auto& g = *ui->grdEntry;
    auto& ages = *ui->cboAge;
    m_ageRowsReadFor = -1;
    for (int r = 1; r < g.Rows(); ++r) {
        auto rs = modMain::cnLab().CallProcedure(QStringLiteral("fn_LabIsAgeNValueFormat"), {g.TextMatrix(r, colExamCode)});
        // One such test is enough to show the frame, and a later test without age groups does not
        // hide it again.
        if (!rs->EOF_() && isTrue(rs, "IsAge"))
            ui->fraAge->setVisible(true);
        closeIfOpen(rs);
    }

    auto list = modMain::cnLab().CallProcedure(QStringLiteral("Lab_BF_GetAgeNValues"), {c.strExamCode, QString()});
    if (!list->EOF_()) {
        ages.Clear();
        for (; !list->EOF_(); list->MoveNext())
            ages.AddItem(field(list, "Age"));
        ages.setListIndex(0);
    }
    closeIfOpen(list);
    // Without age groups the normal values that came with the rows stay.
    if (ages.ListCount() == 0)
        return;

    for (int r = 1; r < g.Rows(); ++r) {
        auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_GetAgeCode"), {g.TextMatrix(r, g.Cols() - 1)});
        // Each row can move the selection, so the last row for which a code is found decides.
        if (!rs->EOF_())
            ages.setListIndex(listPosition(rs->Fields(QLatin1String("AgeCode"))));
        closeIfOpen(rs);
    }
    // The list's click read every row for the group it ended on: the same reads again would
    // write the same values.
    if (m_ageRowsReadFor == ages.ListIndex())
        return;
    for (int r = 1; r < g.Rows(); ++r)
        Load_AgeNormalValues(g.TextMatrix(r, colExamCode), r);
}

// Replaces a row's normal values, limits, units and factor with those of the selected age group.
// The procedure counts groups from 1 and the list from 0, so the third entry, index 2, asks for
// "3". If it has no record for the test, the row stays as it was.
void frmWithNormalValues::Load_AgeNormalValues(const QString& ExamCode, int Row)
{
    auto& g = *ui->grdEntry;
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_BF_GetAgeNValues"),
                                             {ExamCode, QString::number(ui->cboAge->ListIndex() + 1)});
    if (!rs->EOF_()) {
        const std::pair<int, const char*> cells[] = {
            {colSNValue, "RangeValue"},   {colSMin, "MinValue"},         {colSMax, "MaxValue"},
            {colSUnit, "Unit"},           {colCNValue, "CRangeValue"},   {colCMin, "CMinValue"},
            {colCMax, "CMaxValue"},       {colCUnit, "ConversionUnit"},  {colFactor, "ConversionFactor"}};
        for (const auto& [column, name] : cells)
            g.setTextMatrix(Row, column, field(rs, name));
    }
    closeIfOpen(rs);
}

// Works back from a row's normal value to its age group: it asks for each group's range and
// selects the group whose text is the same. A match on group 3 selects index 2; without a match
// the selection stays as it is.
void frmWithNormalValues::Select_AgeGroup(const QString& ExamCode, int Row)
{
    auto& ages = *ui->cboAge;
    const int groups = ages.ListCount();
    for (int k = 1; k <= groups; ++k) {
        auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_BF_GetAgeNValues"), {ExamCode, QString::number(k)});
        if (!rs->EOF_()) {
            const rt::Variant range = rs->Fields(QLatin1String("RangeValue"));
            if (!range.isNull() && rt::TextOf(range) == ui->grdEntry->TextMatrix(Row, colSNValue))
                ages.setListIndex(k - 1);
        }
        closeIfOpen(rs);
    }
}

// Fills the reagent list with a selection made, then reads the normal values into the rows unless
// the click that came with the selection has already done so for the same entry.
void frmWithNormalValues::Load_NewReagentList()
{
    Fill_ReagentList(true);
    auto& g = *ui->grdEntry;
    if (ui->cboMethod->ListCount() == 0 || m_reagentRowsReadFor == ui->cboMethod->ListIndex())
        return;
    for (int r = 1; r < g.Rows(); ++r)
        Load_ReagentNormalValues(g.TextMatrix(r, colExamCode), r);
}

// Fills the reagent list and m_reagentCodes together. With NewRows the first reagent is selected
// as a start; without it the list is made visible as its items arrive. In both cases the reagent
// found for the rows is selected afterwards.
void frmWithNormalValues::Fill_ReagentList(bool NewRows)
{
    RequestContext& c = modMain::ctx();
    auto& g = *ui->grdEntry;
    auto& methods = *ui->cboMethod;
    m_reagentRowsReadFor = -1;
    for (int r = 1; r < g.Rows(); ++r) {
        auto rs = modMain::cnLab().CallProcedure(QStringLiteral("fn_LabIsReagentNValueFormat"),
                                                 {g.TextMatrix(r, colExamCode)});
        if (!rs->EOF_())
            methods.setVisible(isTrue(rs, "IsReagent"));
        closeIfOpen(rs);
    }

    auto list = modMain::cnLab().CallProcedure(QStringLiteral("Lab_BF_SearchReagentNValues"), {c.strExamCode});
    if (!list->EOF_()) {
        // The codes first: a click on the new items reads them.
        m_reagentCodes.clear();
        methods.Clear();
        for (; !list->EOF_(); list->MoveNext()) {
            const QString code = field(list, "ReagentCode");
            m_reagentCodes.push_back(code);
            // A hundred spaces push the code out of the visible part of the list.
            // Chosen_ReagentCode takes the code from m_reagentCodes at the same index, so the two
            // have to be filled in the same order.
            methods.AddItem(field(list, "Reagent") + QString(100, QLatin1Char(' ')) + code);
            if (!NewRows)
                methods.setVisible(true);
        }
        // Selected after the loop, when the codes of all items are in place for the click to use.
        if (NewRows)
            methods.setListIndex(0);
    }
    closeIfOpen(list);
    if (methods.ListCount() == 0)
        return;

    for (int r = 1; r < g.Rows(); ++r) {
        auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_GetReagentCode"), {g.TextMatrix(r, g.Cols() - 1)});
        if (!rs->EOF_())
            methods.setListIndex(listPosition(rs->Fields(QLatin1String("ReagentID"))));
        closeIfOpen(rs);
    }
}

// No selection, or an index beyond the codes, gives an empty text, so callers need no check of
// their own.
QString frmWithNormalValues::Chosen_ReagentCode() const
{
    const int i = ui->cboMethod->ListIndex();
    return i >= 0 && size_t(i) < m_reagentCodes.size() ? rt::Trim(m_reagentCodes[size_t(i)]) : QString();
}

// Writes the reagent's range for the patient's sex and its unit into a row. A reagent code that
// came with the picked instrument goes before the one chosen in the list. A test without values
// for the reagent keeps what it has.
void frmWithNormalValues::Load_ReagentNormalValues(const QString& ExamCode, int Row)
{
    const RequestContext& c = modMain::ctx();
    const QString code = rt::Trim(strPickedReagentCode).isEmpty() ? Chosen_ReagentCode() : rt::Trim(strPickedReagentCode);
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_BF_GetReagentNValues"), {ExamCode, code});
    if (!rs->EOF_()) {
        const QString sex = rt::UCase(c.strSex);
        // "MALE" and "M" in upper or lower case take the male limits; any other text, an empty one
        // included, takes the female ones.
        const bool male = sex == QLatin1String("MALE") || sex == QLatin1String("M");
        const QString low = field(rs, male ? "Maleminvalue" : "feMaleminvalue");
        const QString high = field(rs, male ? "MaleMaxVAlue" : "feMaleMaxVAlue");
        // Limits of 70 and 110 are shown as "70-110".
        ui->grdEntry->setTextMatrix(Row, colSNValue, low + QStringLiteral("-") + high);
        ui->grdEntry->setTextMatrix(Row, colSUnit, field(rs, "SIUnit"));
    }
    closeIfOpen(rs);
}

// ---- the instrument road --------------------------------------------------------------------

namespace {

// An analyser result as the grid shows it: two decimals, "*" first when the sample was run more
// than once (the mark is saved with the result).
QString analyserResult(const rt::Variant& value, bool repeated)
{
    // A value of 5.1 becomes "5.10", or "*5.10" for a repeated sample.
    QString text = rt::Format(value, QStringLiteral("0.00"));
    if (repeated)
        text.prepend(QLatin1Char('*'));
    return text;
}

} // namespace

// Switches between the instrument road and manual entry by the box's value at the click: 0 opens
// the picker, anything else goes back to manual entry. Both ways clear the grid before loading, so
// rows of the two roads do not mix.
void frmWithNormalValues::chkInstrument_Click()
{
    if (ui->chkInstrument->Value() == 0) {
        frmSearchInstrument& picker = SharedSearchInstrument();
        picker.Show(forms::vbModal);
        // Closing the picker without a choice leaves the grid and the former instrument as they
        // were.
        if (rt::Trim(picker.InstrumentID()).isEmpty())
            return;
        // Stored before the loading below, because Load_InstrumentValues and
        // Load_ReagentNormalValues read these members.
        strPickedInstrumentID = picker.InstrumentID();
        strPickedInstrumentName = picker.InstrumentName();
        strPickedReagentCode = picker.ReagentCode();
        ui->lblInstrumentName->setCaption(strPickedInstrumentName);
        ui->lblInstrumentName->setVisible(true);
        Format_ResultGrid();
        // The analyser has results of its own to read in; for other instruments the ordinary load
        // runs.
        if (ui->lblInstrumentName->Caption() == kAnalyser)
            Load_MachineResults();
        else
            Fill_Results();
        return;
    }
    Format_ResultGrid();
    Fill_Results();
    // With the name gone, Return in the sample number no longer reads in the analyser's results.
    ui->lblInstrumentName->setCaption(QString());
    ui->lblInstrumentName->setVisible(false);
}

// Reads the analyser's results for the sample number in the box. It first counts the runs, since
// more than one puts a star on each result, then fills the rows with normal values and results
// together. The caller has to clear the grid beforehand, as the rows are added from the last one
// on.
void frmWithNormalValues::Load_MachineResults()
{
    RequestContext& c = modMain::ctx();
    auto& g = *ui->grdEntry;
    const QString sample = ui->txtAccNum->Text();

    bool repeated = false;
    auto count = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Count_VitrosResult"), {sample, QString()});
    if (!count->EOF_()) {
        const rt::Variant number = count->Fields(QLatin1String("Number"));
        // A Null count is treated as a single run.
        if (!number.isNull() && rt::CLng(number) > 1) {
            forms::MsgBox(QStringLiteral("The particular exam has ") + rt::Format(number, QStringLiteral("####")) +
                          QStringLiteral(" results"));
            repeated = true;
        }
    }
    closeIfOpen(count);

    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_getInstrumentResult"),
                                             {sample, c.strRequestNum, QString::number(c.intEntryMode)});
    // Without machine results the window falls back to the ordinary load, so the user can still
    // type. Fill_Results does not lead back here, so the two cannot call each other without end.
    if (rs->EOF_()) {
        closeIfOpen(rs);
        Format_ResultGrid();
        Fill_Results();
        forms::MsgBox(QStringLiteral("No result from machine!"));
        return;
    }
    // Runs for each record as Fill_GridRows reaches it, so rs stands on the record that belongs to
    // row r. A missing result empties the cell and names the test to the user, and the loading
    // goes on.
    const auto results = [&](int r) {
        const QString exam = field(rs, "Exam");
        const rt::Variant sResult = rs->Fields(QLatin1String("sResult"));
        if (sResult.isNull()) {
            g.setTextMatrix(r, colSResult, QString());
            forms::MsgBox(QStringLiteral("No result from machine for ") + exam + QStringLiteral("!"));
        } else {
            g.setTextMatrix(r, colSResult, analyserResult(sResult, repeated));
        }
        const rt::Variant cResult = rs->Fields(QLatin1String("CResult"));
        // Equal values mean that there is no separate conversion: 5.1 and 5.1 leave the converted
        // cell empty, while 5.1 and 92 show "92.00" there. The comparison uses the values as read,
        // before stars and decimals are added.
        const bool sameAsSI = !sResult.isNull() && rt::TextOf(cResult) == rt::TextOf(sResult);
        g.setTextMatrix(r, colCResult, cResult.isNull() || sameAsSI ? QString() : analyserResult(cResult, repeated));
        ui->TxtMethod->setText(c.strResultMethod);
    };
    Fill_GridRows(rs,
                  {{colExamCode, "code"},    {colSNValue, "sNValue"}, {colSMin, "sMin"},   {colSMax, "sMax"},
                   {colSUnit, "sUnit"},      {colCNValue, "CNValue"}, {colCMin, "CMin"},   {colCMax, "CMax"},
                   {colCUnit, "CUnit"},      {colFactor, "Factor"},   {colFormType, "FormType"}, {colRequestNum, "RequestNum"}},
                  "Exam", results);
    closeIfOpen(rs);
    Load_ReagentList();
    g.setRows(g.Rows() - 1);
}

// Loads the tests with the normal values of the picked instrument and empty results. It clears the
// grid itself, as Load_ResultRows can come here without having done so.
void frmWithNormalValues::Load_InstrumentValues()
{
    RequestContext& c = modMain::ctx();
    auto& g = *ui->grdEntry;
    Format_ResultGrid();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_FormMaker_FillInstrumentValues"),
                                             {c.strRequestNum, strPickedInstrumentID, QString::number(c.intEntryMode)});
    if (rs->EOF_()) {
        closeIfOpen(rs);
        return;
    }
    Fill_GridRows(rs,
                  {{colExamCode, "code"},   {colSNValue, "sNValue"}, {colSMin, "sMin"},     {colSMax, "sMax"},
                   {colSUnit, "sUnit"},     {colCNValue, "CNValue"}, {colCMin, "CMin"},     {colCMax, "CMax"},
                   {colCUnit, "CUnit"},     {colFactor, "Factor"},   {colFormType, "FormType"}, {colRequestNum, "RequestNum"}},
                  "Exam", [&g](int r) {
                      g.setTextMatrix(r, colSResult, QString());
                      g.setTextMatrix(r, colCResult, QString());
                  });
    closeIfOpen(rs);
    g.setRows(g.Rows() - 1);
    // The reagent that belongs to the instrument replaces the range and unit just loaded, for the
    // tests it has values for.
    if (!rt::Trim(strPickedReagentCode).isEmpty())
        for (int r = 1; r < g.Rows(); ++r)
            Load_ReagentNormalValues(g.TextMatrix(r, colExamCode), r);
    // Last on this road, so here an age group's values replace the reagent's where a test has
    // both.
    Setup_AgeList();
}

// ---- saving ---------------------------------------------------------------------------------

bool frmWithNormalValues::Save_Step()
{
    Build_ResultStatements(ui->grdEntry->Rows() - 1);
    return Save_Entries();
}

void frmWithNormalValues::Signatories_Settings(Signatories& dialog, bool Verify)
{
    (void)Verify;
    // Presets the dialog for section "A"; Print_Result later goes by the paper size the dialog
    // then holds.
    if (modMain::ctx().strSectionID == QLatin1String("A"))
        dialog.SelectPaperOption(1);
}

// Copies the grid's data rows into m_rows and m_statements. A row is added to both or to neither,
// so one index fits the two lists in Save_Entries. Both are emptied first, which keeps a second
// save from repeating the rows of the first.
void frmWithNormalValues::Build_ResultStatements(int Rows)
{
    RequestContext& c = modMain::ctx();
    m_rows.clear();
    m_statements.clear();
    // A negative count is raised to 0, because as a size_t it would become a huge number to
    // reserve.
    m_rows.reserve(size_t(qMax(Rows, 0)));
    m_statements.reserve(size_t(qMax(Rows, 0)));

    const modMain::EntryDates d = Keep_ResultHeader(kPairs);
    // Kept for Save_Entries, which puts them into the logbook entry of each row.
    m_submitted = d.Submitted;
    m_logbook = d.Logbook;
    c.strResultMethod = ui->TxtMethod->Text();

    // Either the request's verify mode or this window's own mark is enough for "Y".
    const QString verified = (c.blnVerifyMode || mVerify) ? QStringLiteral("Y") : QStringLiteral("N");
    auto& g = *ui->grdEntry;
    for (int r = 1; r <= Rows; ++r) {
        RowRecord row;
        for (int column = 0; column < kLayoutCols; ++column)
            row.cells[size_t(column)] = g.TextMatrix(r, column);
        // The layout's empty row holds no test: nothing to save for it.
        if (rt::Trim(row.cells[colRequestNum]).isEmpty() && rt::Trim(row.cells[colExamCode]).isEmpty())
            continue;
        // Limits that are not numbers, such as an empty text or "<5", are saved as "0". The
        // converted limits are passed on as the grid has them.
        for (int column : {colSMin, colSMax})
            if (!rt::IsNumeric(rt::Variant(row.cells[size_t(column)])))
                row.cells[size_t(column)] = QStringLiteral("0");
        const auto& x = row.cells;
        // The procedure takes its values by position, so this order must not change. The grid row
        // r is saved too: if row 2 is blank, the rows around it keep the numbers 1 and 3.
        m_statements.push_back({x[colRequestNum], x[colExamCode], x[colSResult], x[colSNValue], x[colSUnit],
                                x[colSMin], x[colSMax], x[colCResult], x[colCNValue], x[colCUnit], x[colCMin],
                                x[colCMax], x[colFactor], x[colFormType], r, c.strAccessionNum, c.strRemarks,
                                c.dtSampleSubmitted, c.dtLRALogbookTime, RequestContext::strLogbookExtra,
                                c.strEmployeeCode, verified, c.strResultMethod, c.dtResultFinished});
        // Moved after the statement is built, because x refers to the cells of this row.
        m_rows.push_back(std::move(row));
    }
}

// Writes the rows inside a single Run_Save with its transaction on, so they are kept or undone
// together. Each row makes its own logbook entry with its own request number, as the rows need not
// share one.
bool frmWithNormalValues::Save_Entries()
{
    RequestContext& c = modMain::ctx();
    const modMain::SaveOptions options{.transaction = true, .recordsVerification = true, .verify = mVerify};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        for (size_t i = 0; i < m_statements.size(); ++i) {
            const QString request = m_rows[i].cells[colRequestNum];
            run.Request(modMain::Logbook_Entry(request, m_submitted, m_logbook, c.strAccessionNum), [&](int) {
                modMain::cnLab().CallProcedure(QStringLiteral("Lab_FormMaker_SaveResultWithNormalValues"),
                                               m_statements[i]);
            });
        }
        // Part of the same transaction as the results. The age text goes to the request number of
        // the last grid row, and the two values have to follow the order of the question marks.
        if (c.strSectionID == QLatin1String("A") && !ui->cboAge->isHidden()) {
            const int last = ui->grdEntry->Rows() - 1;
            modMain::cnLab().Execute(
                QStringLiteral("UPDATE Laboratory..tbLabLogBook SET MethodAgeValue = ? WHERE Requestnum = ?"),
                {ui->cboAge->Text(), ui->grdEntry->TextMatrix(last, colRequestNum)});
        }
    });
}

// ---- report ---------------------------------------------------------------------------------

QString frmWithNormalValues::Row_Selection()
{
    auto& g = *ui->grdEntry;
    const int last = g.Cols() - 1;
    QString selection;
    for (int r = 1; r < g.Rows(); ++r)
        if (rt::Trim(g.TextMatrix(r, last)) == QLatin1String("Y"))
            selection = g.TextMatrix(r, colExamName) + QStringLiteral("|") + selection;
    return selection;
}

QString frmWithNormalValues::ReportFileFor(const QString& PaperSize, const QString&)
{
    // "Whole Page " chosen prints on the whole page in every section: the chemistry section, which
    // offers it first, too.
    if (PaperSize == QLatin1String("W"))
        return QStringLiteral("\\LabPrint_With_NormalValuesWholepage.rpt");
    return QStringLiteral("\\LabPrint_With_NormalValues.RPT");
}

// Passes the marked names to the "Conversion" and "SI" sub-reports, while "CBC" gets the request
// number alone. The paper size is what the signatories dialog holds at this moment.
void frmWithNormalValues::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    const QString selection = Row_Selection();
    const QString paper = MedTechDialog().PaperSize();
    Show_WindowReport(ReportFileFor(paper, c.strSectionID), {c.strAddress, c.strRequestNum},
                      {{QStringLiteral("Conversion"), {c.strRequestNum, selection}},
                       {QStringLiteral("SI"), {c.strRequestNum, selection}},
                       {QStringLiteral("CBC"), {c.strRequestNum}}},
                      QStringLiteral("Laboratory Result"));
}
