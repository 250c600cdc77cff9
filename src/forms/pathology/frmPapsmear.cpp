/*
 * Shows, saves and prints one smear result whose check boxes travel as short texts of digits.
 * Form_Load prepares the doctors and two of the three date pairs; Fill_Results then shows the
 * stored row, or default ticks and the server's time when there is none. Save_Entries packs the
 * boxes again and stores them together with a logbook entry and the conforming pathologist in one
 * save run. Loading and saving share the box counts and the group names, so a change to a group
 * has to be made on both sides.
 */
#include "forms/pathology/frmPapsmear.h"

#include "ui_frmPapsmear.h"

#include "entry/modMain.h"
#include "forms/common/ResultButtons.h"
#include "forms/common/Signatories.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/OptionButton.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {

const com::Registration registration(QStringLiteral("frmPapsmear"), [] { return std::make_unique<frmPapsmear>(); });
constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook;
// The box counts of the three groups. Each must match its control array on the form, because the
// loops look up every index from 0 to the count less one.
constexpr int kSpecimens = 4;
constexpr int kAdequacy = 2;
constexpr int kCategories = 2;

} // namespace

frmPapsmear::frmPapsmear()
    : PathologyForm(QStringLiteral("frmPapsmear"),
                    {.family = ButtonFamily::First,
                     .variant = DriverVariants::C,
                     .apostropheFilter = false,
                     .enterMovesOn = {{"txtCytology"}},
                     .pickersEnter = PickerEnter::Listed,
                     .enterPickers = {"dtSubmitted", "dtSubmittedTime", "dtLRADate", "dtLRATime"},
                     .header = {.pairs = kPairs}}),
      m_ui(std::make_unique<Ui::frmPapsmear>())
{
}

frmPapsmear::~frmPapsmear() = default;

// The values 1 and 0 give "1|0", or "1|0|" with the trailing bar.
QString frmPapsmear::Pack_Group(const std::vector<int>& values, bool trailingBar)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char('|')) + (trailingBar ? QStringLiteral("|") : QString());
}

std::vector<int> frmPapsmear::Unpack_Group(const rt::Variant& stored, int boxes)
{
    const QStringList parts = rt::TextOf(stored).split(QLatin1Char('|'));
    // All boxes start clear, so a text with too few parts leaves the remaining ones at 0.
    std::vector<int> values(size_t(boxes), 0);
    // Parts beyond the number of boxes are ignored: "1|0|" splits into 1, 0 and an empty third
    // part, and with two boxes the third is not read. Texts with and without the trailing bar
    // therefore load alike.
    for (int i = 0; i < boxes && i < parts.size(); ++i)
        values[size_t(i)] = CheckValue(parts[i]);
    return values;
}

void frmPapsmear::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    Setup_Doctors();
    m_ui->buttons->cmdSave().setToolTip(QStringLiteral("For Clerk"));
}

void frmPapsmear::Form_Load()
{
    m_ui->sstbPapSmear->setTab(0);
    Fill_DoctorsFromRequest();
    // The form sets no moment of its own for a new result: the clock's, as the other windows.
    Set_PickersToNow(modMain::edSubmitted | modMain::edLogbook);
    Apply_StartupRights();
}

QString frmPapsmear::Pack_Checks(const char* group, int boxes, bool trailingBar)
{
    std::vector<int> values;
    for (int i = 0; i < boxes; ++i)
        values.push_back(Control<forms::CheckBox>(QLatin1String(group), i).Value());
    return Pack_Group(values, trailingBar);
}

void frmPapsmear::Unpack_Checks(const char* group, int boxes, const rt::Variant& stored)
{
    const std::vector<int> values = Unpack_Group(stored, boxes);
    for (int i = 0; i < boxes; ++i)
        Control<forms::CheckBox>(QLatin1String(group), i).setValue(values[size_t(i)]);
}

// Gives the index of the first chosen option as text, "0" or "1", or an empty text when neither is
// chosen.
QString frmPapsmear::Get_SpecimenType()
{
    for (int i = 0; i < 2; ++i)
        if (Control<forms::OptionButton>(QStringLiteral("optSpecimenType"), i).Value())
            return QString::number(i);
    return QString();
}

void frmPapsmear::Fill_Results()
{
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultPapsmear"), {modMain::ctx().strRequestNum});
    if (rs->EOF_()) {
        // Only the report pair is set for a new result; the submitted and logbook pickers keep the
        // moment that Form_Load gave them.
        rs->Close();
        ::Show_Moment(*m_ui->dtReportDate, *m_ui->dtReportTime, toMinute(modMain::Get_ServerDate()));
        // The defaults take the same way as stored texts: no specimen box is ticked, and the first
        // box is ticked in both the adequacy and the category group.
        Unpack_Checks("chkSpecimen", kSpecimens, QStringLiteral("0|0|0|0"));
        Unpack_Checks("chkSAdequacy", kAdequacy, QStringLiteral("1|0|"));
        Unpack_Checks("chkGC", kCategories, QStringLiteral("1|0|"));
    } else {
        // Reads from the open recordset through a reference, so every field has to be taken before
        // the Close below.
        const auto field = [&rs](const char* name) { return rs->Fields(QLatin1String(name)); };
        m_ui->txtCytology->setText(rt::TextOf(field("CytologyNum")));
        m_ui->txtLMP->setText(rt::TextOf(field("LMP")));
        Show_StoredMoment(*m_ui->dtReportDate, *m_ui->dtReportTime, field("ResultDate"));
        Show_StoredMoment(*m_ui->dtSubmitted, *m_ui->dtSubmittedTime, field("samplesubmitted"));
        Show_StoredMoment(*m_ui->dtLRADate, *m_ui->dtLRATime, field("lratime"));
        Unpack_Checks("chkSpecimen", kSpecimens, field("Specimen"));
        Unpack_Checks("chkSAdequacy", kAdequacy, field("SpAdequacy"));
        Unpack_Checks("chkGC", kCategories, field("Generalcategory"));
        m_ui->rtfInterpretation->setText(rt::TextOf(field("Remarks")));
        m_ui->txtCDiagnosis->setText(rt::TextOf(field("clinicaldiagnosis")));
        m_ui->txtSA1->setText(rt::TextOf(field("SA1")));
        m_ui->txtSA2->setText(rt::TextOf(field("SA2")));
        const QString type = rt::TextOf(field("SpecimenType"));
        // A stored "0" picks the first option and any other text the second; an empty text leaves
        // both options as they are.
        if (!type.isEmpty())
            Control<forms::OptionButton>(QStringLiteral("optSpecimenType"), type == QLatin1String("0") ? 0 : 1).setValue(true);
        rs->Close();
    }
    // Done for new and stored results alike, after the recordset is closed.
    Load_Conforme();
}

bool frmPapsmear::Save_Entries()
{
    RequestContext& c = modMain::ctx();
    const modMain::EntryDates d = Keep_ResultHeader(kPairs);
    // The shared request context receives the result date and the number before the save starts,
    // so code called during the run already finds the new values there.
    c.dtResultDate = modMain::EntryDateValue(d.Reported);
    c.strAccessionNum = m_ui->txtCytology->Text();
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    const QString request = c.strRequestNum;
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        // The logbook entry goes in with the function that stores the result. The run passes that
        // function its SaveMode, which becomes the first value of the procedure.
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Logbook, m_ui->txtCytology->Text(), {rt::Variant()}),
                    [&](int SaveMode) {
                        // The values go by position. Of the three groups only the category is
                        // packed with a trailing bar.
                        modMain::cnLab().CallProcedure(
                            QStringLiteral("Laboratory..Lab_Save_Papsmear"),
                            {SaveMode, request, m_ui->txtCytology->Text(), m_ui->txtLMP->Text(),
                             Pack_Checks("chkSpecimen", kSpecimens, false), Pack_Checks("chkSAdequacy", kAdequacy, false),
                             Pack_Checks("chkGC", kCategories, true), m_ui->rtfInterpretation->Text(),
                             m_ui->txtCDiagnosis->Text(), d.Reported, m_ui->txtDoctorID->Text(),
                             m_ui->txtPhysicianID->Text(), m_ui->txtPhysician->Text(), m_ui->txtResidentId->Text(),
                             m_ui->txtSA1->Text(), m_ui->txtSA2->Text(), Get_SpecimenType()});
                    });
        // Part of the same run, after the request has been handed over.
        Save_Conforme();
    });
}

void frmPapsmear::Print_PapsmearReport()
{
    const RequestContext& c = modMain::ctx();
    const QString title = QStringLiteral("Department of Laboratory Medicine");
    // Paper size "W" takes the big layout with three values; any other size takes the small one,
    // which is also given the conforming pathologist's values. Each list belongs to its own report
    // file, so the two cannot be exchanged.
    if (MedTechDialog().PaperSize() == QLatin1String("W"))
        Show_WindowReport(QStringLiteral("\\LabPrint_PapsmearBIG.RPT"), {c.strTitle, c.strAddress, c.strRequestNum}, {}, title);
    else
        Show_WindowReport(QStringLiteral("\\LabPrint_PapsmearSML.RPT"),
                          {c.strTitle, c.strAddress, c.strRequestNum, ConformeValue(), SignatureValue(), PathologistName()},
                          {}, title);
}
