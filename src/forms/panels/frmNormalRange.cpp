/*
 * Shows one of twelve layouts and loads, saves and prints a request's result through it. The
 * layout index lives in the shared request context, not in the window: the host's value is used at
 * start-up, a saved row may replace it on loading, and saving and printing then follow whatever it
 * holds. One column table drives both directions, filling controls by column name and building the
 * save arguments by position. An index outside 0 to 11 is allowed to stand, so it is checked
 * before a table is indexed.
 */
#include "forms/panels/frmNormalRange.h"

#include "ui_frmNormalRange.h"

#include "entry/modMain.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/runtime/Runtime.h"

#include <QRegularExpression>
#include <limits>

using namespace qm;

namespace {

const com::Registration registration(QStringLiteral("frmNormalRange"), [] { return std::make_unique<frmNormalRange>(); });

constexpr int kPairs = modMain::edReported | modMain::edLogbook | modMain::edSubmitted | modMain::edFinished;

// One column of the saved row after the request number, in the save procedure's order, with the
// control that shows it and the layout whose save fills it. The patient result has a box in each
// layout that has one; FormType is the layout itself.
constexpr int kPatient = -1; // the patient box of the layout being saved or loaded
// Both markers are negative, so neither can equal a real layout, which runs from 0 to 11.
constexpr int kLayoutIndex = -2; // the layout itself
struct Column {
    const char* name;
    const char* control;
    int layout; // or kPatient, kLayoutIndex
};
// The order here is the argument order, so a new column must go where the procedure expects it. A
// save sends 23 values, the request number and these 22. For layout 1, Patient comes from
// txtResult_14, Direct and Indirect from their combo boxes, FormType is "1" and the other columns
// are empty.
const Column kColumns[] = {
    {"Patient", nullptr, kPatient},
    {"Control", "txtResult_2", 0},    {"Activity", "txtResult_3", 0},   {"INR", "txtResult_4", 0},
    {"Report", "txtResult_0", 0},     {"Direct", "cboDirect", 1},       {"Indirect", "cboIndirect", 1},
    {"Bleeding", "txtResult_18", 2},  {"Clotting", "txtResult_19", 2},  {"FormType", nullptr, kLayoutIndex},
    {"TUptake", "txtResult_11", 8},   {"T3", "txtResult_13", 8},        {"T4", "txtResult_20", 8},
    {"FTI", "txtResult_25", 8},       {"PBI", "txtResult_27", 8},       {"TSH", "txtResult_29", 8},
    {"FT4", "txtResult_31", 8},       {"LH", "txtResult_38", 9},        {"FSH", "txtResult_37", 9},
    {"Prolactin", "txtResult_36", 9}, {"TotalPSA", "txtResult_32", 10}, {"FreePSA", "txtResult_34", 10},
};

// The patient box of each layout; layouts 2, 8, 9 and 10 have none.
const char* const kPatientBox[frmNormalRange::kLayouts] = {"txtResult_1",  "txtResult_14", nullptr,        "txtResult_21",
                                                           "txtResult_23", "txtResult_24", "txtResult_12", "txtResult_10",
                                                           nullptr,        nullptr,        nullptr,        "txtResult_39"};

struct Report {
    const char* file;
    const char* title;
};
// Indexed by layout: 0 to 2 have a report of their own, 3 to 6 share one and 7 to 11 share
// another.
const Report kReports[frmNormalRange::kLayouts] = {
    {"\\ProthrombinTime.rpt", "Prothrombin Time"},
    {"\\CoombsTest.rpt", "Coomb's Test"},
    {"\\BleedingClottingTime.rpt", "Bleeding and Clotting Time"},
    {"\\NormalRange.rpt", "Normal Range"},      {"\\NormalRange.rpt", "Normal Range"},
    {"\\NormalRange.rpt", "Normal Range"},      {"\\NormalRange.rpt", "Normal Range"},
    {"\\NormalRangePanel.rpt", "Normal Range"}, {"\\NormalRangePanel.rpt", "Normal Range"},
    {"\\NormalRangePanel.rpt", "Normal Range"}, {"\\NormalRangePanel.rpt", "Normal Range"},
    {"\\NormalRangePanel.rpt", "Normal Range"},
};

// Must hold before kPatientBox or kReports is indexed, because the index comes from the host or
// from a saved row and can lie outside both tables.
bool isLayout(int index) { return index >= 0 && index < frmNormalRange::kLayouts; }

// The window writes the layout as decimal digits; anything else is no layout at all.
bool savedLayout(const QString& text, std::int16_t& layout)
{
    // " 3 " gives layout 3 and "40000", too large for 16 bits, gives -1, both with true. Empty
    // text or "x" returns false and leaves the caller's value untouched. A number such as 12
    // passes unchanged, although no layout has it.
    const QString t = text.trimmed();
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(t).hasMatch())
        return false;
    bool ok = false;
    const qlonglong value = t.toLongLong(&ok);
    // A number beyond any layout stays one: it shows nothing and saves nothing.
    layout = ok && value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()
                 ? std::int16_t(value)
                 : std::int16_t(-1);
    return true;
}

} // namespace

frmNormalRange::frmNormalRange()
    : ResultForm(QStringLiteral("frmNormalRange"),
                 {.family = ButtonFamily::Second,
                  .variant = DriverVariants::A,
                  .sampleNumber = {.box = "txtAccNum",
                                   .message = kSampleNumberMessage,
                                   .nextPicker = "dtSubmitted",
                                   .enter = SampleEnter::Check},
                  .apostropheFilter = false,
                  .enterMovesOn = {{"txtResult"}},
                  .pickersEnter = PickerEnter::Listed,
                  .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtLRADate", "dtLRATime"},
                  .releaseConnSettings = true,
                  .exitOnEscape = true,
                  .header = {.pairs = kPairs, .shown = false, .clock = PickerClock::Workstation},
                  .rights = {.setButtons = false, .checkRights = false}}),
      m_ui(std::make_unique<Ui::frmNormalRange>())
{
}

frmNormalRange::~frmNormalRange() = default;

void frmNormalRange::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
}

void frmNormalRange::Form_Load()
{
    Set_PickersToNow(kPairs);
    Apply_StartupRights();
    // The sample number and the moments belong to the host's layout, also after a saved one.
    const int host = modMain::ctx().intResultIndex;
    // Taken from the host's index before any saved row is read. Loading a saved layout later calls
    // Show_Layout alone, which does not touch these fields.
    const bool sampleFields = host == 0 || host == 3;
    for (const char* name : {"lblLabels_30", "lblLabels_31", "lblLabels_9", "txtAccNum", "dtSubmitted",
                             "dtSubmittedTime", "dtFinishedDate", "dtFinishedTime"})
        Control(QLatin1String(name)).setVisible(sampleFields);
    Show_Layout(host);
}

void frmNormalRange::Show_Layout(int layout)
{
    // Goes through all the frames, so the one shown before is hidden in the same pass. An index
    // that matches none, such as -1 or 12, hides all twelve.
    for (int i = 0; i < kLayouts; ++i)
        Control(QStringLiteral("fraSub"), i).setVisible(i == layout);
}

void frmNormalRange::Fill_Results()
{
    RequestContext& c = modMain::ctx();
    // Runs before the row is looked for, so a request without a saved result still has its header
    // filled.
    Fill_ResultHeader();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultNormalRange"), {c.strRequestNum});
    if (rs->State() != 1)
        return;
    if (rs->EOF_()) {
        rs->Close();
        return;
    }
    std::int16_t layout = 0;
    // The saved layout must be taken over before the loop below, which picks the patient box by
    // the context's index. If the host gave 0 and the row says 4, Patient goes to txtResult_23 and
    // not to txtResult_1. An unreadable FormType keeps the host's layout.
    if (savedLayout(rt::TextOf(rs->Fields(QStringLiteral("FormType"))), layout)) {
        c.intResultIndex = layout;
        Show_Layout(layout);
    }
    // Controls of hidden layouts are filled as well, whatever FormType says. FormType itself has
    // no control and is passed over, as is Patient for a layout without a patient box.
    for (const Column& col : kColumns) {
        const char* box = col.control;
        if (col.layout == kPatient)
            box = isLayout(c.intResultIndex) ? kPatientBox[c.intResultIndex] : nullptr;
        if (box)
            Control(QLatin1String(box)).setProperty("Text", rt::TextOf(rs->Fields(QLatin1String(col.name))));
    }
    rs->Close();
}

QString frmNormalRange::ValueOf(const char* control)
{
    // Reads the property by name, so text boxes and combo boxes are handled alike without knowing
    // the control's class.
    return rt::Trim(Control(QLatin1String(control)).property("Text").toString());
}

bool frmNormalRange::Save_Entries()
{
    const RequestContext& c = modMain::ctx();
    const int layout = c.intResultIndex;
    // Without a layout there is no result to save: the request must not look saved.
    if (!isLayout(layout))
        return modMain::Report_SaveError(QStringLiteral("There is no result layout %1.").arg(layout), false);

    const QString request = c.strRequestNum;
    rt::VariantList values{request};
    // The two markers are tested first because their rows have no control name to pass to ValueOf.
    // Columns of other layouts are sent as empty strings, even if their hidden boxes hold text
    // from loading, so the argument count and order stay the same for all layouts.
    for (const Column& col : kColumns) {
        if (col.layout == kLayoutIndex)
            values.emplace_back(QString::number(layout));
        else if (col.layout == kPatient)
            values.emplace_back(kPatientBox[layout] ? ValueOf(kPatientBox[layout]) : QString());
        else
            values.emplace_back(col.layout == layout ? ValueOf(col.control) : QString());
    }

    // The submitted and finished moments kept here go into the logbook entry, so this comes before
    // the save call.
    const modMain::EntryDates d = Keep_ResultHeader(modMain::edSubmitted | modMain::edFinished);
    const QString sampleNumber = Control(QStringLiteral("txtAccNum")).property("Text").toString();
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    return modMain::Save_OneStatement(options, modMain::Logbook_Entry(request, d.Submitted, d.Finished, sampleNumber),
                                      QStringLiteral("LAB_Save_ResultNormalRange"), values);
}

void frmNormalRange::Print_Result()
{
    // The report follows the context's index, which after loading is the saved row's layout.
    // Outside 0 to 11 there is no report to choose, and nothing is shown.
    const RequestContext& c = modMain::ctx();
    if (!isLayout(c.intResultIndex))
        return;
    const Report& r = kReports[c.intResultIndex];
    Show_WindowReport(QLatin1String(r.file), {c.strRequestNum}, {}, QLatin1String(r.title));
}
