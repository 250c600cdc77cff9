/*
 * Ties the semen analysis window to its pick lists, its reference values and one saved row.
 * Opening it sets the pickers to now, reads a reference value for each box in kReferenceBoxes and
 * then binds the lists. Saving goes the other way, through kRow and ListColumn to the save
 * procedure. The frame settings come from SemenFrame, which the sperm count window uses too, so a
 * change there reaches both.
 */
#include "forms/microscopy/frmSemenAnalysis.h"

#include "ui_frmSemenAnalysis.h"

#include "entry/modMain.h"
#include "forms/common/PickLists.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/SavingSteps.h"
#include "forms/microscopy/SemenFrame.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/family/combo2002.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "platform/runtime/Conversions.h"

using namespace qm;
using family::combo2002;
using forms::TextBox;

namespace {

const com::Registration registration(QStringLiteral("frmSemenAnalysis"),
                                     [] { return std::make_unique<frmSemenAnalysis>(); });

// The reference boxes beside the findings of the first tab; box k shows list number k + 1.
constexpr int kReferenceBoxes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 19};
// Two lists come back from columns of their own: the third-hour motile list and the agglutination.
constexpr int kThirdHourMotile = 19, kAgglutination = 20;
constexpr int kRemarksColumn = 25;

// A list goes to the column after its index, except that 19 and 20 trade places: 18 goes to 19, 19
// to 21, 20 to 20 and 21 to 22. The 24 lists thus fill columns 1 to 24 once each, just below the
// remarks at 25.
int ListColumn(int k)
{
    return k == kThirdHourMotile ? 21 : k == kAgglutination ? 20 : k + 1;
}

// The lists, remarks and the method.
const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_SemenAnalysis"),
                      .values = row::Values({row::Opening(row::Logbook),
                                             row::Elements("xCbo", 0, frmSemenAnalysis::kLists, &ListColumn),
                                             row::Field("rtfComments", kRemarksColumn),
                                             row::Field("TxtMethod"), row::Finished}),
                      .requestMethodAndFinished = true};

} // namespace

frmSemenAnalysis::frmSemenAnalysis()
    : GenericRowForm(QStringLiteral("frmSemenAnalysis"), SemenFrame(DriverVariants::B, {"xCbo", EnterMove::KeyPress}), kRow),
      m_ui(std::make_unique<Ui::frmSemenAnalysis>())
{
}

frmSemenAnalysis::~frmSemenAnalysis() = default;

void frmSemenAnalysis::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    // The remarks take the focus only if they can be seen. In Qt isVisible() is false while a
    // parent is hidden, so a click that shows a tab without them does not send the focus there.
    m_ui->sstbMain->Click = [this](int) {
        if (m_ui->rtfComments->isVisible())
            m_ui->rtfComments->setFocus();
    };
}

void frmSemenAnalysis::Form_Load()
{
    Load_DefaultValues();
    m_ui->sstbMain->setTab(0);
    Apply_StartupRights();
}

void frmSemenAnalysis::Load_DefaultValues()
{
    Set_PickersToNow(kSemenFramePairs);
    forms::ControlArray<TextBox> txtNValue(*this, QStringLiteral("txtNValue"));
    for (int k : kReferenceBoxes) {
        auto rs = modMain::cnLab().CallProcedure(QStringLiteral("Lab_Load_SemenValues"),
                                                 {QStringLiteral("1"), QString::number(k + 1), QString()});
        // Without a row for this list number the box keeps the text it had; the recordset is
        // closed either way.
        if (!rs->EOF_())
            txtNValue(k).setText(rt::TextOf(rs->Fields(QStringLiteral("ResultValue"))));
        rs->Close();
    }
    Bind_PickLists(*this, QStringLiteral("Lab_Load_SemenResulResultValues"), {.array = "xCbo"});
}

bool frmSemenAnalysis::Save_Entries()
{
    // The verifier is recorded by the signatories dialog alone.
    return Save_Row({});
}

void frmSemenAnalysis::Print_Result()
{
    const RequestContext& c = modMain::ctx();
    // Exam code 756 alone gets the revised layout; any other code, an empty one included, gets the
    // second file.
    const QString file = c.strExamCode == QLatin1String("756") ? QStringLiteral("\\LabPrint_SemenAnalysis_revised.RPT")
                                                               : QStringLiteral("\\LabPrint_SemenAnalysis.RPT");
    Show_WindowReport(file, {c.strAddress, c.strRequestNum}, {}, QString());
}
