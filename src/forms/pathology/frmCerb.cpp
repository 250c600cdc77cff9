/*
 * Maps the C-erbB-2 boxes onto four of the nine result texts that the base class loads and saves.
 */
#include "forms/pathology/frmCerb.h"

#include "ui_frmCerb.h"

#include "forms/common/ResultButtons.h"
#include "platform/com/Registry.h"

using namespace qm;

namespace {
const com::Registration registration(QStringLiteral("frmCerb"), [] { return std::make_unique<frmCerb>(); });
} // namespace

frmCerb::frmCerb() : ImmunohistoForm(QStringLiteral("frmCerb")), m_ui(std::make_unique<Ui::frmCerb>()) {}

frmCerb::~frmCerb() = default;

void frmCerb::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    // The status list is filled here and the grades in Form_Load; both boxes are then emptied so
    // that no result is preset.
    m_ui->cboCerbResult->AddItem(QStringLiteral("NEGATIVE"));
    m_ui->cboCerbResult->AddItem(QStringLiteral("POSITIVE"));
    m_ui->cboCerbResult->setText(QString());
}

void frmCerb::Form_Load()
{
    ImmunohistoForm::Form_Load();
    for (const char* grade : {"0 (Negative)", "1+ (Negative)", "2+ (Weak positive)", "3+ (Positive)"})
        m_ui->cboCerb->AddItem(QLatin1String(grade));
    m_ui->cboCerb->setText(QString());
}

void frmCerb::Show_Results(const Results& stored)
{
    // Status, grade and the two text boxes use Result1, Result2, Result7 and Result8.
    // Entered_Results must keep the same places, or a saved row would come back in the wrong
    // boxes.
    m_ui->cboCerbResult->setText(stored[0]);
    m_ui->cboCerb->setText(stored[1]);
    m_ui->txtResult_1->setText(stored[6]);
    m_ui->txtResult_2->setText(stored[7]);
}

ImmunohistoForm::Results frmCerb::Entered_Results()
{
    // The unused places are filled with empty texts, so saving writes those five results as empty.
    return {m_ui->cboCerbResult->Text(), m_ui->cboCerb->Text(), {}, {}, {}, {}, m_ui->txtResult_1->Text(),
            m_ui->txtResult_2->Text(), {}};
}

void frmCerb::Print_Result() { Show_ImmunohistoReport(QStringLiteral("\\LabPrint_Cerb.RPT")); }
