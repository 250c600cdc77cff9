#include "forms/numeric/frmSpecificFormat.h"

#include "ui_frmSpecificFormat.h"

#include "entry/FormHelpers.h"
#include "entry/modMain.h"
#include "entry/modReport.h"
#include "forms/common/SavingSteps.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/family/Quindle.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

namespace {

const com::Registration registration(QStringLiteral("frmSpecificFormat"),
                                     [] { return std::make_unique<frmSpecificFormat>(); });

constexpr int kValues = 26;
const QString kSignatoryColumns = QStringLiteral("MedTechID, VerifyID, Pathologist, SignedDate, VerifiedDate");

rt::Date minuteOf(const rt::Date& d) { return modMain::EntryDateValue(modMain::Format_EntryDate(d, d)); }

} // namespace

frmSpecificFormat::frmSpecificFormat()
    : ResultForm(QStringLiteral("frmSpecificFormat"),
                 {.family = ButtonFamily::First,
                  .variant = DriverVariants::H,
                  .sampleNumber = {.box = "txtAccNum", .message = kSampleNumberMessage, .nextPicker = "dtSubmitted"},
                  .enterMovesOn = {QStringLiteral("txtAccNum"), QStringLiteral("TxtMethod")},
                  .growingRemarks = true}),
      m_ui(std::make_unique<Ui::frmSpecificFormat>())
{
}

frmSpecificFormat::~frmSpecificFormat() = default;

family::Quindle& frmSpecificFormat::grid(int index) const { return index == 0 ? *m_ui->Quindle_0 : *m_ui->Quindle_1; }

void frmSpecificFormat::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    setKeyPreview(true);
}

void frmSpecificFormat::Form_Load()
{
    RequestContext& c = modMain::ctx();
    modMain::Lock_MedTechFrame(*this);
    modMain::Get_ResultHeader();
    for (int i = 0; i < 2; ++i) {
        family::Quindle& g = grid(i);
        g.setGeometry(forms::twipsToPixels(150), forms::twipsToPixels(800), forms::twipsToPixels(9855),
                      forms::twipsToPixels(5000));
        g.setConnection(modMain::SharedConnection());
        std::int16_t mode = i == 0 ? c.intEntryMode : std::int16_t(4);
        g.Load_Request(c.strRequestNum, mode);
        g.Show_Exams();
        g.setColWidth(0, 800);
    }
    Setup_Exam();
    modMain::Set_Buttons(*this, c.blnCanVerify, c.blnCanVerify, true);
    modMain::Check_Rights(*this);
}

void frmSpecificFormat::Setup_Exam()
{
    if (modMain::ctx().strFormType == QLatin1String("4"))
        Adjust_RowHeights();
}

// One row a line of the layout text in each grid's first cell.
void frmSpecificFormat::Adjust_RowHeights()
{
    int total = 0;
    for (int i = 0; i < 2; ++i) {
        family::Quindle& g = grid(i);
        if (g.Rows() > 1) {
            const QStringList pieces = g.Get_CellValue(1, 0).split(QStringLiteral("\r\n"));
            // Empty lines are dropped, also between filled ones, so no row runs past the grid.
            QStringList lines;
            for (const QString& p : pieces)
                if (!rt::Trim(p).isEmpty())
                    lines << p;
            if (pieces.size() > 1 && !lines.isEmpty() && g.Rows() == 2) {
                g.setRows(int(lines.size()) + 1);
                for (int j = 0; j < lines.size(); ++j) {
                    g.Set_CellValue(j + 1, 0, lines[j]);
                    g.Set_CellValue(j + 1, g.Cols() - 1, modMain::ctx().strRequestNum);
                }
            }
            for (int r = 1; r < g.Rows(); ++r)
                g.setRowHeight(r, 800);
            g.setValueWidth(4000);
        }
        g.setColWidth(0, 5000);
        total += g.Rows() - 1;
    }
    mLastStatement = total - 1;
}

void frmSpecificFormat::Fill_Results()
{
    RequestContext& c = modMain::ctx();
    modMain::Get_ResultHeader();
    // What was saved shows again, so that a re-save keeps it; a new request takes the server's
    // moment.
    auto rs = modMain::cnLab().Execute(QStringLiteral("select * from laboratory..tblablogbook where requestnum = ?"),
                                       {c.strRequestNum});
    const bool saved = !rs->EOF_() && c.dtResultDate != rt::Date();
    rs->Close();
    if (!saved) {
        for (forms::DTPicker* p : {m_ui->dtSubmitted, m_ui->dtSubmittedTime, m_ui->dtLRADate, m_ui->dtLRATime,
                                   m_ui->dtFinishedDate, m_ui->dtFinishedTime})
            p->setValue(minuteOf(modMain::Get_ServerDate()));
        m_ui->TxtMethod->setText(c.strMethod);
        return;
    }
    m_ui->txtAccNum->setText(c.strAccessionNum);
    m_ui->dtSubmitted->setValue(minuteOf(c.dtSampleSubmitted));
    m_ui->dtSubmittedTime->setValue(minuteOf(c.dtSampleSubmitted));
    m_ui->dtLRADate->setValue(minuteOf(c.dtLRALogbookTime));
    m_ui->dtLRATime->setValue(minuteOf(c.dtLRALogbookTime));
    m_ui->dtFinishedDate->setValue(minuteOf(c.dtResultFinished));
    m_ui->dtFinishedTime->setValue(minuteOf(c.dtResultFinished));
    m_ui->TxtMethod->setText(c.strResultMethod.isEmpty() ? c.strMethod : c.strResultMethod);
    m_ui->txtRemarks->setText(c.strRemarks);
}

bool frmSpecificFormat::Build_ResultStatements()
{
    try {
        if (mLastStatement < 0)
            rt::raise(rt::errSubscript, QStringLiteral("This request has no result lines to save."));
        RequestContext& c = modMain::ctx();
        mStatements.assign(size_t(mLastStatement + 1), {});
        const modMain::EntryDates d =
            modMain::Format_EntryDates(*this, modMain::edSubmitted | modMain::edLogbook | modMain::edFinished);
        c.dtSampleSubmitted = modMain::EntryDateValue(d.Submitted);
        c.dtLRALogbookTime = modMain::EntryDateValue(d.Logbook);
        c.dtResultFinished = modMain::EntryDateValue(d.Finished);
        c.strAccessionNum = m_ui->txtAccNum->Text();
        c.strRemarks = m_ui->txtRemarks->Text();
        if (!m_ui->TxtMethod->Text().isEmpty())
            c.strResultMethod = m_ui->TxtMethod->Text();
        int k = 0;
        for (int g = 0; g < 2; ++g) {
            family::Quindle& q = grid(g);
            for (int r = 1; r < q.Rows(); ++r) {
                const QString layoutLine = q.Get_CellValue(r, 0);
                rt::VariantList v(kValues, rt::Variant(QString()));
                v[0] = c.strRequestNum;
                v[5] = q.Get_CellValue(r, 1);
                v[13] = c.strRemarks;
                v[14] = c.strAccessionNum;
                v[15] = c.dtSampleSubmitted;
                v[16] = c.dtLRALogbookTime;
                v[17] = layoutLine;
                v[18] = k;
                v[19] = c.strExamCode;
                v[22] = layoutLine;
                v[23] = g + 1;
                v[24] = c.strResultMethod;
                v[25] = c.dtResultFinished;
                mStatements.at(size_t(k)) = v;
                ++k;
            }
        }
        return true;
    } catch (const std::exception& e) {
        const auto* re = dynamic_cast<const rt::RuntimeError*>(&e);
        forms::MsgBox(QStringLiteral("ERROR: ") + (re ? re->description() : QString::fromUtf8(e.what())));
        return false;
    }
}

bool frmSpecificFormat::Note_Signatories()
{
    auto rs = modMain::cnLab().Execute(
        QStringLiteral("SELECT %1 FROM LABORATORY..tbLabResultSignatory WHERE RequestNum = ?").arg(kSignatoryColumns),
        {modMain::ctx().strRequestNum});
    m_signatories.reset();
    if (!rs->EOF_()) {
        rt::VariantList row;
        for (int i = 0; i < rs->FieldCount(); ++i)
            row.push_back(rs->Fields(i));
        m_signatories = row;
    }
    rs->Close();
    return true;
}

// The dialog recorded the signatories in a transaction of its own before the statements were
// written; when writing them failed, nothing of this save may remain, the signatories included.
void frmSpecificFormat::Restore_Signatories()
{
    data::Connection& cn = modMain::cnLab();
    const QString request = modMain::ctx().strRequestNum;
    try {
        cn.BeginTrans();
        cn.Execute(QStringLiteral("DELETE FROM LABORATORY..tbLabResultSignatory WHERE RequestNum = ?"), {request});
        if (m_signatories) {
            rt::VariantList values{request};
            values.insert(values.end(), m_signatories->begin(), m_signatories->end());
            cn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResultSignatory (RequestNum, %1) VALUES (?, ?, ?, ?, ?, ?)")
                           .arg(kSignatoryColumns),
                       values);
        }
        cn.CommitTrans();
    } catch (const rt::RuntimeError& e) {
        if (cn.InTransaction())
            cn.RollbackTrans();
        forms::MsgBox(QStringLiteral("The signatories recorded for request %1 could not be taken back.\r\n\r\n%2")
                          .arg(request, e.description()),
                      forms::vbCritical, QStringLiteral("Signatories"));
    }
}

bool frmSpecificFormat::Save_After_Signatories()
{
    const bool saved = Save_ResultStatements();
    if (!saved)
        Restore_Signatories();
    return saved;
}

bool frmSpecificFormat::Save_ResultStatements()
{
    const RequestContext& c = modMain::ctx();
    const modMain::SaveOptions options{.transaction = true,
                                       .recordsVerification = true,
                                       .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Signatories};
    modMain::LogbookEntry entry;
    entry.RequestNum = c.strRequestNum;
    entry.EmployeeCode = c.strEmployeeCode;
    entry.SampleSubmitted = c.dtSampleSubmitted;
    entry.SecondMoment = c.dtLRALogbookTime;
    entry.SampleNumber = c.strAccessionNum;
    const bool saved = modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        m_ui->pbarSave->setVisible(true);
        m_ui->lblProgress->setVisible(true);
        run.Request(entry, [&](int) {
            for (int k = 0; k <= mLastStatement; ++k) {
                m_ui->pbarSave->setMin(0);
                m_ui->pbarSave->setMax(mLastStatement + 1);
                m_ui->lblProgress->setCaption(QStringLiteral("Saving Result ..."));
                modMain::cnLab().CallProcedure(QStringLiteral("Lab_ResultEntryDLL_SaveIndividualResultEntries"),
                                               mStatements[size_t(k)]);
                m_ui->pbarSave->setValue(m_ui->pbarSave->Value() + 1);
            }
        });
    });
    forms::Screen_MousePointer(forms::vbDefault);
    return saved;
}

void frmSpecificFormat::Print_SpecificResult()
{
    forms::HourglassGuard hourglass;
    const RequestContext& c = modMain::ctx();
    modMain::Open_Report(QStringLiteral("\\LabPrint_PreFormattedExams.RPT"), QStringLiteral("LABORATORY"),
                         {c.strAddress, c.strRequestNum});
    // Our report files name their sub-reports without the ".rpt" the original's carried.
    for (const char* sub : {"ShortForm", "NormalValueFormat", "ConversionFactor", "SpecificColumn1", "SpecificColumn2",
                            "NormalValueRangeFormat"})
        modMain::Open_SubReport(QLatin1String(sub), QStringLiteral("LABORATORY"),
                                {c.strRequestNum, QString::number(c.intEntryMode)});
    modMain::Show_Report(false, QStringLiteral("Department of Laboratory Medicine"), false);
}
