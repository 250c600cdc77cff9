/*
 * Fills and saves the single result row of an immunohistochemistry request and leaves the meaning
 * of its nine result texts to the derived window. Loading reads the pathologist list; a fill then
 * either sets the pickers to the present moment or copies the stored row into the boxes and passes
 * the nine texts to Show_Results. A save goes the other way: it collects the texts from
 * Entered_Results and hands everything to one stored procedure by position. The request number and
 * the finish moment come from the shared request context, which must be set before either step.
 */
#include "forms/pathology/ImmunohistoForm.h"

#include "entry/FormHelpers.h"
#include "entry/modMain.h"
#include "forms/common/SavingSteps.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {

// One mask serves the header, the reset of an empty request and the save, so the three work on the
// same date pairs.
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;

} // namespace

ImmunohistoForm::ImmunohistoForm(const QString& name)
    : ResultForm(name, {.family = ButtonFamily::Second,
                        .variant = DriverVariants::A,
                        .sampleNumber = {.box = "txtAccNum", .message = kCaseNumberMessage,
                                         .nextPicker = "dtSubmitted", .enter = SampleEnter::Check},
                        .pickersEnter = PickerEnter::Listed,
                        .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtFinishedDate", "dtLRADate", "dtLRATime"},
                        .releaseConnSettings = true,
                        .header = {.pairs = kPairs, .shown = false},
                        .rights = {.setButtons = false, .checkRights = false}})
{
}

QString ImmunohistoForm::Pathologist_Entry(const rt::Variant& FirstName, const rt::Variant& MiddleName,
                                           const rt::Variant& LastName)
{
    // A missing middle name is not the empty text: it leaves the point without an initial.
    QString middle;
    if (MiddleName.isNull())
        middle = QStringLiteral(". ");
    else if (!rt::TextOf(MiddleName).isEmpty())
        middle = rt::Left(rt::TextOf(MiddleName), 1) + QStringLiteral(". ");
    // The middle part ends in a blank and another follows it, so Ana, Maria, Cruz gives "Ana M.
    // Cruz, M.D." with two blanks before the last name. With Null in the middle it is "Ana .
    // Cruz, M.D.", with an empty text "Ana  Cruz, M.D.". A chosen entry is saved as this text, so
    // a change of spacing also changes what new rows hold.
    return rt::Trim(rt::TextOf(FirstName)) + QLatin1Char(' ') + middle + QLatin1Char(' ') +
           rt::Trim(rt::TextOf(LastName)) + QStringLiteral(", M.D.");
}

void ImmunohistoForm::Form_Load()
{
    Apply_StartupRights();
    auto& list = Control<forms::ComboBox>(QStringLiteral("cboPathologist"));
    auto rs = modMain::cnLab().Execute(
        QStringLiteral("SELECT FirstName, MiddleName, LastName FROM build_file.dbo.tbCoDoctor where specializationid = ?"),
        {QStringLiteral("84")});
    while (!rs->EOF_()) {
        list.AddItem(Pathologist_Entry(rs->Fields(QStringLiteral("FirstName")), rs->Fields(QStringLiteral("MiddleName")),
                                       rs->Fields(QStringLiteral("LastName"))));
        rs->MoveNext();
    }
    rs->Close();
}

void ImmunohistoForm::Fill_Results()
{
    Fill_ResultHeader();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultHistopath"),
                                             {modMain::ctx().strRequestNum});
    // The state is tested first, so a recordset in another state than 1 is not asked for its end.
    // In both cases the method stops after setting the pickers: Show_Results is not called and the
    // text boxes keep what they had.
    if (rs->State() != 1 || rs->EOF_()) {
        Set_PickersToNow(kPairs);
        return;
    }
    const auto pair = [this](const char* date, const char* time, const rt::Variant& v) {
        // A moment saved as Null takes the clock's, as on a new request.
        const rt::Date saved = v.isNull() ? PickerMoment() : rt::CDate(v);
        const rt::Date moment = modMain::EntryDateValue(modMain::Format_EntryDate(saved, saved));
        // Both pickers receive the whole moment, not the date half and the time half, so either
        // one carries the full value.
        Control<forms::DTPicker>(QLatin1String(date)).setValue(moment);
        Control<forms::DTPicker>(QLatin1String(time)).setValue(moment);
    };
    Control<forms::TextBox>(QStringLiteral("txtAccNum")).setText(rt::TextOf(rs->Fields(QStringLiteral("SampleNum"))));
    pair("dtReportDate", "dtReportTime", rs->Fields(QStringLiteral("DateReported")));
    pair("dtSubmitted", "dtSubmittedTime", rs->Fields(QStringLiteral("Submitted")));
    pair("dtLRADate", "dtLRATime", rs->Fields(QStringLiteral("LRALogbook")));
    Control<forms::RichTextBox>(QStringLiteral("rtfSpecimen")).setText(rt::TextOf(rs->Fields(QStringLiteral("Specimen"))));
    Results stored;
    // The columns count from 1 and the array from 0: Result1 lands in stored[0], Result7 in
    // stored[6], Result9 in stored[8].
    for (int i = 0; i < 9; ++i)
        stored[i] = rt::TextOf(rs->Fields(QStringLiteral("Result%1").arg(i + 1)));
    Show_Results(stored);
    Control<forms::ComboBox>(QStringLiteral("cboPathologist")).setText(rt::TextOf(rs->Fields(QStringLiteral("Pathologist"))));
    const rt::Date finished = modMain::ctx().dtResultFinished;
    // The finish moment is taken from the request context, not from the row. A default date there
    // means none is set; it is turned into Null so that this pair follows the same fallback as the
    // others.
    pair("dtFinishedDate", "dtFinishedTime", finished == rt::Date() ? rt::Variant() : rt::Variant(finished));
    rs->Close();
}

bool ImmunohistoForm::Save_Entries()
{
    const modMain::EntryDates d = Keep_ResultHeader(kPairs);
    const QString request = modMain::ctx().strRequestNum;
    const QString caseNumber = Control<forms::TextBox>(QStringLiteral("txtAccNum")).Text();
    // The procedure receives its values by position. This list starts with seven, the loop adds
    // the nine results and the pathologist comes last, 17 in all; an added or moved value must be
    // matched in the procedure.
    rt::VariantList values{request, rt::Trim(caseNumber), d.Submitted, d.Finished, d.Reported, d.Logbook,
                           Control<forms::RichTextBox>(QStringLiteral("rtfSpecimen")).Text()};
    for (const QString& r : Entered_Results())
        values.emplace_back(rt::Trim(r));
    values.emplace_back(rt::Trim(Control<forms::ComboBox>(QStringLiteral("cboPathologist")).Text()));
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    // The logbook entry takes the finished moment as its third value, while d.Logbook travels only
    // in the list for the result procedure.
    return modMain::Save_OneStatement(options, modMain::Logbook_Entry(request, d.Submitted, d.Finished, caseNumber),
                                      QStringLiteral("LABORATORY..LAB_Save_ResultHistopath"), values);
}

void ImmunohistoForm::Show_ImmunohistoReport(const QString& file)
{
    Show_WindowReport(file, {modMain::ctx().strRequestNum}, {}, QStringLiteral("Histopath Result"));
}
