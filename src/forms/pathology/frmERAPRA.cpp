/*
 * Scores two receptor rows while they are typed, with the boxes calling one another through their
 * Change handlers. A percentage gives the extent score, and a change of either score then sets the
 * intensity word and the total. It also works backwards: an extent of 0 writes NO STAINING over
 * the percentage, and an empty extent clears it. Extent scores, words and totals are not stored,
 * so loading a result sets the other boxes and lets the handlers rebuild these.
 */
#include "forms/pathology/frmERAPRA.h"

#include "ui_frmERAPRA.h"

#include "entry/FormHelpers.h"
#include "forms/common/ResultButtons.h"
#include "platform/com/Registry.h"
#include "platform/forms/ControlArray.h"
#include "platform/runtime/Runtime.h"

#include <QRegularExpression>

using namespace qm;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmERAPRA"), [] { return std::make_unique<frmERAPRA>(); });

const QString kNoStaining = QStringLiteral("NO STAINING");

// The boxes of one receptor row.
struct Row {
    int percentage;   // txtResult
    const char* score; // txtEstro / txtPro: (0) extent, (1) intensity
    int word;         // txtResult
    const char* total;
};
const Row kRows[] = {{0, "txtEstro", 2, "lblEstrogen"}, {1, "txtPro", 3, "lblProgesterone"}};

// Only a single digit counts: extent 4 and intensity 3 total 7, while an empty box or a text such
// as 12 adds 0.
int ScoreValue(const QString& box)
{
    const QString t = rt::Trim(box);
    return t.size() == 1 && t[0].isDigit() ? t[0].digitValue() : 0;
}

} // namespace

frmERAPRA::frmERAPRA() : ImmunohistoForm(QStringLiteral("frmERAPRA")), m_ui(std::make_unique<Ui::frmERAPRA>()) {}

frmERAPRA::~frmERAPRA() = default;

QString frmERAPRA::Extent_Score(const QString& percentage, const QString& current)
{
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!number.match(percentage).hasMatch())
        return rt::Trim(percentage).isEmpty() ? QString() : current;
    const double v = percentage.trimmed().toDouble();
    if (v < 1)
        return QStringLiteral("1");
    if (v <= 10)
        return QStringLiteral("2");
    if (v <= 33)
        return QStringLiteral("3");
    if (v <= 66)
        return QStringLiteral("4");
    if (v <= 100)
        return QStringLiteral("5");
    // The emptied score makes Row_Change clear the percentage: 100 still scores 5, but a further 0
    // empties both boxes.
    return QString();
}

QString frmERAPRA::Intensity_Word(const QString& score)
{
    const QString t = rt::Trim(score);
    if (t == QLatin1String("1"))
        return QStringLiteral("WEAK");
    if (t == QLatin1String("2"))
        return QStringLiteral("MODERATE");
    if (t == QLatin1String("3"))
        return QStringLiteral("STRONG");
    return QString();
}

void frmERAPRA::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    for (auto* list : {m_ui->cboEstrogen, m_ui->cboProgesterone}) {
        list->AddItem(QStringLiteral("NEGATIVE"));
        list->AddItem(QStringLiteral("POSITIVE"));
        list->setText(QString());
    }
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    for (int i = 0; i < 7; ++i)
        txtResult(i).Change = [this] { txtResult_Change(); };
    for (int i : {0, 1})
        txtResult(i).KeyPress = [](int& KeyAscii) {
            KeyAscii = modMain::Valid_Key(KeyAscii, QStringLiteral("1234567890."), true);
        };
    for (int row : {0, 1}) {
        forms::ControlArray<TextBox> scores(*this, QLatin1String(kRows[row].score));
        // The row is captured by value because the handler outlives this loop.
        for (int i : {0, 1})
            scores(i).Change = [this, row] { Row_Change(row); };
    }
}

void frmERAPRA::txtResult_Change()
{
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    for (const Row& r : kRows) {
        TextBox& extent = Control<TextBox>(QLatin1String(r.score), 0);
        // For NO STAINING the current score is written back, which keeps the 0 that put those
        // words there.
        extent.setText(Extent_Score(txtResult(r.percentage).Text(), extent.Text()));
    }
}

// Runs for either score box of the row, so an intensity typed while the extent is empty clears the
// percentage too.
void frmERAPRA::Row_Change(int row)
{
    const Row& r = kRows[row];
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    TextBox& extent = Control<TextBox>(QLatin1String(r.score), 0);
    TextBox& intensity = Control<TextBox>(QLatin1String(r.score), 1);
    // Both rows empty their percentage with an emptied extent score.
    const QString e = rt::Trim(extent.Text());
    if (e == QLatin1String("0"))
        txtResult(r.percentage).setText(kNoStaining);
    else if (e.isEmpty())
        txtResult(r.percentage).setText(QString());
    txtResult(r.word).setText(Intensity_Word(intensity.Text()));
    Control<forms::Label>(QLatin1String(r.total)).setCaption(QString::number(ScoreValue(intensity.Text()) + ScoreValue(extent.Text())));
}

void frmERAPRA::Show_Results(const Results& stored)
{
    m_ui->cboEstrogen->setText(stored[0]);
    m_ui->cboProgesterone->setText(stored[1]);
    forms::ControlArray<TextBox> txtResult(*this, QStringLiteral("txtResult"));
    for (const Row& r : kRows) {
        const QString extent = stored[2 + r.percentage];
        // Setting the words themselves would leave the extent as it is, since they are no number.
        // Setting the 0 instead makes Row_Change write them.
        if (rt::Trim(extent) == kNoStaining)
            Control<TextBox>(QLatin1String(r.score), 0).setText(QStringLiteral("0"));
        else
            txtResult(r.percentage).setText(extent);
    }
    m_ui->txtEstro_1->setText(stored[4]);
    m_ui->txtPro_1->setText(stored[5]);
    for (int i : {4, 5, 6})
        txtResult(i).setText(stored[2 + i]);
}

// The order must match the indexes in Show_Results: statuses at 0 and 1, percentages at 2 and 3,
// intensities at 4 and 5, then txtResult 4 to 6 at 6 to 8.
ImmunohistoForm::Results frmERAPRA::Entered_Results()
{
    return {m_ui->cboEstrogen->Text(), m_ui->cboProgesterone->Text(), m_ui->txtResult_0->Text(), m_ui->txtResult_1->Text(),
            m_ui->txtEstro_1->Text(), m_ui->txtPro_1->Text(), m_ui->txtResult_4->Text(), m_ui->txtResult_5->Text(),
            m_ui->txtResult_6->Text()};
}

void frmERAPRA::Print_Result() { Show_ImmunohistoReport(QStringLiteral("\\LabPrint_ERAPRA.RPT")); }
