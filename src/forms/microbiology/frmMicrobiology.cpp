#include "forms/microbiology/frmMicrobiology.h"

#include "ui_frmMicrobiology.h"

#include "entry/modMain.h"
#include "forms/common/SavingSteps.h"
#include "forms/microbiology/TickList.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Label.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

using namespace qm;

namespace {

const com::Registration registration(QStringLiteral("frmMicrobiology"), [] { return std::make_unique<frmMicrobiology>(); });

constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook | modMain::edFinished;
constexpr int kSaved = modMain::edSubmitted | modMain::edFinished;

const QString kTick = QString(QChar(0x00FC));
const QString kTickFont = QStringLiteral("WINGDINGS");
constexpr double kTickSize = 12;
constexpr long kTickColour = 255;
constexpr int kFirstTick = 6;
constexpr int kLastTick = 8;
constexpr int kGridWidths[] = {0, 0, 3670, 0, 0, 0, 300, 300, 300};

constexpr long rgb(int r, int g, int b) { return r + g * 256L + b * 65536L; }

struct Family {
    const char* option;
    const char* left;
    const char* right;
    int leftType;
    int rightType;
};
const Family kFamilies[] = {
    {"Enterics", "Enterobacteriaceae", "Pseudomonas aeruginosa and Acinetobacter spp.", 1, 2},
    {"Staphylococcus/Enterococcus", "Staphylococcus spp.", "Enterococcus spp.", 3, 4},
    {"Streptococcus", "Streptococcus Pneumoniae", "Streptococcus spp. Other than Streptococcus Pneumoniae", 5, 6},
};

// In grid-number order; the buttons are numbered against that order on the tabs B, C and U.
struct GroupGridInfo {
    const char* grid;
    const char* button;
    const char* group;
    bool left;
};
const GroupGridInfo kGrids[] = {
    {"grdGroupA1", "Command1", "A", true}, {"grdGroupA2", "Command2", "A", false},
    {"grdGroupB1", "Command4", "B", true}, {"grdGroupB2", "Command3", "B", false},
    {"grdGroupC1", "Command6", "C", true}, {"grdGroupC2", "Command5", "C", false},
    {"grdGroupU1", "Command8", "U", true}, {"grdGroupU2", "Command7", "U", false},
};
constexpr int kGridCount = 8;

QString field(const data::Recordset& rs, const char* name) { return rt::TextOf(rs.Fields(QLatin1String(name))); }

// The family index a saved FormType names: its number rounded, 0 for an empty text or a word;
// -1 for a number outside the families.
int familyOf(const QString& formType)
{
    const double v = rt::Val(formType);
    const double k = std::nearbyint(v);
    return k >= 0 && k < 3 ? int(k) : -1;
}

} // namespace

frmMicrobiology::frmMicrobiology()
    : ResultForm(QStringLiteral("frmMicrobiology"),
                 {.family = ButtonFamily::Second,
                  .variant = DriverVariants::A,
                  .apostropheFilter = false,
                  .pickersEnter = PickerEnter::Listed,
                  .header = {.pairs = kSaved, .clock = PickerClock::Workstation},
                  .rights = {.setButtons = false, .checkRights = false}}),
      m_ui(std::make_unique<Ui::frmMicrobiology>())
{
}

frmMicrobiology::~frmMicrobiology() = default;

forms::FlexGrid& frmMicrobiology::GroupGrid(int number) const
{
    if (number < 1 || number > kGridCount)
        rt::raise(381, QStringLiteral("Subscript out of range"), QStringLiteral("intTargetGrid"));
    return const_cast<frmMicrobiology*>(this)->Control<forms::FlexGrid>(QLatin1String(kGrids[number - 1].grid));
}

void frmMicrobiology::SetupUi()
{
    m_ui->setupUi(this);
    Setup_Template();
    setWindowFlag(Qt::FramelessWindowHint);
    // Selected as the window opens, before its click handler exists.
    m_ui->Option1_0->setValue(true);

    forms::ControlArray<forms::OptionButton>(*this, QStringLiteral("Option1"))
        .on(&forms::OptionButton::Click, [this](int Index) { Option1_Click(Index); });
    for (int n = 1; n <= kGridCount; ++n) {
        forms::FlexGrid& grid = GroupGrid(n);
        grid.setFixedCols(0);
        grid.Click = [this, &grid] { Tick(grid); };
        Control<forms::CommandButton>(QLatin1String(kGrids[n - 1].button)).Click = [this, n] { Command_Click(n); };
    }
    m_ui->grdAntibiotics->setFixedCols(0);
    m_ui->grdOthers->setFixedCols(0);

    m_ui->txtAntibiotics->Change = [this] { Find_InList(*m_ui->grdAntibiotics, *m_ui->txtAntibiotics); };
    m_ui->cmdSelectAnti->Click = [this] { cmdSelectAnti_Click(); };
    m_ui->Image4->Click = [this] { m_ui->pctAntibiotics->hide(); };
    m_ui->cmdOthers->Click = [this] { cmdOthers_Click(); };
    m_ui->txtSearch->Change = [this] { txtSearch_Change(); };
    m_ui->cmdSelect->Click = [this] { cmdSelect_Click(); };
    m_ui->grdOthers->DblClick = [this] { cmdSelect_Click(); };
    m_ui->Image1->Click = [this] { m_ui->pctOthers->hide(); };
    m_ui->cmdAdd->Click = [this] { cmdAdd_Click(); };
}

// ---- start-up, families and grids -------------------------------------------------------------

void frmMicrobiology::Form_Load()
{
    Set_PickersToNow(kPairs);
    m_ui->pctOthers->hide();
    Fill_List(*m_ui->grdOthers, QStringLiteral("tbLab_BuildCulture"));
    m_ui->cmdAdd->setEnabled(false);
    m_ui->pctAntibiotics->hide();
    Fill_List(*m_ui->grdAntibiotics, QStringLiteral("tbLab_BuildMicroTesting"));
    Apply_StartupRights();
    Show_FamilyHeadings(0);
    Load_Grids(0, false);
    Format_Grids();
}

void frmMicrobiology::Show_FamilyHeadings(int family)
{
    const Family& f = kFamilies[family];
    for (int i = 0; i < 4; ++i) {
        Control<forms::Label>(QStringLiteral("lblHeading1"), i).setCaption(QString::fromUtf8(f.left));
        Control<forms::Label>(QStringLiteral("lblHeading2"), i).setCaption(QString::fromUtf8(f.right));
    }
}

void frmMicrobiology::Load_Grids(int family, bool saved)
{
    const Family& f = kFamilies[family];
    data::Connection& cn = modMain::cnLab();
    for (int n = 1; n <= kGridCount; ++n) {
        const GroupGridInfo& g = kGrids[n - 1];
        const QString type = QString::number(g.left ? f.leftType : f.rightType);
        const QString group = QString::fromLatin1(g.group);
        auto rs = saved ? cn.CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultMicrobiology"),
                                           {modMain::ctx().strRequestNum, QStringLiteral("3"), type, group, QString()})
                        : cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Get_Microbiology"), {type, group});
        forms::FlexGrid& grid = GroupGrid(n);
        grid.BindRecordset(*rs);
        rs->Close();
        // The header row in the headings' colours.
        for (int c = 0; c < grid.Cols(); ++c) {
            grid.item(0, c)->setBackground(QColor(28, 92, 181));
            grid.item(0, c)->setForeground(Qt::white);
        }
    }
}

void frmMicrobiology::Option1_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    Show_FamilyHeadings(Index);
    Load_Grids(Index, false);
    // The hand-added antibiotics went with the old lists; none of them may be saved now.
    m_ui->grdAdd->setRows(1);
    // The new binding keeps the layout, but the window must not rely on the grid for it.
    Format_Grids();
}

void frmMicrobiology::Format_Grids()
{
    for (int n = 1; n <= kGridCount; ++n) {
        forms::FlexGrid& grid = GroupGrid(n);
        // The saved-result read brings the report fields after the nine columns: hidden too.
        for (int c = 0; c < grid.Cols(); ++c)
            grid.setColWidth(c, c < int(std::size(kGridWidths)) ? kGridWidths[c] : 0);
    }
}

void frmMicrobiology::Format_Ticks()
{
    for (int n = 1; n <= kGridCount; ++n) {
        forms::FlexGrid& grid = GroupGrid(n);
        const int row = grid.Row();
        const int col = grid.Col();
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c = kFirstTick; c <= kLastTick && c < grid.Cols(); ++c) {
                grid.setRow(r);
                grid.setCol(c);
                grid.setCellFontName(kTickFont);
                grid.setCellFontSize(kTickSize);
                grid.setCellForeColor(kTickColour);
            }
        if (grid.Rows() > 1) {
            grid.setRow(row);
            grid.setCol(col);
        }
    }
}

void frmMicrobiology::Tick(forms::FlexGrid& grid)
{
    const int row = grid.Row();
    const int col = grid.Col();
    if (col < kFirstTick || col > kLastTick || col >= grid.Cols() || row < grid.FixedRows())
        return;
    grid.setCellFontName(kTickFont);
    grid.setCellFontSize(kTickSize);
    grid.setCellForeColor(kTickColour);
    for (int c = kFirstTick; c <= kLastTick && c < grid.Cols(); ++c) {
        if (grid.TextMatrix(row, c) == kTick)
            grid.setTextMatrix(row, c, QString());
        else
            grid.setTextMatrix(row, c, c == col ? kTick : QString());
    }
}

void frmMicrobiology::Command_Click(int gridNumber)
{
    intTargetGrid = gridNumber;
    Show_AntibioticList();
}

// ---- the pickers --------------------------------------------------------------------------------

void frmMicrobiology::Fill_List(forms::FlexGrid& list, const QString& table)
{
    auto rs = modMain::cnLab().Execute(
        QStringLiteral("SELECT * FROM LABORATORY..%1 ORDER BY Description").arg(table));
    list.BindRecordset(*rs);
    rs->Close();
    list.setColWidth(0, 0);
    if (list.Cols() < 2)
        return;
    list.setColWidth(1, 4400);
    for (int r = 1; r < list.Rows(); ++r) {
        list.setRow(r);
        list.setCol(1);
        list.setCellBackColor(r % 2 == 0 ? rgb(255, 224, 192) : rgb(255, 192, 128));
    }
    if (list.Rows() > 1)
        list.setRow(1);
}

void frmMicrobiology::Open_Panel(QWidget& panel, forms::FlexGrid& list, forms::TextBox& search)
{
    panel.show();
    panel.raise();
    list.setFocus();
    if (list.Rows() > 1)
        list.setRow(1);
    search.setText(QString());
    search.setFocus();
}

void frmMicrobiology::Show_AntibioticList()
{
    m_ui->pctAntibiotics->move(forms::twipsToPixels(120), forms::twipsToPixels(60));
    Open_Panel(*m_ui->pctAntibiotics, *m_ui->grdAntibiotics, *m_ui->txtAntibiotics);
}

void frmMicrobiology::Find_InList(forms::FlexGrid& list, forms::TextBox& search)
{
    const QString t = rt::Trim(search.Text());
    if (t.isEmpty()) {
        if (search.isVisible())
            search.setFocus();
        return;
    }
    if (list.Cols() < 2)
        return;
    for (int r = 1; r < list.Rows(); ++r) {
        if (list.TextMatrix(r, 1).left(t.size()).toUpper() != t.toUpper())
            continue;
        list.setRow(r);
        list.setTopRow(r);
        list.setColSel(list.Cols() - 1);
        return;
    }
}

void frmMicrobiology::txtSearch_Change()
{
    m_ui->cmdAdd->setEnabled(!rt::Trim(m_ui->txtSearch->Text()).isEmpty());
    Find_InList(*m_ui->grdOthers, *m_ui->txtSearch);
}

bool frmMicrobiology::HasRowKey(const QString& key) const
{
    for (int n = 1; n <= kGridCount; ++n) {
        const forms::FlexGrid& grid = GroupGrid(n);
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0).compare(key, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

void frmMicrobiology::cmdSelectAnti_Click()
{
    const forms::FlexGrid& list = *m_ui->grdAntibiotics;
    const int p = list.Row();
    if (p >= 1 && list.Cols() >= 2 && intTargetGrid >= 1 && intTargetGrid <= kGridCount) {
        const QString code = list.TextMatrix(p, 0);
        const QString key = QStringLiteral("00") + code;
        if (HasRowKey(key)) {
            // A hand-added antibiotic is stored under its key alone: a second row of it would
            // overwrite the first one's ticks.
            m_ui->pctAntibiotics->hide();
            forms::MsgBox(QStringLiteral("%1 is already in the list.").arg(list.TextMatrix(p, 1)), forms::vbInformation,
                          QStringLiteral("Message"));
            return;
        }
        const QStringList fields{key, code, list.TextMatrix(p, 1), QString::number(intTargetGrid),
                                 QString::fromLatin1(kGrids[intTargetGrid - 1].group)};
        const QString empty = QStringLiteral("\t\t\t\t");
        GroupGrid(intTargetGrid).AddItem(fields.join(QLatin1Char('\t')) + QLatin1Char('\t') + empty);
        m_ui->grdAdd->AddItem(fields.join(QLatin1Char('\t')) + empty);
    }
    m_ui->pctAntibiotics->hide();
}

void frmMicrobiology::cmdOthers_Click()
{
    if (m_ui->pctOthers->isVisible())
        m_ui->pctOthers->hide();
    else
        Open_Panel(*m_ui->pctOthers, *m_ui->grdOthers, *m_ui->txtSearch);
}

void frmMicrobiology::cmdSelect_Click()
{
    const forms::FlexGrid& list = *m_ui->grdOthers;
    if (list.Row() >= 1 && list.Cols() >= 2)
        m_ui->txtOthers->setText(list.TextMatrix(list.Row(), 1));
    m_ui->pctOthers->hide();
}

void frmMicrobiology::cmdAdd_Click()
{
    const QString description = rt::Trim(m_ui->txtSearch->Text());
    data::Connection& cn = modMain::cnLab();
    auto rs = cn.Execute(QStringLiteral("SELECT Description FROM LABORATORY..tbLab_BuildCulture WHERE Description = ?"),
                         {description});
    const bool found = !rs->EOF_();
    rs->Close();
    if (found) {
        forms::MsgBox(QStringLiteral("Description already exist."), forms::vbInformation, QStringLiteral("Message"));
        m_ui->txtSearch->setFocus();
        return;
    }
    if (forms::MsgBox(QStringLiteral("Do you really want to add this description"), forms::vbYesNo | forms::vbQuestion,
                      QStringLiteral("Message")) != forms::vbYes)
        return;
    cn.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLab_BuildCulture (Description) VALUES (?)"), {description});
    Fill_List(*m_ui->grdOthers, QStringLiteral("tbLab_BuildCulture"));
    txtSearch_Change();
}

// ---- loading ----------------------------------------------------------------------------------

void frmMicrobiology::GetResult()
{
    if (!modMain::Get_ResultHeader())
        return;
    const RequestContext& c = modMain::ctx();
    m_ui->txtAccNum->setText(c.strAccessionNum);
    const auto show = [](forms::DTPicker& date, forms::DTPicker& time, const rt::Date& moment) {
        if (moment == rt::Date())
            return;
        date.setValue(moment);
        time.setValue(moment);
    };
    show(*m_ui->dtSubmitted, *m_ui->dtSubmittedTime, c.dtSampleSubmitted);
    show(*m_ui->dtFinishedDate, *m_ui->dtFinishedTime, c.dtResultFinished);
}

void frmMicrobiology::Fill_Results()
{
    GetResult();
    const RequestContext& c = modMain::ctx();
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultMicrobiology"),
                                             {c.strRequestNum, QStringLiteral("2"), QString(), QString(), QString()});
    if (rs->EOF_()) {
        rs->Close();
        return;
    }
    m_ui->txtIsolate->setText(field(*rs, "Isolate"));
    const QString culture = field(*rs, "Culture");
    const QString preSpecimen = field(*rs, "PreSpecimen");
    const QString preTest = field(*rs, "PreTest");
    const QString finalSpecimen = field(*rs, "FinalSpecimen");
    const QString finalTest = field(*rs, "FinalTest");
    const int family = familyOf(field(*rs, "FormType"));
    m_ui->txtSite->setText(field(*rs, "PreSite"));
    m_ui->txtSpecimenOther->setText(field(*rs, "PreOther1"));
    m_ui->txtTestOther->setText(field(*rs, "PreOther2"));
    m_ui->txtReport->setText(field(*rs, "PreReport"));
    m_ui->txtFinalSite->setText(field(*rs, "FinalSite"));
    m_ui->txtSOther->setText(field(*rs, "FinalOther1"));
    m_ui->txtTOther->setText(field(*rs, "FinalOther2"));
    m_ui->txtFinalReport->setText(field(*rs, "FinalReport"));
    m_ui->txtOthers->setText(field(*rs, "Others"));
    const QString ticks = rt::Trim(field(*rs, "ResultS")) + rt::Trim(field(*rs, "ResultI")) + rt::Trim(field(*rs, "ResultR"));
    rs->Close();

    const auto apply = [this](const char* boxes, const QString& list, int count, bool withTen) {
        const std::vector<bool> ticked = microbiology::TickListBoxes(list, count, withTen);
        for (int i = 0; i < count; ++i)
            if (ticked[static_cast<size_t>(i)])
                Control<forms::CheckBox>(QLatin1String(boxes), i).setValue(1);
    };
    apply("chkSpecimen", preSpecimen, 7, false);
    apply("chkTest", preTest, 7, false);
    apply("chkSFinal", finalSpecimen, 7, false);
    apply("chkTFinal", finalTest, 7, false);
    apply("Check1", culture, 11, true);

    forms::ControlArray<forms::OptionButton> options(*this, QStringLiteral("Option1"));
    if (family >= 0) {
        for (int i = 0; i < 3; ++i)
            options(i).setEnabled(i == family);
        options(family).setValue(true);
        Show_FamilyHeadings(family);
        Load_Grids(family, true);
    }
    Format_Ticks();
    Format_Grids();
    if (ticks.isEmpty()) {
        for (int i = 0; i < 3; ++i)
            options(i).setEnabled(true);
        options(0).setValue(true);
    }
}

// ---- saving and printing ----------------------------------------------------------------------

int frmMicrobiology::Family_Index()
{
    for (int i = 0; i < 3; ++i)
        if (Control<forms::OptionButton>(QStringLiteral("Option1"), i).Value())
            return i;
    return 0;
}

bool frmMicrobiology::Save_Entries()
{
    const modMain::EntryDates d = Keep_ResultHeader(kSaved);
    const QString family = QString::number(Family_Index());
    const modMain::SaveOptions options{.recordsVerification = true, .verify = mVerify,
                                       .verifier = modMain::VerifierSource::Employee};
    return modMain::Run_Save(options, [&](modMain::SaveRun& run) {
        const QString request = modMain::ctx().strRequestNum;
        run.Request(modMain::Logbook_Entry(request, d.Submitted, d.Finished, m_ui->txtAccNum->Text()), [&](int) {
            const auto list = [this](const char* boxes, int count) {
                std::vector<bool> ticked;
                for (int i = 0; i < count; ++i)
                    ticked.push_back(Control<forms::CheckBox>(QLatin1String(boxes), i).Value() != 0);
                return microbiology::TickListText(ticked);
            };
            const QString preSpecimen = list("chkSpecimen", 7);
            const QString preTest = list("chkTest", 7);
            const QString finalSpecimen = list("chkSFinal", 7);
            const QString finalTest = list("chkTFinal", 7);
            const QString culture = list("Check1", 11);
            const auto trimmed = [](const forms::TextBox& box) { return rt::Trim(box.Text()); };

            data::Connection& cn = modMain::cnLab();
            cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Delete_ResultMicrobiology"), {request});
            const auto saveRow = [&](const QString& key, const QString& s, const QString& i, const QString& r) {
                cn.CallProcedure(QStringLiteral("LABORATORY..LAB_Save_ResultMicrobiology"),
                                 {request, key, culture, trimmed(*m_ui->txtIsolate), s, i, r, family, preSpecimen,
                                  preTest, trimmed(*m_ui->txtSite), trimmed(*m_ui->txtSpecimenOther),
                                  trimmed(*m_ui->txtTestOther), trimmed(*m_ui->txtReport), finalSpecimen, finalTest,
                                  trimmed(*m_ui->txtFinalSite), trimmed(*m_ui->txtSOther), trimmed(*m_ui->txtTOther),
                                  trimmed(*m_ui->txtFinalReport), trimmed(*m_ui->txtOthers)});
            };
            int rows = 0;
            for (int n = 1; n <= kGridCount; ++n) {
                const forms::FlexGrid& grid = GroupGrid(n);
                const auto cell = [&grid](int r, int c) { return c < grid.Cols() ? grid.TextMatrix(r, c) : QString(); };
                for (int r = 1; r < grid.Rows(); ++r, ++rows)
                    saveRow(cell(r, 0), cell(r, 6), cell(r, 7), cell(r, 8));
            }
            // Without any antibiotic row the report's fields would be stored nowhere.
            if (rows == 0)
                saveRow(QString(), QString(), QString(), QString());
            const forms::FlexGrid& added = *m_ui->grdAdd;
            for (int r = 1; r < added.Rows(); ++r)
                cn.CallProcedure(QStringLiteral("LABORATORY..LAB_Save_ResultMicrobiologyAdd"),
                                 {request, added.TextMatrix(r, 0), added.TextMatrix(r, 1), added.TextMatrix(r, 2),
                                  added.TextMatrix(r, 3), added.TextMatrix(r, 4)});
        });
    });
}

void frmMicrobiology::Print_Result()
{
    const QString request = modMain::ctx().strRequestNum;
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultMicrobiology"),
                                             {request, QStringLiteral("2"), QString(), QString(), QString()});
    QString finalText;
    QString ticks;
    if (!rs->EOF_()) {
        finalText = rt::Trim(field(*rs, "FinalReport"));
        ticks = rt::Trim(field(*rs, "ResultS")) + rt::Trim(field(*rs, "ResultI")) + rt::Trim(field(*rs, "ResultR"));
    }
    rs->Close();
    const rt::VariantList headerRead{request, QStringLiteral("2"), QString(), QString(), QString()};
    if (!ticks.isEmpty())
        Show_WindowReport(QStringLiteral("\\LabPrint_Microbiology.rpt"), {request}, {}, QStringLiteral("Microbiology"));
    else if (!finalText.isEmpty())
        Show_WindowReport(QStringLiteral("\\LabPrint_FinalMicro.rpt"), headerRead, {}, QStringLiteral("Microbiology"));
    else
        Show_WindowReport(QStringLiteral("\\LabPrint_PreMicro.rpt"), headerRead, {}, QStringLiteral("Microbiology"));
}
