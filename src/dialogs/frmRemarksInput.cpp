/*
 * Lets the user enter the moments, remarks and sample number that go with a result, and exchanges
 * them with the shared request context. Form_Load fills the controls from that context in edit or
 * verify mode, and otherwise with the server's time and empty texts. Each moment is spread over a
 * date picker and a time picker, which joined() puts together again when the user finishes. Only
 * cmdFinish_Click writes to the context, so until then the entries exist in the controls alone.
 */
#include "dialogs/frmRemarksInput.h"

#include "ui_frmRemarksInput.h"

#include "dialogs/DialogKeys.h"
#include "dialogs/SharedDialogs.h"
#include "dialogs/frmListMedTech.h"
#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/FlatButton.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Runtime.h"

#include <QStyle>

using namespace qm;

namespace {

// Built during static initialisation, so the form can be made by its name without any code here
// being called; the maker returns a new form each time.
const com::Registration registration(QStringLiteral("frmRemarksInput"),
                                     [] { return std::make_unique<frmRemarksInput>(); });


// A date picker's day and a time picker's time as one moment, to the minute.
rt::Date joined(const forms::DTPicker& date, const forms::DTPicker& time)
{
    // Going through text takes only the day from the first picker and only the hour and minute
    // from the second, so the day that a time picker also carries has no effect. A date of 5 March
    // 2024 and a time value of 14:07:45 give 14:07 on 5 March.
    return rt::CDate(rt::Format(date.Value(), QStringLiteral("mm/dd/yyyy")) + QLatin1Char(' ') +
                     rt::Format(time.Value(), QStringLiteral("HH:mm AM/PM")));
}

} // namespace

frmRemarksInput::frmRemarksInput() : ui(std::make_unique<Ui::frmRemarksInput>())
{
    setObjectName(QStringLiteral("frmRemarksInput"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

void frmRemarksInput::SetupUi()
{
    ui->setupUi(this);
    // Form_KeyPress relies on this: with the preview on, the form sees a key before the control
    // that has the focus.
    setKeyPreview(true);
    setFixedSize(size());
    ui->imgUsers->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(28, 28));

    ui->cmdMedTech->Click = [this] { Search_MedTech(); };
    ui->txtMedTech->KeyPress = OnEnterKeyAscii([this] { Search_MedTech(); });
    // Enter moves on from the sample number and the submitted and logbook pickers.
    for (forms::DTPicker* picker : {ui->dtSubmitted, ui->dtSubmittedTime, ui->dtLRADate, ui->dtLRATime})
        picker->KeyDown = OnEnterKeyCode([this] { SendTab(); });
    ui->txtAccNum->KeyPress = OnEnterKeyAscii([this] { SendTab(); });
    // A number of spaces only counts as empty too; setting Cancel keeps the focus in the box.
    ui->txtAccNum->Validate = [this](bool& Cancel) {
        if (rt::Trim(ui->txtAccNum->Text()).isEmpty()) {
            forms::MsgBox(QStringLiteral("You have to fill-in the SAMPLE NUMBER first."), forms::vbInformation,
                          QStringLiteral("Incomplete Data"));
            Cancel = true;
        }
    };
    // A submitted (or logbook) time still equal to the report moment was not entered.
    const auto timeCheck = [this](forms::DTPicker* picker, const QString& prompt) {
        // The picker and the prompt are captured by value, because the handler runs long after the
        // arguments of timeCheck are gone.
        picker->Validate = [this, picker, prompt](bool& Cancel) {
            if (picker->Value() == ui->dtReportDate->Value() + ui->dtReportTime->Value()) {
                forms::MsgBox(prompt, forms::vbInformation, QStringLiteral("Message"));
                Cancel = true;
            }
        };
    };
    timeCheck(ui->dtSubmittedTime, QStringLiteral("Please input the sample submitted time."));
    timeCheck(ui->dtLRATime, QStringLiteral("Please input the time Recorded in LRA Logbook."));

    forms::ControlArray<forms::CommandButton> cmdFinish(*this, QStringLiteral("cmdFinish"));
    cmdFinish.on(&forms::CommandButton::Click, [this](int Index) { cmdFinish_Click(Index); });
}

void frmRemarksInput::Form_Load()
{
    const RequestContext& c = modMain::ctx();
    // Date and time pickers of a pair get the same stored moment; each shows its own part of it.
    if (c.blnEditMode || c.blnVerifyMode) {
        ui->dtReportDate->setValue(c.dtResultDate);
        ui->dtReportTime->setValue(rt::toMinute(c.dtResultDate));
        ui->dtSubmitted->setValue(c.dtSampleSubmitted);
        ui->dtSubmittedTime->setValue(c.dtSampleSubmitted);
        ui->dtLRADate->setValue(c.dtLRALogbookTime);
        ui->dtLRATime->setValue(c.dtLRALogbookTime);
        ui->txtRemarks->setText(c.strRemarks);
        ui->txtMedTech->setText(c.strEmployeeName);
        ui->txtAccNum->setText(c.strAccessionNum);
        return;
    }
    // Read once for all six pickers, so they start from one and the same moment, and from the
    // server's clock rather than the workstation's.
    const rt::Date now = modMain::Get_ServerDate();
    for (forms::DTPicker* picker : {ui->dtReportDate, ui->dtReportTime, ui->dtSubmitted, ui->dtSubmittedTime,
                                    ui->dtLRADate, ui->dtLRATime})
        picker->setValue(now);
    ui->txtRemarks->setText(QString());
    ui->txtAccNum->setText(QString());
}

void frmRemarksInput::Form_KeyPress(int& KeyAscii)
{
    // KeyAscii is a reference, so the changed code is what reaches the control: typing O'Neil
    // enters O`Neil.
    if (KeyAscii == '\'')
        KeyAscii = '`';
}

// A typed name that the list knows becomes the person's full name; otherwise the picker opens
// on it. Nothing is taken back from the picker.
void frmRemarksInput::Search_MedTech()
{
    const QString typed = ui->txtMedTech->Text();
    // An empty box skips the lookup and opens the picker with an empty search text. Otherwise the
    // first row found is used, even when several match.
    if (!typed.isEmpty()) {
        auto rs = modMain::cnLab().CallProcedure(QStringLiteral("sp_listsearchmedtech"), {0, typed});
        if (rs->RecordCount() > 0) {
            ui->txtMedTech->setText(rt::TextOf(rs->Fields(QStringLiteral("LastName"))) + QLatin1Char(',') +
                                   rt::TextOf(rs->Fields(QStringLiteral("FirstName"))) + QLatin1Char(' ') +
                                   rt::TextOf(rs->Fields(QStringLiteral("Middlename"))));
            rs->Close();
            return;
        }
        rs->Close();
    }
    frmListMedTech& picker = SharedListMedTech();
    picker.setSearchText(typed);
    picker.ShowModal();
}

void frmRemarksInput::cmdFinish_Click(int Index)
{
    // Button 1 leaves the entries in the context as they were and sets only the flag; any other
    // index stores everything. The controls are read before Unload, while the window still has
    // them.
    RequestContext& c = modMain::ctx();
    if (Index == 1) { // Back
        c.blnRemarksDone = true;
        Unload();
        return;
    }
    c.blnRemarksDone = false;
    c.strRemarks = ui->txtRemarks->Text();
    c.dtResultDate = joined(*ui->dtReportDate, *ui->dtReportTime);
    c.dtSampleSubmitted = joined(*ui->dtSubmitted, *ui->dtSubmittedTime);
    c.dtLRALogbookTime = joined(*ui->dtLRADate, *ui->dtLRATime);
    c.strAccessionNum = ui->txtAccNum->Text();
    Unload();
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
frmRemarksInput::~frmRemarksInput() = default;
