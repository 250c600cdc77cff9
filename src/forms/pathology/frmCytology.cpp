/*
 * Runs the cytology report window on top of the shared report form, adding result lines made of a
 * check box and a text. Each line is stored as one text, packed on saving and unpacked on filling.
 * Fill_Results takes the common boxes from Load_Report and then reads the lines from the recordset
 * it returns. Save_Entries packs the lines first and gives Save_Report a function that arranges
 * all values.
 */
#include "forms/pathology/frmCytology.h"

#include "ui_frmCytology.h"

#include "entry/modMain.h"
#include "forms/common/ResultButtons.h"
#include "platform/com/Registry.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {
const com::Registration registration(QStringLiteral("frmCytology"), [] { return std::make_unique<frmCytology>(); });
} // namespace

frmCytology::frmCytology()
    : PathologyReportForm(QStringLiteral("frmCytology"),
                          {.family = ButtonFamily::First,
                           .variant = DriverVariants::C,
                           .sampleNumber = {.box = "txtHistopathNum",
                                            .message = kHistopathNumberMessage,
                                            .nextPicker = "dtSubmittedTime",
                                            .enter = SampleEnter::Tab},
                           .enterMovesOn = {{"txtRequestDate"}, {"txtPhysician"}, {"rtfSpecimen"}},
                           .pickersEnter = PickerEnter::Listed,
                           .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime"},
                           .pickerChecks = PickerChecks::AgainstReport,
                           .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmCytology>())
{
}

frmCytology::~frmCytology() = default;

QString frmCytology::Pack_ResultLine(int Value, const QString& Text)
{
    // A checked line with the text "Atypia" becomes "1|Atypia".
    return QString::number(Value) + QLatin1Char('|') + Text;
}

std::pair<int, QString> frmCytology::Unpack_ResultLine(const QString& Stored)
{
    // Only the first bar separates, so "1|a|b" gives checked and "a|b", and a text may contain
    // bars. A stored text without a bar is taken whole, with the box clear.
    const qsizetype bar = Stored.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {forms::vbUnchecked, Stored};
    return {CheckValue(Stored.left(bar)), Stored.mid(bar + 1)};
}

void frmCytology::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    // The doctor boxes are wired after the template, as Setup_Doctors requires.
    Setup_Doctors();
    m_ui->buttons->setProperty("FlatButtons", true);
    m_ui->buttons->cmdSave().setText(QStringLiteral("&Save and Print"));
    // Letters are raised to capitals as they are typed; text set by the program does not pass
    // through here.
    m_ui->txtHistopathNum->KeyPress = [](int& KeyAscii) { KeyAscii = QChar(KeyAscii).toUpper().unicode(); };
    Wire_PageTurn(QStringLiteral("rtfHistory"));
    Wire_PageTurn(QStringLiteral("rtfGross"));
    Wire_PageFocus({QStringLiteral("rtfSpecimen"), QStringLiteral("rtfGross")});
}

void frmCytology::Form_Load() { Start_Report(); }

void frmCytology::Fill_Results()
{
    const auto rs = Load_Report("CytologyNum");
    for (int i = 0; i < kResultLines; ++i) {
        // Without a stored report each line is still written, clear and empty, so nothing remains
        // from an earlier fill. Box 0 reads Result1.
        const auto [value, text] = rs ? Unpack_ResultLine(rt::TextOf(rs->Fields(QStringLiteral("Result%1").arg(i + 1))))
                                      : std::pair<int, QString>{forms::vbUnchecked, QString()};
        Control<forms::CheckBox>(QStringLiteral("chkResult"), i).setValue(value);
        Control<forms::TextBox>(QStringLiteral("txtResult"), i).setText(text);
    }
    // Load_Report leaves the recordset open for the loop above, so it is closed here.
    if (rs)
        rs->Close();
}

bool frmCytology::Save_Entries()
{
    QStringList lines;
    for (int i = 0; i < kResultLines; ++i)
        lines << Pack_ResultLine(Control<forms::CheckBox>(QStringLiteral("chkResult"), i).Value(),
                                 Control<forms::TextBox>(QStringLiteral("txtResult"), i).Text());
    // The function borrows lines by reference, which holds because Save_Report calls it before
    // returning.
    return Save_Report(QStringLiteral("Laboratory..Lab_Save_Cytology"), [&](const modMain::EntryDates& d) {
        // The order is the procedure's parameter order, 20 values with the three packed lines in
        // places 7 to 9. The fixed indexes need at least three lines.
        return rt::VariantList{modMain::ctx().strRequestNum, Text("txtHistopathNum"), Text("rtfSpecimen"),
                               Text("rtfHistory"), Text("rtfGross"), Text("rtfDiagnosis"), lines[0], lines[1], lines[2],
                               d.Reported, Text("txtDoctorID"), Text("txtPhysicianID"), Text("txtPhysician"),
                               Text("txtRequestDate"), d.Submitted, d.Logbook, Text("txtResidentId"), ConformeValue(),
                               SignatureValue(), PathologistName()};
    });
}

void frmCytology::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    // The report takes its five parameters by position; the verification state goes as the word
    // "True" or "False".
    Show_WindowReport(QStringLiteral("\\LabPrint_Cytology.rpt"),
                      {c.strAddress, c.strEmployeeName, c.strRequestNum, QStringLiteral("H"), VerifyText(mVerify)}, {},
                      QStringLiteral("Surgical Pathology / Cytology Report"));
}
