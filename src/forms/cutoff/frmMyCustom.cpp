/*
 * Shows and saves results whose fields come from the database as grid rows, for one request or for
 * a batch of them. A field list sizes and fills the grid first, then saved results are laid over
 * the matching rows, so loading has to keep that order. The batch lists of exam codes and
 * requests, filled by Get_ExamFormats, tie rows to requests and later supply the batch report.
 * Hidden or not, the grid cells are the only store of the results: saving reads them back row by
 * row inside one transaction.
 */
#include "forms/cutoff/frmMyCustom.h"

#include "ui_frmMyCustom.h"

#include "entry/modMain.h"
#include "forms/common/SavingSteps.h"
#include "forms/common/Signatories.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/family/Sorbel.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {

// Runs during static initialisation, so the window can be created by its name without the caller
// including its header.
const com::Registration registration(QStringLiteral("frmMyCustom"), [] { return std::make_unique<frmMyCustom>(); });

// Shared by the header options, the loading of the saved header and the save, so the same date
// pickers are shown and stored.
constexpr int kPairs = modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
// Setup_Grid makes six columns to hold these; a new column needs its count, widths and headings
// changed too.
constexpr int kSeqCol = 0, kFieldCol = 1, kResultCol = 2, kNormalCol = 3, kRequestCol = 4, kCodeCol = 5;
constexpr int kCellMaxLength = 4000;

QString field(const data::Recordset& rs, const char* name) { return rt::TextOf(rs.Fields(QLatin1String(name))); }

// Lets a caller test for a column before reading it by name, as the results procedures may or may
// not return it.
bool hasField(const data::Recordset& rs, const char* name)
{
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.FieldName(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

frmMyCustom::frmMyCustom()
    : ResultForm(QStringLiteral("frmMyCustom"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::B1_PaperSize,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Tab,
                                   .enterOnKeyPress = true},
                  .apostropheFilter = false, // every typed character reaches the database as typed
                  .growingRemarks = true,
                  .releaseConnSettings = true,
                  .exitOnEscape = true,
                  .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmMyCustom>())
{
}

// Defaulted here, where the generated ui header is included, because unique_ptr needs the complete
// Ui type to delete it.
frmMyCustom::~frmMyCustom() = default;

family::Sorbel& frmMyCustom::grid() const { return *m_ui->grdEntry; }

void frmMyCustom::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    grid().GotFocus = [this] {
        // The grid may have fewer columns until Setup_Grid has run, so the column is checked
        // before it is selected.
        if (grid().Cols() > EntryColumn())
            grid().setCol(EntryColumn());
    };
    // Return in the method box moves on to the grid's entry column; other keys are left alone.
    m_ui->TxtMethod->KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != forms::vbKeyReturn || grid().Cols() <= EntryColumn())
            return;
        grid().setCol(EntryColumn());
        grid().setFocus(Qt::OtherFocusReason);
    };
}

// Normal values, where shown; else the result: nothing is typed into a hidden cell.
int frmMyCustom::EntryColumn() const
{
    return grid().Cols() > kNormalCol && grid().ColWidth(kNormalCol) > 0 ? kNormalCol : kResultCol;
}

// Loads the field list only; saved results are laid over it by Fill_Results.
void frmMyCustom::Form_Load()
{
    const RequestContext& c = modMain::ctx();
    // Editing or verifying shows what was saved; a new entry starts from the server's moment.
    Show_SavedHeaderByMode(kPairs);
    Load_FieldList(c.strExamCode);
    Apply_StartupRights();
}

// ---- loading ------------------------------------------------------------------------------------

void frmMyCustom::Fill_Results()
{
    const RequestContext& c = modMain::ctx();
    // Has to come before the batch branch, which passes both lists on to the loads.
    Get_ExamFormats();
    if (IsBatch()) {
        Load_FieldListBatch(m_codes);
        Load_CustomResultsBatch(m_requests);
    } else {
        Load_FieldList(c.strExamCode);
        Load_CustomResults();
    }
}

// Fills two parallel lists: m_codes[i] and m_requests[i] come from the same record, and
// Assign_BatchRequests pairs them by that index.
void frmMyCustom::Get_ExamFormats()
{
    const RequestContext& c = modMain::ctx();
    m_codes.clear();
    m_requests.clear();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_GetResultExamFormats"),
                                             {rt::Trim(c.strRefNum), rt::Trim(c.strFormType)});
    for (; !rs->EOF_(); rs->MoveNext()) {
        m_codes << field(*rs, "code");
        m_requests << field(*rs, "RequestNum");
    }
    rs->Close();
}

void frmMyCustom::Load_FieldList(const QString& ExamCode)
{
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_Get_HCValues"), {rt::Trim(ExamCode)});
    Show_Fields(*rs);
}

void frmMyCustom::Load_FieldListBatch(const QStringList& Codes)
{
    rt::VariantList values(Codes.begin(), Codes.end());
    values.push_back(QStringLiteral(" "));
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_Get_HCValuesBatch"), values);
    if (rs->EOF_()) {
        // The designed grid has no column for a row's request or saved values: the batch
        // opens with the headings and no field rows.
        rs->Close();
        Setup_Grid(0, true);
        return;
    }
    Show_Fields(*rs);
}

// Takes over the open recordset and closes it on both paths. The sequence column stays blank here,
// which makes Save_Entries number the rows itself.
void frmMyCustom::Show_Fields(data::Recordset& rs)
{
    if (rs.EOF_()) {
        rs.Close();
        return; // an exam without fields leaves the grid as it was
    }
    const int n = rs.RecordCount();
    // The first record's Mode decides the layout of the whole grid: A hides the normal values,
    // anything else shows them.
    const bool normalValues = field(rs, "Mode") != QLatin1String("A");
    Setup_Grid(n, normalValues);
    family::Sorbel& g = grid();
    for (int r = 1; !rs.EOF_() && r <= n; rs.MoveNext(), ++r) {
        g.setTextMatrix(r, kFieldCol, field(rs, "Fields"));
        if (normalValues)
            g.setTextMatrix(r, kNormalCol, field(rs, "NormalValues"));
        g.setTextMatrix(r, kCodeCol, field(rs, "code"));
    }
    rs.Close();
}

// Clears the grid and rebuilds it with one heading row above the field rows, so 5 fields give
// Rows() = 6 and data rows 1 to 5. Cell contents, request numbers included, are lost, hence the
// results are loaded afterwards.
void frmMyCustom::Setup_Grid(int Fields, bool NormalValues)
{
    family::Sorbel& g = grid();
    g.Clear();
    g.setRows(Fields + 1);
    g.setCols(6);
    // Without normal values their column gets width 0 and the others grow to 4000 and 6000.
    // EntryColumn reads that width to choose where typing goes, so the 0 is more than looks.
    const int widths[] = {500, NormalValues ? 3000 : 4000, NormalValues ? 3000 : 6000, NormalValues ? 3000 : 0, 1000};
    for (int col = 0; col < 5; ++col)
        g.setColWidth(col, widths[col]);
    g.setFixedCols(1);
    g.setTextMatrix(0, kSeqCol, QString());
    g.setTextMatrix(0, kFieldCol, QStringLiteral("DESCRIPTION"));
    g.setTextMatrix(0, kResultCol, QStringLiteral("RESULT"));
    g.setTextMatrix(0, kNormalCol, NormalValues ? QStringLiteral("NORMAL VALUES") : QString());
    g.LockColumn(kFieldCol, true);
    for (int col : {kSeqCol, kResultCol, kNormalCol})
        g.setColumnMaxLength(col, kCellMaxLength);
}

void frmMyCustom::Load_CustomResults()
{
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_GetResultCustom"),
                                             {rt::Trim(modMain::ctx().strRequestNum)});
    Show_SavedResults(*rs);
}

void frmMyCustom::Load_CustomResultsBatch(const QStringList& Requests)
{
    // Every row takes its request from its exam first: a row past the saved ones, or of a request
    // not saved yet, must never be saved under the host's request.
    Assign_BatchRequests();
    rt::VariantList values(Requests.begin(), Requests.end());
    values.push_back(QString());
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_GetResultCustomBatch"), values);
    Show_SavedResults(*rs);
}

// With codes HEMA and URIN for requests 101 and 102, each row coded URIN gets 102. A row whose
// code is in no pair keeps a blank request, which RowRequest then resolves to the context's
// request.
void frmMyCustom::Assign_BatchRequests()
{
    family::Sorbel& g = grid();
    for (int i = 0; i < m_codes.size(); ++i)
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, kCodeCol) == m_codes[i])
                g.setTextMatrix(r, kRequestCol, m_requests[i]);
}

// Used both to match saved values and to save, so a row is written under the same request it was
// matched by.
QString frmMyCustom::RowRequest(int Row) const
{
    const QString own = rt::Trim(grid().TextMatrix(Row, kRequestCol));
    return own.isEmpty() ? modMain::ctx().strRequestNum : own;
}

// Saved values go to the row of their request and field; only without a field name to match do
// they go by position, as the procedures return them in field order.
void frmMyCustom::Show_SavedResults(data::Recordset& rs)
{
    family::Sorbel& g = grid();
    // Asked once for the recordset, since the columns are the same for each record.
    const bool byKey = hasField(rs, "Fields");
    for (int position = 1; !rs.EOF_(); rs.MoveNext(), ++position) {
        int row = -1;
        if (byKey) {
            const QString request = rt::Trim(field(rs, "RequestNum"));
            const QString name = field(rs, "Fields");
            // Stops at the first row where both field name and request agree, ignoring case. The
            // request is needed because two exams of a batch may have a field of the same name.
            for (int r = 1; r < g.Rows() && row < 0; ++r)
                if (g.TextMatrix(r, kFieldCol).compare(name, Qt::CaseInsensitive) == 0
                    && RowRequest(r).compare(request, Qt::CaseInsensitive) == 0)
                    row = r;
        } else if (position < g.Rows()) {
            // Record 1 goes to row 1, below the headings. With 3 fields Rows() is 4, so a fourth
            // record finds no row and is skipped.
            row = position;
        }
        if (row < 0)
            continue; // a saved field the list no longer has
        g.setTextMatrix(row, kResultCol, field(rs, "Result"));
        // Written even when the column is hidden, so a saved normal value is kept in the grid and
        // sent back unchanged by the next save.
        g.setTextMatrix(row, kNormalCol, field(rs, "NormalValue"));
        g.setTextMatrix(row, kRequestCol, field(rs, "RequestNum"));
    }
    rs.Close();
}

// ---- saving -------------------------------------------------------------------------------------

bool frmMyCustom::Save_Entries()
{
    const RequestContext& c = modMain::ctx();
    family::Sorbel& g = grid();
    // Puts a value still being typed into its cell; the save reads cells, and would otherwise miss
    // it.
    g.CommitEdit();
    const modMain::EntryDates d = modMain::Format_EntryDates(*this, kPairs);
    // The scope stays at its default, per line, so each row's verification goes to that row's own
    // request, in a batch as well.
    const modMain::SaveOptions options{.transaction = true,
                                       .recordsVerification = true,
                                       .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        const int rows = g.Rows(); // read once: every row is saved
        // Each row is one call of the procedure. The rows share Run_Save's transaction, so an
        // error on row 4 also undoes rows 1 to 3.
        for (int r = 1; r < rows; ++r) {
            const QString request = RowRequest(r);
            const QString seqText = rt::Trim(g.TextMatrix(r, kSeqCol));
            // A blank sequence becomes the row number, so row 3 sends 3; a typed one is normalised
            // through a number, so 03 is sent as 3 too.
            const QString sequence = seqText.isEmpty() ? QString::number(r) : QString::number(rt::CLng(rt::Variant(seqText)));
            const QString sample = m_ui->txtAccNum->Text();
            // The SaveMode is ignored because this procedure takes none among its values.
            run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, sample), [&](int) {
                modMain::cnLab().CallProcedure(QStringLiteral("Lab_SaveResultCustom"),
                                               {request, rt::Trim(c.strExamCode), g.TextMatrix(r, kFieldCol),
                                                g.TextMatrix(r, kResultCol), g.TextMatrix(r, kNormalCol), sequence,
                                                QString(), m_ui->txtRemarks->Text(), sample, d.Submitted, d.Finished});
            });
        }
    });
}

// ---- report -------------------------------------------------------------------------------------

void frmMyCustom::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    const QString title = QStringLiteral("Laboratory Result");
    if (IsBatch()) {
        // A batch report names eleven requests at most: a larger batch prints one report a group
        // of eleven, so that no request of it goes unprinted.
        for (int first = 0; first < m_requests.size(); first += kBatchReportRequests) {
            rt::VariantList params{c.strAddress};
            // Unused places are filled with empty text, so the report gets the same number of
            // parameters however few requests remain.
            for (int i = 0; i < kBatchReportRequests; ++i)
                params.push_back(first + i < m_requests.size() ? m_requests[first + i] : QString());
            Show_WindowReport(QStringLiteral("\\LabPrint_Custombatch.RPT"), params, {}, title);
        }
        return;
    }
    // The paper size is whatever the signatories dialog holds now; W picks the whole-page layout,
    // any other value the normal one.
    const bool whole = MedTechDialog().PaperSize() == QLatin1String("W");
    Show_WindowReport(whole ? QStringLiteral("\\LabPrint_Custom_WholePage.RPT") : QStringLiteral("\\LabPrint_Custom.rpt"),
                      {c.strAddress, c.strRequestNum}, {}, title);
}
