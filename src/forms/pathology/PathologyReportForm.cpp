/*
 * Starts, loads and saves a pathology report for the windows built on it, and turns the pages of
 * TabMain from the keyboard. Start_Report prepares the boxes and default moments, and Load_Report
 * lays the stored report over them, so the start must come first. Load_Report hands its open
 * recordset back so that a window can read its own extra columns. Save_Report formats the dates,
 * asks the window for its values and saves them together with the logbook entry.
 */
#include "forms/pathology/PathologyReportForm.h"

#include "entry/modMain.h"
#include "forms/common/ResultButtons.h"
#include "platform/data/Connection.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;
using forms::DTPicker;
using forms::RichTextBox;
using forms::SSTab;

// Reading the "Text" property lets one helper serve plain and rich text boxes alike. A control
// without that property would yield an empty text, not an error, so a wrong control goes
// unnoticed.
QString PathologyReportForm::Text(const char* box)
{
    QWidget& w = Control(QLatin1String(box));
    return w.property("Text").toString();
}

void PathologyReportForm::Start_Report()
{
    const RequestContext& c = modMain::ctx();
    Control<SSTab>(QStringLiteral("TabMain")).setTab(0);
    Control<RichTextBox>(QStringLiteral("rtfGross")).setText(QString());
    Control<RichTextBox>(QStringLiteral("rtfDiagnosis")).setText(QString());
    if (c.blnEditMode) {
        Control(QStringLiteral("cmdSupplement")).setVisible(true);
        // The test finds the word anywhere and in any case, so an exam named "Kidney, Renal
        // Biopsy" shows the button.
        if (c.strExamName.contains(QLatin1String("renal"), Qt::CaseInsensitive))
            Control(QStringLiteral("cmdLupus")).setVisible(true);
    } else {
        // The clock is read once for both pickers, so date and time cannot fall on different sides
        // of midnight. In edit mode the reported pair is left for Load_Report.
        const rt::Date now = toMinute(rt::Date::now());
        Control<DTPicker>(QStringLiteral("dtReportDate")).setValue(now);
        Control<DTPicker>(QStringLiteral("dtReportTime")).setValue(now);
    }
    Set_PickersToNow(modMain::edSubmitted | modMain::edLogbook);
    Control(QStringLiteral("txtHistopathNum")).setFocus(Qt::OtherFocusReason);
    Fill_DoctorsFromRequest();
    for (const char* button : {"cmdSupplement", "cmdLupus"})
        Control<forms::CommandButton>(QLatin1String(button)).Click = [this] { Unload(); };
    Apply_StartupRights();
}

void PathologyReportForm::Wire_PageTurn(const QString& box)
{
    Control<RichTextBox>(box).KeyDown = [this](int& KeyCode, int Shift) {
        // Tab counts only without a modifier, so Shift+Tab passes on to the box; F8 counts with
        // any modifier.
        if ((KeyCode != forms::vbKeyTab || Shift != 0) && KeyCode != forms::vbKeyF8)
            return;
        SSTab& tabs = Control<SSTab>(QStringLiteral("TabMain"));
        // The last page has no page after it: the keys then leave it where it is.
        if (tabs.Tab() + 1 < tabs.Tabs())
            tabs.setTab(tabs.Tab() + 1);
        // The code is zeroed even when no page was turned, so the key counts as handled on the
        // last page too.
        KeyCode = 0;
    };
}

void PathologyReportForm::Wire_PageFocus(const QStringList& firstBoxes)
{
    SSTab& tabs = Control<SSTab>(QStringLiteral("TabMain"));
    // The list is copied because the handler outlives this call. The tab control is held by
    // reference, which is sound as the handler belongs to that same control.
    tabs.Click = [this, firstBoxes, &tabs](int) {
        // The position in the list is the page number. With two names given, pages 0 and 1 move
        // the focus and page 2 leaves it alone.
        if (tabs.Tab() >= firstBoxes.size())
            return;
        QWidget& box = Control(firstBoxes[tabs.Tab()]);
        if (box.isVisible())
            box.setFocus(Qt::OtherFocusReason);
    };
}

// The caller owns the closing: a returned recordset is still open on the report's row, while the
// null result was already closed here.
std::shared_ptr<data::Recordset> PathologyReportForm::Load_Report(const char* numberColumn)
{
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultFromTable"),
                                             {QStringLiteral("H"), modMain::ctx().strRequestNum});
    if (rs->EOF_()) {
        rs->Close();
        Show_Moment(QStringLiteral("dtReportDate"), QStringLiteral("dtReportTime"), toMinute(modMain::Get_ServerDate()));
        return nullptr;
    }
    const auto field = [&rs](const char* name) { return rt::TextOf(rs->Fields(QLatin1String(name))); };
    // Null is reported through a flag of its own, because the date returned with it is only a
    // filler that must not reach the pickers.
    const auto moment = [&rs](const char* name, bool& isNull) {
        const rt::Variant v = rs->Fields(QLatin1String(name));
        isNull = rt::IsNull(v);
        return isNull ? rt::Date() : toMinute(rt::CDate(v));
    };
    Control<forms::TextBox>(QStringLiteral("txtHistopathNum")).setText(field(numberColumn));
    const std::pair<const char*, const char*> boxes[] = {{"rtfSpecimen", "Specimen"},
                                                          {"rtfHistory", "clinicaldiagnosis"},
                                                          {"rtfGross", "GrossDescription"},
                                                          {"rtfDiagnosis", "Diagnosis"},
                                                          {"txtRequestDate", "strRequestDate"}};
    for (const auto& [box, column] : boxes)
        Control(QLatin1String(box)).setProperty("Text", field(column));
    // A stored moment that is Null leaves the pickers at their start-up moment.
    const std::tuple<const char*, const char*, const char*> pairs[] = {{"dtReportDate", "dtReportTime", "ResultDate"},
                                                                       {"dtSubmitted", "dtSubmittedTime", "samplesubmitted"},
                                                                       {"dtLRADate", "dtLRATime", "lratime"}};
    for (const auto& [date, time, column] : pairs) {
        bool isNull = false;
        const rt::Date value = moment(column, isNull);
        if (!isNull)
            Show_Moment(QLatin1String(date), QLatin1String(time), value);
    }
    Show_StoredConforme(rs->Fields(QStringLiteral("Conforme")), rs->Fields(QStringLiteral("ConPathologist")));
    Show_StoredSignature(rs->Fields(QStringLiteral("Signature")));
    return rs;
}

// The window passes a function instead of a finished list, because its values include dates that
// are formatted only here. It runs once, before the save begins, so it may refer to the caller's
// local variables.
bool PathologyReportForm::Save_Report(const QString& procedure,
                                      const std::function<rt::VariantList(const modMain::EntryDates&)>& values)
{
    const modMain::EntryDates d = modMain::Format_EntryDates(*this, kPairs);
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    const QString request = modMain::ctx().strRequestNum;
    return modMain::Save_OneStatement(
        options, modMain::Logbook_Entry(request, d.Submitted, d.Logbook, Text("txtHistopathNum"), {Text("txtDoctorID")}),
        procedure, values(d), modMain::SaveModeArgument::First);
}
