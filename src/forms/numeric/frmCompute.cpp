/*
 * Turns one or two results and a volume into a number kept in m_dblResult, with m_computed telling
 * the caller that it counts. A result box has two uses: it first holds a specimen ID, which Enter
 * replaces with the analyser's value, or it holds a number typed by hand. btnCompute_Click reads
 * the same boxes again through NumberIn, so an ID that was never replaced is caught there.
 * m_intExamID selects the formula, the analyser exam and the visible controls.
 */
#include "forms/numeric/frmCompute.h"

#include "ui_frmCompute.h"

#include "dialogs/DialogKeys.h"
#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Runtime.h"

#include <QStyle>

using namespace qm;
using forms::MsgBox;

namespace {
const com::Registration registration(QStringLiteral("frmCompute"), [] { return std::make_unique<frmCompute>(); });

constexpr int kCreatinineClearance = 1;
constexpr int kUrineProtein = 255;

// The last two texts differ only in the case of one letter: kInvalidResult speaks for the result
// boxes, kInvalidVolume for the volume box.
const QString kInputAValue = QStringLiteral("Input a value!");
const QString kInvalidResult = QStringLiteral("Invalid Value!");
const QString kInvalidVolume = QStringLiteral("Invalid value!");
} // namespace

// One result box with its "Manual" box and its two options.
struct frmCompute::ResultBox {
    // Borrowed pointers to the window's controls. box() builds the set anew at each use, so none
    // is kept from one showing to the next.
    forms::TextBox* text;
    forms::CheckBox* manual;
    forms::OptionButton* optManual;
    forms::OptionButton* optPrev;
};

frmCompute::frmCompute() : ui(std::make_unique<Ui::frmCompute>())
{
    setObjectName(QStringLiteral("frmCompute"));
}

frmCompute::~frmCompute() = default;

// Lets the Enter and fetch handlers serve both results with one body. A number other than 1 gives
// the second set.
frmCompute::ResultBox frmCompute::box(int which) const
{
    if (which == 1)
        return {ui->txtResult1, ui->ChkManual, ui->OptManual1, ui->OptPrev1};
    return {ui->txtResult2, ui->chkManual2, ui->OptManual2, ui->OptPrev2};
}

void frmCompute::SetupUi()
{
    ui->setupUi(this);
    ui->btnCompute->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ui->ChkManual->Click = [this] { ChkManual_Click(); };
    ui->chkManual2->Click = [this] { chkManual2_Click(); };
    ui->txtResult1->KeyPress = OnEnterKeyAscii([this] { ResultBox_Enter(1); });
    ui->txtResult2->KeyPress = OnEnterKeyAscii([this] { ResultBox_Enter(2); });
    ui->txtVolume->KeyPress = OnEnterKeyAscii([this] { txtVolume_Enter(); });
    ui->txtVolume->Validate = [this](bool& Cancel) { txtVolume_Validate(Cancel); };
    ui->btnCompute->Click = [this] { btnCompute_Click(); };
}

void frmCompute::Show_Sample(const QString& examName, const QString& sample)
{
    // Loading comes first because Form_Load clears the old result and arranges the controls by
    // m_intExamID.
    EnsureLoaded();
    ui->lblExam->setCaption(examName);
    ui->lblSpecimenID->setCaption(sample);
    // Sample 1234 gives the specimen ID 1234U here and, for the clearance, 1234S in the second
    // box.
    ui->txtResult1->setText(sample + QStringLiteral("U"));
    if (m_intExamID == kCreatinineClearance)
        ui->txtResult2->setText(sample + QStringLiteral("S"));
}

void frmCompute::Form_Load()
{
    // The dialog object outlives its window, so the last opening's result has to be cleared here;
    // otherwise a dialog closed without computing would still report the earlier one.
    m_dblResult = 0;
    m_intRepeated = 0;
    m_computed = false;
    // The protein formula uses a single result, so the controls of the second one are both
    // disabled and hidden.
    if (m_intExamID != kCreatinineClearance) {
        ui->chkManual2->setEnabled(false);
        ui->Label3->setEnabled(false);
        ui->txtResult2->setEnabled(false);
        ui->Label3->setVisible(false);
        ui->txtResult2->setVisible(false);
        ui->FrManual2->setVisible(false);
        ui->chkManual2->setVisible(false);
        ui->Label2->setCaption(QStringLiteral("Urine Protein"));
    } else {
        ui->ChkManual->setValue(forms::vbUnchecked);
        ui->chkManual2->setValue(forms::vbUnchecked);
    }
}

void frmCompute::ChkManual_Click()
{
    const bool manual = ui->ChkManual->Value() == forms::vbChecked;
    const bool protein = m_intExamID == kUrineProtein;
    ui->FrManual1->setEnabled(manual);
    if (manual) {
        // Ticking the box starts with the option for an earlier specimen, so Enter still fetches
        // from the analyser until the user picks the other option and types a value.
        ui->OptPrev1->setValue(true);
        ui->Label2->setCaption(protein ? QStringLiteral("Urine Protein") : QStringLiteral("Urine Creatinine"));
    } else {
        ui->OptManual1->setValue(false);
        ui->OptPrev1->setValue(false);
        ui->Label2->setCaption(protein ? QStringLiteral("Specimen ID : Urine Protein")
                                       : QStringLiteral("Specimen ID : Urine Creatinine"));
    }
}

void frmCompute::chkManual2_Click()
{
    const bool manual = ui->chkManual2->Value() == forms::vbChecked;
    if (manual) {
        ui->FrManual2->setEnabled(true);
        ui->OptPrev2->setValue(true);
        ui->Label3->setCaption(QStringLiteral("Serum Creatinine"));
    } else {
        ui->OptManual2->setValue(false);
        ui->OptPrev2->setValue(false);
        ui->FrManual2->setEnabled(false);
        ui->Label3->setCaption(QStringLiteral("Specimen ID : Serum Creatinine"));
    }
}

// Enter on an empty box keeps the focus there. Without the manual tick, or with the
// earlier-specimen option, the text is taken as a specimen ID and fetched; with the typed option
// it must be a number before the focus moves on.
void frmCompute::ResultBox_Enter(int which)
{
    const ResultBox b = box(which);
    if (b.text->Text().isEmpty()) {
        MsgBox(kInputAValue);
        b.text->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool manual = b.manual->Value() == forms::vbChecked;
    if (!manual) {
        Get_MachineResult(which);
        return;
    }
    if (b.optManual->Value() && !rt::IsNumeric(rt::Variant(b.text->Text()))) {
        MsgBox(kInvalidResult);
        return;
    }
    if (b.optPrev->Value()) {
        Get_MachineResult(which); // an earlier specimen's ID may be typed
        return;
    }
    SendTab();
}

// Urine and serum creatinine share one analyser exam name; it is the specimen ID in the box that
// tells them apart.
QString frmCompute::MachineExam() const
{
    return m_intExamID == kCreatinineClearance ? QStringLiteral("Crea") : QStringLiteral("TP");
}

void frmCompute::Get_MachineResult(int which)
{
    forms::TextBox& text = *box(which).text;
    // The ID is copied out first because the same box receives the result: 1234U may become 85.30.
    const QString specimenID = text.Text();
    const QString machineExam = MachineExam();
    auto count = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Count_VitrosResult"),
                                                {specimenID, machineExam});
    // A count that returns no row is taken as 0, which skips the repeat notice but not the fetch
    // below.
    const rt::Variant number = count->RecordCount() > 0 ? count->Fields(QStringLiteral("Number")) : rt::Variant(0);
    count->Close();
    if (rt::CDbl(number) > 1) {
        MsgBox(QStringLiteral("The particular exam has ") + rt::Format(number, QStringLiteral("####")) +
               QStringLiteral(" results"));
        ui->chkRepeat->setVisible(true);
        ui->chkRepeat->setValue(forms::vbChecked);
        // Stays 1 for the rest of the opening: a later fetch that finds a single result does not
        // clear it, so a repeat in either box marks the computed value.
        m_intRepeated = 1;
    }
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..get_Vitros_result_per_exam"),
                                             {specimenID, machineExam});
    // The box keeps the ID so that it can be corrected. An ID such as 1234U is no number, so
    // Compute refuses it until then.
    if (rs->RecordCount() == 0) {
        rs->Close();
        MsgBox(QStringLiteral("No result from machine!"));
        return;
    }
    // Compute reads this text and not the stored figure, so a result of 1.236 enters the formula
    // as 1.24.
    text.setText(rt::Format(rs->Fields(QStringLiteral("sResult")), QStringLiteral("0.00")));
    rs->Close();
    SendTab();
}

void frmCompute::txtVolume_Enter()
{
    if (ui->txtVolume->Text().isEmpty()) {
        MsgBox(kInputAValue);
        ui->txtVolume->setFocus(Qt::OtherFocusReason);
        return;
    }
    SendTab();
}

void frmCompute::txtVolume_Validate(bool& Cancel)
{
    const QString volume = rt::Trim(ui->txtVolume->Text());
    // An empty volume may be left for later; NumberIn refuses it when Compute is pressed.
    if (volume.isEmpty())
        return;
    if (rt::IsNumeric(rt::Variant(volume))) {
        ui->txtVolume->setText(rt::Format(rt::Variant(volume), QStringLiteral("0.00")));
        return;
    }
    MsgBox(kInvalidVolume, forms::vbExclamation);
    // Cancel keeps the focus in the box until the text is a number or is emptied.
    Cancel = true;
}

// The box's value, or none after telling the user and putting the focus in it.
std::optional<double> frmCompute::NumberIn(forms::TextBox& text, bool divides)
{
    const rt::Variant value(rt::Trim(text.Text()));
    if (rt::IsNumeric(value)) {
        // Zero is refused only for a divisor, here the serum creatinine. A zero urine result or
        // volume passes and gives a result of 0.
        const double number = rt::CDbl(value);
        if (!divides || number != 0)
            return number;
    }
    if (&text == ui->txtVolume)
        MsgBox(kInvalidVolume, forms::vbExclamation);
    else
        MsgBox(kInvalidResult);
    text.setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

// Boxes are checked one after the other and the first bad one ends the attempt with the focus in
// it, leaving m_dblResult and m_computed untouched and the window open.
void frmCompute::btnCompute_Click()
{
    const std::optional<double> r1 = NumberIn(*ui->txtResult1, false);
    if (!r1)
        return;
    if (m_intExamID == kCreatinineClearance) {
        const std::optional<double> r2 = NumberIn(*ui->txtResult2, true);
        if (!r2)
            return;
        const std::optional<double> v = NumberIn(*ui->txtVolume, false);
        if (!v)
            return;
        const double ratio = *r1 / *r2;
        // 1440 is the number of minutes in 24 hours. With urine 100, serum 1 and volume 1440, the
        // ratio is 100, the volume per minute 1 and the result 1.67.
        const double perMinute = *v / 1440;
        m_dblResult = (perMinute * ratio) * 0.0167;
    } else {
        const std::optional<double> v = NumberIn(*ui->txtVolume, false);
        if (!v)
            return;
        m_dblResult = *v * *r1;
    }
    // Set before Unload because the caller reads it once the modal showing has ended; both members
    // live in the dialog object and not in the window's controls.
    m_computed = true;
    MsgBox(QStringLiteral("Computed!"));
    Unload();
}
