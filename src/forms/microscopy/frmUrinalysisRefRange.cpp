/*
 * Fills twenty text boxes from one stored row and sends their texts back as one list without
 * names. Form_Load puts columns RefRange1 to RefRange20 into boxes 0 to 19, and cmdUpdate_Click
 * reads the boxes in the same index order, so box i and column i + 1 have to stay paired on both
 * paths. The window unloads itself only after a save that raised no error.
 */
#include "forms/microscopy/frmUrinalysisRefRange.h"

#include "ui_frmUrinalysisRefRange.h"

#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/SharedForm.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeError.h"

using namespace qm;
using forms::TextBox;

namespace {
forms::SharedForm<frmUrinalysisRefRange> refRange;
} // namespace

frmUrinalysisRefRange& SharedUrinalysisRefRange() { return refRange.get(); }

frmUrinalysisRefRange::frmUrinalysisRefRange() : m_ui(std::make_unique<Ui::frmUrinalysisRefRange>())
{
    setObjectName(QStringLiteral("frmUrinalysisRefRange"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

frmUrinalysisRefRange::~frmUrinalysisRefRange() = default;

void frmUrinalysisRefRange::SetupUi()
{
    m_ui->setupUi(this);
    // size() is the designed size only once setupUi has run, so this line has to stay below it.
    setFixedSize(size());
    m_ui->cmdUpdate->Click = [this] { cmdUpdate_Click(); };
    m_ui->cmdExit->Click = [this] { Unload(); };
}

void frmUrinalysisRefRange::Form_Load()
{
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..sp_GetUrinalysisRefRange"));
    forms::ControlArray<TextBox> txtRefRange(*this, QStringLiteral("txtRefRange"));
    // Without a row the boxes are left as they are, and Update would then send those texts.
    if (!rs->EOF_())
        for (int i = 0; i < kRanges; ++i)
            txtRefRange(i).setText(rt::TextOf(rs->Fields(QStringLiteral("RefRange%1").arg(i + 1))));
    rs->Close();
}

void frmUrinalysisRefRange::cmdUpdate_Click()
{
    forms::ControlArray<TextBox> txtRefRange(*this, QStringLiteral("txtRefRange"));
    // Order is the only link between a text and its range: box 0 goes first, box 19 last.
    rt::VariantList values;
    for (int i = 0; i < kRanges; ++i)
        values.emplace_back(txtRefRange(i).Text());
    // A refused save says so and keeps the dialog open with what was typed.
    try {
        modMain::cnLab().CallProcedure(QStringLiteral("Laboratory..sp_SaveUrinalysisRefRange"), values);
    } catch (const rt::RuntimeError& e) {
        forms::MsgBox(QStringLiteral("Reference Range was not updated! Error: [") + e.description() + QLatin1Char(']'),
                      forms::vbCritical);
        return;
    }
    forms::MsgBox(QStringLiteral("Referance Range Successfully Updated"), forms::vbInformation);
    Unload();
}
