/*
 * Supplies what is particular to one report window and leaves the common course of starting,
 * loading and saving to its base class. The constructor describes the number box, the Enter moves
 * and the date pickers as data, and SetupUi builds and wires the controls. Fill_Results takes
 * further columns from the recordset that Load_Report returns, while Save_Entries gives
 * Save_Report a procedure name and a function listing its values. Many boxes are reached by name,
 * so renaming a control means changing these strings as well.
 */
#include "forms/pathology/frmHistopath.h"

#include "ui_frmHistopath.h"

#include "entry/modMain.h"
#include "forms/common/ResultButtons.h"
#include "platform/com/Registry.h"
#include "platform/forms/CommandButton.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {
const com::Registration registration(QStringLiteral("frmHistopath"), [] { return std::make_unique<frmHistopath>(); });
} // namespace

frmHistopath::frmHistopath()
    : PathologyReportForm(QStringLiteral("frmHistopath"),
                          {.family = ButtonFamily::First,
                           .variant = DriverVariants::E,
                           .sampleNumber = {.box = "txtHistopathNum",
                                            .message = kHistopathNumberMessage,
                                            .nextPicker = "dtSubmittedTime",
                                            .enter = SampleEnter::Tab},
                           .enterMovesOn = {{"txtRequestDate"}, {"txtPhysician"}, {"txtDiagnosis1", EnterMove::KeyPress},
                                            {"txtDiagnosis2", EnterMove::KeyPress}},
                           .pickersEnter = PickerEnter::Listed,
                           .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime"},
                           .pickerChecks = PickerChecks::AgainstReport,
                           .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmHistopath>())
{
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
frmHistopath::~frmHistopath() = default;

void frmHistopath::SetupUi()
{
    // Comes first, since it creates the controls that the m_ui pointers below refer to.
    m_ui->setupUi(this);
    Setup_Template();
    Setup_Doctors();
    m_ui->buttons->cmdSave().setText(QStringLiteral("&Save and Print"));
    // Letters are raised as they are typed, so h12 becomes H12; digits and signs pass unchanged.
    m_ui->txtHistopathNum->KeyPress = [](int& KeyAscii) { KeyAscii = QChar(KeyAscii).toUpper().unicode(); };
    Wire_PageTurn(QStringLiteral("rtfHistory"));
    Wire_PageTurn(QStringLiteral("rtfGross"));
    Wire_PageFocus({QStringLiteral("rtfSpecimen"), QStringLiteral("rtfGross"), QStringLiteral("rtfDiagnosis")});
}

void frmHistopath::Form_Load() { Start_Report(); }

void frmHistopath::Fill_Results()
{
    // Without a report the boxes below keep their content, and there is no recordset to close.
    const auto rs = Load_Report("HistopathNum");
    if (!rs)
        return;
    const std::pair<const char*, const char*> boxes[] = {{"rtfComments", "Comments"},
                                                          {"txtDiagnosis1", "diagnosis1"},
                                                          {"txtDiagnosis2", "diagnosis2"},
                                                          {"rtfMicroscopic", "microscopic"}};
    // Text is set as a property by name, so one loop serves both the plain and the rich text
    // boxes.
    for (const auto& [box, column] : boxes)
        Control(QLatin1String(box)).setProperty("Text", rt::TextOf(rs->Fields(QLatin1String(column))));
    rs->Close();
}

bool frmHistopath::Save_Entries()
{
    // The values go by position, so their order must stay that of the procedure's parameters. The
    // dates come in through d; the boxes are read when the function runs.
    return Save_Report(QStringLiteral("Laboratory..Lab_Save_Histopath"), [this](const modMain::EntryDates& d) {
        return rt::VariantList{modMain::ctx().strRequestNum, Text("txtHistopathNum"), Text("rtfSpecimen"),
                               Text("rtfHistory"), Text("rtfGross"), Text("rtfDiagnosis"), Text("rtfComments"),
                               d.Reported, Text("txtDoctorID"), Text("txtPhysicianID"), Text("txtPhysician"),
                               Text("txtRequestDate"), d.Submitted, d.Logbook, Text("txtResidentId"),
                               Text("txtDiagnosis1"), Text("txtDiagnosis2"), Text("rtfMicroscopic"), ConformeValue(),
                               SignatureValue(), PathologistName()};
    });
}

void frmHistopath::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    Show_WindowReport(QStringLiteral("\\LabPrint_Histopath.RPT"),
                      {rt::UCase(c.strTitle), c.strAddress, c.strEmployeeName, Text("txtDoctorName"), c.strRequestNum,
                       QStringLiteral("X"), VerifyText(mVerify)},
                      {}, QStringLiteral("Surgical Pathology / Cytology Report"));
}
