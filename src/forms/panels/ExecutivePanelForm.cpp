/*
 * Drives an exam window that holds a grid of test rows beside boxes for a blood count, a urine
 * test and, if the layout asks for it, a stool test. The layout supplies what differs between
 * panels: procedures, table, column widths, sent columns, box count and report. Setup_Panel must
 * run first, because it makes the cell editor that binding and saving use; Start_Panel then lists
 * the exam's tests, and Fill_Results puts saved rows and values over them. The lists of column and
 * widget pairs serve both directions, filling boxes from a record and giving the save procedures
 * their values in order. Saving writes the grid rows and then the boxes inside the run that
 * modMain::Run_Save controls.
 */
#include "forms/panels/ExecutivePanelForm.h"

#include "entry/modMain.h"
#include "forms/common/SavingSteps.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Label.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Runtime.h"

#include <QApplication>

using namespace qm;
using forms::ComboBox;
using forms::TextBox;

namespace {

constexpr long kTestNameTint = 0xBAD5ED;
// Colours are held with blue in the high byte, so 0xC0FFFF is red FF, green FF and blue C0, a
// light yellow.
constexpr long kFocusedBox = 0xC0FFFF;
constexpr int kAllPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
// A subset of kAllPairs: start-up sets all four date pairs, but a save takes back only these two
// for the logbook row.
constexpr int kSavedPairs = modMain::edSubmitted | modMain::edFinished;
// Counted from 0, so a grid needs at least seven columns before Format_Grid can place the current
// cell here.
constexpr int kFirstCurrentColumn = 6;

// The window background colour of the system, which unfocused boxes return to.
long windowColour() { return forms::longFromColor(QApplication::palette().color(QPalette::Base)); }

// A TextBox is coloured through its own setter; other widgets, here the combos, get the colour
// through the Base role of their palette.
void setBackColour(QWidget& w, long bgr)
{
    if (auto* box = dynamic_cast<TextBox*>(&w))
        box->setBackColor(bgr);
    else
        forms::setPaletteColor(w, QPalette::Base, bgr);
}

// The widget must be a ComboBox or a TextBox. The second cast is unchecked, so adding another kind
// of widget to the pair lists needs a branch here and in setTextOf.
QString textOf(QWidget* w)
{
    if (auto* combo = dynamic_cast<ComboBox*>(w))
        return combo->Text();
    return static_cast<TextBox*>(w)->Text();
}

void setTextOf(QWidget* w, const QString& text)
{
    if (auto* combo = dynamic_cast<ComboBox*>(w))
        combo->setText(text); // any text: the combos are drop-down combos
    else
        static_cast<TextBox*>(w)->setText(text);
}

// The position in this list is also the index in the txtResult array, so the order must not change
// on its own. A layout with cbcBoxes of 16 uses HGB to Remarks; the count may not exceed the 21
// names.
const char* const kCbcColumns[] = {"HGB",       "HCT",       "WBC",  "Diff", "Band", "Segmenter",    "Basophil",
                                   "Eosinophil", "Lymphocyte", "Monocyte", "Total", "Platelets", "MCV", "MCH",
                                   "MCHC",      "Remarks",   "RBC",  "MPV",  "RDW",  "Reticulocyte", "ESR"};
// Positions 0 to 14 match the txtStool indexes. The whole list is used, so the form needs all 15
// boxes when the layout has a stool part.
const char* const kStoolColumns[] = {"Color", "Consistency", "Mucus", "Pus", "Undigested", "Blood", "Parasites", "RBC",
                                     "WBC",   "Ova",         "Occult", "Fat", "Urobilinogen", "Bilirubin", "Remarks"};

} // namespace

// The base class is built before m_layout, so the settings read the layout parameter and not the
// member. The txtStool entry is given only for layouts with a stool part, the same condition that
// guards that array elsewhere.
ExecutivePanelForm::ExecutivePanelForm(const QString& name, const ExecutivePanelLayout& layout)
    : ResultForm(name,
                 {.family = ButtonFamily::Second,
                  .variant = DriverVariants::A,
                  .apostropheFilter = false,
                  .enterMovesOn = layout.stool ? std::vector<EnterMove>{{"txtResult", EnterMove::KeyPress},
                                                                        {"txtUrine", EnterMove::KeyPress},
                                                                        {"txtStool", EnterMove::KeyPress}}
                                               : std::vector<EnterMove>{{"txtResult", EnterMove::KeyPress},
                                                                        {"txtUrine", EnterMove::KeyPress}},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {QStringLiteral("dtSubmitted"), QStringLiteral("dtSubmittedTime"),
                                   QStringLiteral("dtFinishedDate"), QStringLiteral("dtLRADate"),
                                   QStringLiteral("dtLRATime")},
                  .releaseConnSettings = true,
                  .exitOnEscape = true,
                  .header = {.pairs = kAllPairs, .shown = false, .clock = PickerClock::Workstation},
                  .rights = {.lockMedTechFrame = true, .setButtons = false, .checkRights = false}}),
      m_layout(layout)
{
}

ExecutivePanelForm::~ExecutivePanelForm() = default;

// The const_cast lets const methods reach the controls through Control, which is called on a
// non-const form. The widget is looked up by name at each call.
forms::FlexGrid& ExecutivePanelForm::Grid() const
{
    return const_cast<ExecutivePanelForm*>(this)->Control<forms::FlexGrid>(QStringLiteral("grdTest"));
}
TextBox& ExecutivePanelForm::Entry() const
{
    return const_cast<ExecutivePanelForm*>(this)->Control<TextBox>(QStringLiteral("txtEntry"));
}
forms::SSTab& ExecutivePanelForm::Tabs() const
{
    return const_cast<ExecutivePanelForm*>(this)->Control<forms::SSTab>(QStringLiteral("SSTab2"));
}

bool ExecutivePanelForm::Editable(int col) const
{
    return std::find(m_layout.editable.begin(), m_layout.editable.end(), col) != m_layout.editable.end();
}

// Row 0 is the heading, so valid targets run from 1 to Rows() - 1. With 5 rows, moving down from
// row 4 gives 5 and returns early, leaving the typed text in the box uncommitted.
void ExecutivePanelForm::Move_EditorRows(int rows)
{
    forms::FlexGrid& grid = Grid();
    const int next = grid.Row() + rows;
    if (next < 1 || next > grid.Rows() - 1)
        return;
    // Into the cell the box covers, then the move places it over the next one.
    m_editor->Commit();
    grid.setRow(next);
}

void ExecutivePanelForm::Setup_Panel()
{
    Setup_Template();
    // The editor is built from the grid and the entry box, so the template has to be set up before
    // it. Bind_Grid, Move_EditorRows and Save_Entries use m_editor without a null test.
    m_editor = std::make_unique<CellEditor>(Grid(), Entry());

    QStringList arrays{QStringLiteral("txtResult"), QStringLiteral("txtUrine")};
    if (m_layout.stool)
        arrays << QStringLiteral("txtStool");
    for (const QString& name : arrays) {
        forms::ControlArray<TextBox> boxes(*this, name);
        // The box pointer and the array name are captured by value because the handler runs long
        // after this loop has ended.
        for (TextBox* box : boxes.items())
            box->GotFocus = [this, box, name] { Colour_Focus(*box, name); };
    }
    for (const char* name : {"cboColor", "cboAppear", "cboGravity", "cboProtein", "cboGlucose"}) {
        ComboBox& combo = Control<ComboBox>(QLatin1String(name));
        // Capturing the reference is sound here: it refers to the combo itself, not to a loop
        // variable, and so stays valid as long as the control does.
        combo.GotFocus = [&combo] { setBackColour(combo, kFocusedBox); };
        combo.LostFocus = [&combo] { setBackColour(combo, windowColour()); };
    }
}

// The whole array is reset before one box is tinted, because these boxes get no LostFocus handler
// here as the combos do. The boxes of other arrays are not touched.
void ExecutivePanelForm::Colour_Focus(QWidget& focused, const QString& array)
{
    forms::ControlArray<TextBox> boxes(*this, array);
    for (TextBox* box : boxes.items())
        box->setBackColor(windowColour());
    setBackColour(focused, kFocusedBox);
}

// ---- start-up and loading -------------------------------------------------------------------

void ExecutivePanelForm::Start_Panel(const std::function<void()>& beforeTestList)
{
    Set_PickersToNow(kAllPairs);
    Apply_StartupRights();
    Fill_Combos();
    Entry().hide();

    // Runs before HasExam and TestListExamID are asked, so a panel can use it to settle which
    // exam's tests are listed.
    if (beforeTestList)
        beforeTestList();
    if (HasExam()) {
        auto rs = modMain::cnLab().CallProcedure(QLatin1String(m_layout.testList), {TestListExamID()});
        Bind_Grid(rs);
        rs->Close();
    } else {
        // No exam: an empty grid with its heading row.
        Grid().setRows(1);
        // The column count comes from the widths, so Format_Grid can size every heading even with
        // no recordset bound. m_bound is not set on this path.
        Grid().setCols(int(m_layout.widths.size()));
    }
    Format_Grid();

    // Kept out of sight; they keep the start-up's values, which the logbook row receives.
    for (const char* name : {"lblLabels_30", "lblLabels_31", "lblLabels_9", "txtAccNum", "dtSubmitted",
                             "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime"})
        Control(QLatin1String(name)).hide();
}

void ExecutivePanelForm::Fill_Combos()
{
    const std::pair<const char*, QStringList> lists[] = {
        {"0", {QStringLiteral("cboColor")}},
        {"1", {QStringLiteral("cboAppear")}},
        {"3", {QStringLiteral("cboGravity")}},
        {"4", {QStringLiteral("cboProtein"), QStringLiteral("cboGlucose")}},
    };
    // One query per result code, with its rows added to each combo named beside it: code 4 fills
    // both cboProtein and cboGlucose. Items are added to what the combos hold, so a second call
    // would double the lists.
    for (const auto& [code, combos] : lists) {
        auto rs = modMain::cnLab().Execute(
            QStringLiteral("SELECT ResultValue FROM tbLab_BuildUrinalysis WHERE ResultCode = ? ORDER BY SortOrder"),
            {QString::fromLatin1(code)});
        for (; !rs->EOF_(); rs->MoveNext())
            for (const QString& combo : combos)
                Control<ComboBox>(combo).AddItem(rt::TextOf(rs->Fields(QStringLiteral("ResultValue"))));
        rs->Close();
    }
}

// Sets the mark that lets Save_Entries replace the stored rows. It is set even for a recordset
// without rows, in which case a save deletes the request's rows and inserts none.
void ExecutivePanelForm::Bind_Grid(const std::shared_ptr<data::Recordset>& rows)
{
    // What was typed over the old rows goes with them.
    m_editor->Release();
    Grid().BindRecordset(*rows);
    m_bound = true;
}

// Needed after each bind. The tint applies to the current cell, so the loop moves that cell down
// column 2, and the last step puts it back on the first test row, provided there is one.
void ExecutivePanelForm::Format_Grid()
{
    forms::FlexGrid& g = Grid();
    for (int r = 1; r < g.Rows(); ++r) {
        g.setCol(2);
        g.setRow(r);
        g.setCellBackColor(kTestNameTint);
    }
    for (int c = 0; c < int(m_layout.widths.size()) && c < g.Cols(); ++c)
        g.setColWidth(c, m_layout.widths[c]);
    if (g.Rows() > 1 && g.Cols() > kFirstCurrentColumn) {
        g.setRow(1);
        g.setCol(kFirstCurrentColumn);
    }
}

void ExecutivePanelForm::Fill_Results()
{
    const RequestContext& c = modMain::ctx();
    // Loaded for the request context only: the header's boxes and pickers keep the start-up's.
    Fill_ResultHeader();

    // When the request has no saved rows, the grid keeps the test list that Start_Panel bound,
    // ready for new entries.
    auto saved = modMain::cnLab().CallProcedure(QLatin1String(m_layout.savedRows), {c.strRequestNum, ExamID()});
    if (!saved->EOF_()) {
        Bind_Grid(saved);
        Format_Grid();
    }
    saved->Close();

    Fill_Boxes("LABORATORY..Lab_GetResultExecutiveCBC", CbcBoxes());
    Fill_Boxes("LABORATORY..Lab_GetResultExecutiveUrine", UrineBoxes());
    if (m_layout.stool)
        Fill_Boxes("LABORATORY..Lab_GetResultExecutiveStool", StoolBoxes());
}

// Only the first record is read. Without a record the boxes keep what they hold; they are not
// cleared.
void ExecutivePanelForm::Fill_Boxes(const char* procedure, const std::vector<std::pair<const char*, QWidget*>>& boxes)
{
    auto rs = modMain::cnLab().CallProcedure(QLatin1String(procedure), {modMain::ctx().strRequestNum});
    if (!rs->EOF_())
        for (const auto& [column, box] : boxes)
            setTextOf(box, rt::TextOf(rs->Fields(QLatin1String(column))));
    rs->Close();
}

std::vector<std::pair<const char*, QWidget*>> ExecutivePanelForm::CbcBoxes() const
{
    auto& self = const_cast<ExecutivePanelForm&>(*this);
    std::vector<std::pair<const char*, QWidget*>> out;
    for (int i = 0; i < m_layout.cbcBoxes; ++i)
        out.emplace_back(kCbcColumns[i], &self.Control(QStringLiteral("txtResult"), i));
    return out;
}

// The order of these pairs is the argument order of the urine save procedure, not the order of the
// boxes: Reaction is fourth here but sits in txtUrine 1. Loading goes by column name, so a swapped
// pair would show only in what is saved.
std::vector<std::pair<const char*, QWidget*>> ExecutivePanelForm::UrineBoxes() const
{
    auto& self = const_cast<ExecutivePanelForm&>(*this);
    const auto box = [&](int i) { return &self.Control(QStringLiteral("txtUrine"), i); };
    const auto combo = [&](const char* name) { return &self.Control(QLatin1String(name)); };
    return {{"Quantity", box(0)},      {"Color", combo("cboColor")},    {"Appearance", combo("cboAppear")},
            {"Reaction", box(1)},      {"Gravity", combo("cboGravity")}, {"Protein", combo("cboProtein")},
            {"Glucose", combo("cboGlucose")}, {"Ketones", box(2)},     {"Blood", box(3)},
            {"Leucocytes", box(4)},    {"Nitrite", box(5)},             {"Urobilinogen", box(6)},
            {"Bilirubin", box(7)},     {"RBC", box(8)},                 {"WBC", box(9)},
            {"Epith", box(10)},        {"Mucus", box(11)},              {"Crystals", box(12)},
            {"Bacteria", box(13)},     {"MicroCast", box(14)},          {"Remarks", box(15)}};
}

std::vector<std::pair<const char*, QWidget*>> ExecutivePanelForm::StoolBoxes() const
{
    auto& self = const_cast<ExecutivePanelForm&>(*this);
    std::vector<std::pair<const char*, QWidget*>> out;
    for (int i = 0; i < int(std::size(kStoolColumns)); ++i)
        out.emplace_back(kStoolColumns[i], &self.Control(QStringLiteral("txtStool"), i));
    return out;
}

// ---- saving ---------------------------------------------------------------------------------

rt::VariantList ExecutivePanelForm::BoxValues(const std::vector<std::pair<const char*, QWidget*>>& boxes) const
{
    // The request number goes first and the column names are not sent, only their order counts.
    // With 16 blood count boxes the procedure receives 17 values; a blank box still sends an empty
    // text, so later values do not shift.
    rt::VariantList values{modMain::ctx().strRequestNum};
    for (const auto& [column, box] : boxes)
        values.push_back(rt::Trim(textOf(box)));
    return values;
}

bool ExecutivePanelForm::Save_Entries()
{
    // What is being typed over a cell belongs to the save, whether or not the focus left it.
    m_editor->Commit();
    const modMain::EntryDates d = Keep_ResultHeader(kSavedPairs);
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        const QString request = modMain::ctx().strRequestNum;
        const QString sample = Control<TextBox>(QStringLiteral("txtAccNum")).Text();
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, sample), [&](int) {
            data::Connection& cn = modMain::cnLab();
            // Rows are replaced as a set, deleted and then inserted again, so saving twice does
            // not double them. If no recordset was ever bound, the stored rows stay untouched and
            // only the boxes are saved.
            if (m_bound) {
                // The table name is put into the text because SQL cannot bind an identifier; it
                // comes from the layout, while the request number is bound as a parameter.
                cn.Execute(QStringLiteral("DELETE FROM %1 WHERE RequestNum = ?").arg(QLatin1String(m_layout.rowsTable)),
                           {request});
                const forms::FlexGrid& g = Grid();
                const int last = g.Rows() - 1;
                // Starts at 1 to skip the heading. A grid with only its heading has last = 0, so
                // nothing is inserted.
                for (int r = 1; r <= last; ++r) {
                    rt::VariantList values{request};
                    // The order in the layout's list sets the argument order: a list of 0 and 2
                    // would send the request number, then column 0, then column 2.
                    for (int c : m_layout.sent)
                        values.push_back(g.TextMatrix(r, c)); // as typed, blanks and all
                    cn.CallProcedure(QLatin1String(m_layout.rowProcedure), values);
                }
            }
            cn.CallProcedure(QLatin1String(m_layout.cbcProcedure), BoxValues(CbcBoxes()));
            cn.CallProcedure(QStringLiteral("LAB_Save_ResultExecutiveUrine"), BoxValues(UrineBoxes()));
            if (m_layout.stool)
                cn.CallProcedure(QStringLiteral("LAB_Save_ResultExecutiveStool"), BoxValues(StoolBoxes()));
        });
    });
}

// ---- printing -------------------------------------------------------------------------------

void ExecutivePanelForm::Print_Result()
{
    // An exam that the search does not find gives an empty name, and the report still opens. The
    // report's values go in the order request number, exam code, exam name.
    const QString exam = ExamID();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("BUILD_FILE..global_SearchLABExam"),
                                             {exam, QStringLiteral("2")});
    const QString name = rs->EOF_() ? QString() : rt::TextOf(rs->Fields(QStringLiteral("LabExam")));
    rs->Close();
    Show_WindowReport(QLatin1String(m_layout.reportFile), {modMain::ctx().strRequestNum, exam, name}, {},
                      QLatin1String(m_layout.reportTitle));
}
