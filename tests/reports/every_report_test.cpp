// Every report file of the project, printed as a person prints it: a demo request opened as the
// demo opens it, its window's print button, the signatories dialog finished with a paper size,
// the preview printed. The PDF is read back as a clinician reads it: the words the window shows
// are there, and no storage form of a value (ticks joined by "|", True/False, a bare 0 or 1 where
// a group is shown) and nothing past the page's edge.
#include "support/ResultWindowTest.h"

#include "platform/family/Quindle.h"
#include "platform/report/ReportFixture.h"

#include <QRegularExpression>

using qm::forms::Form;
using qm::forms::ScriptedUser;

namespace {

// The words of a PDF that lie outside their page, as "word (x, y)".
QStringList wordsOffThePage(const QString& pdf)
{
    QProcess p;
    // With -bbox pdftotext writes each page and each word as an element with its coordinates, and
    // "-" sends that to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The failure is returned as if it were a word off the page. The caller expects an empty list,
    // so a missing or failing tool fails the test instead of passing unnoticed.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {QStringLiteral("<pdftotext -bbox failed>")};
    const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re"));
    // The lower bounds allow a minus sign because a word can begin left of or above the page;
    // without it such a word would not match and would go unreported.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="(-?[0-9.]+)" yMin="(-?[0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    QStringList out;
    // The size of the latest page seen, against which the words that follow it are measured. Pages
    // may differ in size, so it is replaced at each page element.
    double width = 0, height = 0;
    for (const QString& line : boxes.split(QLatin1Char('\n'))) {
        if (const auto m = page.match(line); m.hasMatch()) {
            width = m.captured(1).toDouble();
            height = m.captured(2).toDouble();
        } else if (const auto w = word.match(line); w.hasMatch()) {
            // Coordinates count from the top left corner. On a page 595 wide, a word whose xMax is
            // 601 is reported with its right and bottom edges, for example as "word (601, 700)". A
            // word that ends exactly on the edge still counts as inside.
            if (w.captured(1).toDouble() < 0 || w.captured(2).toDouble() < 0 || w.captured(3).toDouble() > width ||
                w.captured(4).toDouble() > height)
                out << QStringLiteral("%1 (%2, %3)").arg(w.captured(5), w.captured(3), w.captured(4));
        }
    }
    return out;
}

// Drives one request from its result window to a PDF in the prints folder. The windows are modal,
// so print() first registers what the scripted user does in each of them and only then opens the
// result window; the calls nest from there until the preview has been printed.
class EveryReportTest : public forms_support::test::ResultWindowTest {
protected:
    void SetUp() override { buildSignedIn({}); }

    // Opens `request` as the demo does (its layout index, exam ID or window by name), presses
    // `button` in the result window it opens (after the `chooser`, keeping its first choice),
    // finishes the signatories dialog with `paper` and prints the preview.
    QStringList print(const QString& request, const QString& button, int paper, bool chooser,
                      const std::function<void(Form&)>& work = {})
    {
        // The rows of the table share one fixture, so PDFs of earlier rows are removed first. A
        // file found afterwards must come from this call.
        for (const QString& f : printedFiles())
            QFile::remove(QDir(prints.path()).filePath(f));
        auto demo = cn().Execute(QStringLiteral("SELECT ResultIndex, ExamID, WindowName FROM tbHostDemoRequest WHERE RequestNum = ?"),
                                 {request});
        // These values stay in force when the request has no demo row: layout 0, no exam and no
        // window name, which leads to Show_ResultEntry below.
        int resultIndex = 0;
        QString examId, windowName;
        if (!demo->EOF_()) {
            resultIndex = demo->Fields(0).isNull() ? 0 : qm::rt::CInt(demo->Fields(0));
            examId = qm::rt::TextOf(demo->Fields(1));
            windowName = qm::rt::TextOf(demo->Fields(2));
        }
        // The handlers must be in place before the window opens, because the call that opens a
        // modal window does not return until it is closed.
        ScriptedUser user;
        // Registered only for rows that expect the chooser. Its first choice is kept by pressing
        // the button without selecting anything.
        if (chooser)
            user.onModal(QStringLiteral("frmBethesda"), [](Form& f) { ScriptedUser::click(f, QStringLiteral("cmdUse")); });
        // Given without a window name, as the result window differs from request to request.
        user.onModal([&](Form& f) {
            // Typed keys go to QApplication::focusWidget(), which is null while no window of the
            // application is active.
            QApplication::setActiveWindow(&f);
            // The typing comes before the button, since a new request needs its sample number
            // before it can be saved.
            if (work)
                work(f);
            ScriptedUser::click(f, button);
            // The button may already have closed the window. If it has not, it is unloaded here so
            // that the modal call returns and the test goes on.
            if (f.IsLoaded())
                f.Unload();
        });
        user.onModal(QStringLiteral("frmMedTech"), [paper](Form& f) {
            // The size is chosen only where the dialog offers it. Otherwise the dialog's own
            // setting stands, and a wrong size shows up later as a missing PDF or missing words.
            if (f.HasControl(QStringLiteral("optPaperSize"), paper) && f.Control("optPaperSize", paper).isVisible())
                ScriptedUser::click(f, QStringLiteral("optPaperSize"), paper);
            ScriptedUser::click(f, QStringLiteral("cmdFinish"));
        });
        user.onModal(QStringLiteral("frmReportViewer"), [](Form& f) {
            f.Control<qm::report::ReportViewer>(QStringLiteral("crViewer1")).printButton()->click();
        });
        // The exam has to be handed to the entry before either call below opens a window for the
        // request.
        if (!examId.isEmpty())
            entry->Get_ExamID(examId);
        // A window name takes precedence over the layout index, which is then not used at all.
        if (!windowName.isEmpty())
            entry->Show_ResultWindow(request, windowName);
        else
            entry->Show_ResultEntry(request, resultIndex);
        // A message box counts as a problem too, because a person printing these requests should
        // not meet one. An empty list therefore means that each step worked and nothing was asked
        // or reported.
        QStringList problems = user.failures();
        for (const auto& m : user.messages())
            problems << QStringLiteral("message: ") + m.prompt;
        return problems;
    }
};

// One printed report and what must or must not be read in it. Rows are filled in member order, so
// a row that sets a later member has to spell out those before it: GramStain gives an empty absent
// list and "cmdPrint" just to reach work.
struct Row {
    const char* report;  // the report file, as its PDF is named
    const char* request; // a demo request with known values
    int paper;           // the paper size chosen: 0 half page, 1 whole page, 2 new format
    std::vector<const char*> words;       // what a clinician reads
    std::vector<const char*> absent = {}; // what the window does not show
    const char* button = "cmdPrint";
    std::function<void(Form&)> work = {}; // what is typed first
    bool chooser = false;                 // a format chooser opens first
};

// What a new request needs before it saves: its sample number, and the results typed.
std::function<void(Form&)> sample(const char* box = "txtAccNum", QStringList results = {})
{
    // The results are captured by value because the function runs long after sample() has
    // returned. Only the pointer of box is copied, so it has to be a string literal or something
    // else that lives as long.
    return [box, results](Form& f) {
        if (!results.isEmpty()) {
            auto& g = f.Control<qm::family::Quindle>(QStringLiteral("Quindle"));
            // Result i goes to grid row i + 1, below the heading in row 0, so {"72"} fills the
            // first row only.
            for (int i = 0; i < results.size(); ++i) {
                g.setFocus();
                g.setRow(i + 1);
                g.setCol(g.ValueCol());
                g.BeginEdit();
                // The cell editor must have opened and taken the focus before keys are sent,
                // otherwise they would go to the grid or be lost.
                ScriptedUser::settle();
                // Characters are sent one at a time as Latin-1, so results outside that range
                // cannot be typed this way.
                for (const QChar ch : results[i])
                    QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
                // Without the commit the typed text would remain in the editor and not reach the
                // grid.
                g.CommitEdit();
                ScriptedUser::settle();
            }
        }
        // A number already there is left alone. Some requests, such as LAB-0901, are used by two
        // rows, and the second may find the box filled by the first.
        if (f.Control(QLatin1String(box)).property("Text").toString().trimmed().isEmpty())
            EXPECT_TRUE(ScriptedUser::type(f, QLatin1String(box), QStringLiteral("S26-7001")));
    };
}

TEST_F(EveryReportTest, EachReportPrintsWordsAClinicianReads)
{
    // One request can lead to several reports, depending on the paper: LAB-1901 prints
    // LabPrint_Urinalysis for 0, its revised form for 1 and the new format for 2. Requests with
    // stored results need no typing; the others get sample() as their work.
    const std::vector<Row> rows = {
        {"ANAPanel", "LAB-1721", 0, {"Pattern Speckled", "Titer 1:320", "No LE cells seen"}},
        {"BleedingClottingTime", "LAB-1702", 0, {"BLEEDING TIME 2 min 30 sec", "CLOTTING TIME 9 min"}},
        {"CoombsTest", "LAB-1701", 0, {"DIRECT COOMB'S TEST NEGATIVE NEGATIVE"}},
        {"ExecutivePanel", "LAB-0453", 0, {"HBsAg Screening Non-reactive", "Drug Test Negative"}},
        {"GramStain", "LAB-2411", 0, {"Gram Stain Result GRAM NEGATIVE INTRACELLULAR DIPLOCOCCI", "Urethral discharge"}, {},
         "cmdPrint", sample()},
        {"LabPrint_APTT", "LAB-2011", 0, {"Patient Value 38.2 secs.", "Comments: Not on heparin."}},
        {"LabPrint_Afb", "LAB-2454", 0, {"AFB RESULT 1+", "Ziehl-Neelsen"}},
        {"LabPrint_BodyFluid", "LAB-2151", 0, {"LDH 210 U/L < 200 U/L"}},
        {"LabPrint_CS", "LAB-2202", 0, {"Staphylococcus aureus", "Gentamicin S S", "Ampicillin R"}, {"R*", "S*"}},
        {"LabPrint_CS_WholePage", "LAB-2202", 1, {"Staphylococcus aureus", "Ciprofloxacin I", "Disk diffusion"}},
        {"LabPrint_Campath", "LAB-0605", 0, {"CD3+ T cells 72", "CD52 expression"}, {}, "cmdSave", sample("txtAccNum", {"72"})},
        {"LabPrint_Cerb", "LAB-2403", 0, {"C-erb score: 3+ (Positive)", "S26-1201 B2"}},
        {"LabPrint_Crossmatch", "LAB-2021", 0, {"Result Compatible", "Transfused without event."}},
        {"LabPrint_Custom", "LAB-0901", 0, {"Bottles received"}, {}, "cmdSave", sample()},
        {"LabPrint_Custom_WholePage", "LAB-0901", 1, {"Bottles received", "S26-7001"}, {}, "cmdPrint", sample()},
        {"LabPrint_Custombatch", "LAB-0902", 0, {"Amphetamines NEGATIVE", "CEA 3.1 < 5.0 ng/mL"}, {}, "cmdSave", sample()},
        {"LabPrint_Cytology", "LAB-2304", 0,
         {"Body Fluids: Pleural fluid, straw-coloured", "Verified by: Joris Bakker on ", "Negative for malignant cells"},
         {"FNAB Site", "CT Scan Guided"}},
        {"LabPrint_ERAPRA", "LAB-2401", 0,
         {"Estrogen ID5 45 4 STRONG 3 7", "Progesterone 2C5 NO STAINING 0 0", "ESTROGEN: POSITIVE"}},
        {"LabPrint_Fecalysis", "LAB-1951", 0, {"Ova or Parasites Ascaris lumbricoides ova"}},
        {"LabPrint_FinalMicro", "LAB-2510", 0, {"No growth after 48 hours of incubation."}},
        {"LabPrint_Histopath", "LAB-2302", 0,
         {"DEPARTMENT OF PATHOLOGY AND LABORATORY MEDICINE", "Verified by: Joris Bakker on ", "Membranous nephropathy"},
         {"DEPARTMENT OF LABORATORY MEDICINE"}},
        {"LabPrint_Interpretation", "LAB-0606", 1, {"NORMOCELLULAR MARROW"}, {}, "cmdSave",
         sample("txtAccNum", {"NORMOCELLULAR MARROW"})},
        {"LabPrint_Microbiology", "LAB-2503", 0, {"Oxacillin S", "Moderate growth of Staphylococcus aureus."}},
        {"LabPrint_PapsmearBIG", "LAB-2306", 1,
         {"Cervical, Endocervical", "Unsatisfactory for Evaluation", "Obscured by blood", "Epithelial Cell Abnormality",
          "Liquid Based", "Conforme: Fiona C. O'Neill, M.D.", "DEPARTMENT OF PATHOLOGY AND LABORATORY MEDICINE"},
         {"Vaginal", "Negative for Intraepithelial", "Satisfactory for Evaluation ", "Conventional",
          "DEPARTMENT OF LABORATORY MEDICINE"},
         "cmdPrint", {}, true},
        {"LabPrint_PapsmearSML", "LAB-2306", 0,
         {"Cervical, Endocervical", "Epithelial Cell Abnormality", "Liquid Based", "Conforme: Fiona C. O'Neill, M.D."},
         {"Vaginal", "Scanned signature"}, "cmdPrint", {}, true},
        {"LabPrint_PreFormattedExams", "LAB-0604", 0, {"Test Result Flag Unit Normal Values", "Potassium 5.8 HIGH mmol/L 3.5 - 5.1"},
         {}, "cmdSave", sample("txtAccNum", {"5.8"})},
        {"LabPrint_PreFormattedExams_WholePage", "LAB-0603", 1, {"Occult Blood NONE SEEN"}, {}, "cmdSave",
         sample("txtAccNum", {"NONE SEEN"})},
        {"LabPrint_PreMicro", "LAB-2502", 0, {"Gram-negative rods seen on direct smear."}},
        {"LabPrint_SemenAnalysis", "LAB-2111", 0, {"Sperm Count 60 million/mL"}},
        {"LabPrint_SemenAnalysis_revised", "LAB-2112", 0, {"SEMEN ANALYSIS (REVISED)", "S26-7001"}, {}, "cmdSave", sample()},
        {"LabPrint_ShortFormWIthRemark", "LAB-0804", 0, {"Rheumatoid Factor", "Latex agglutination"}, {}, "cmdSave", sample()},
        {"LabPrint_ShortFormWithRemark_WholePage", "LAB-0804", 1, {"Rheumatoid Factor", "S26-7001"}, {}, "cmdPrint", sample()},
        {"LabPrint_SpermCount", "LAB-2121", 0, {"Total Cell Count 70 million/mL"}},
        {"LabPrint_StoneAnalysis", "LAB-2102", 0, {"Mostly calcium oxalate"}},
        {"LabPrint_StoolExam", "LAB-2001", 0,
         {"QUENMOOR GENERAL HOSPITAL", "DEPARTMENT OF PATHOLOGY AND LABORATORY MEDICINE", "Strongyloides Larvae seen Few"},
         {"DEPARTMENT OF LABORATORY MEDICINE"}},
        {"LabPrint_Urinalysis", "LAB-1901", 0, {"Leukocytes Positive (+)"}},
        {"LabPrint_Urinalysis_revised", "LAB-1901", 1, {"Leukocytes Positive (+)"}},
        {"LabPrint_Urinalysis_NewFormat", "LAB-1901", 2, {"URINALYSIS (NEW FORMAT)"}},
        {"LabPrint_UrineWright", "LAB-1804", 0,
         {"QUENMOOR GENERAL HOSPITAL", "DEPARTMENT OF PATHOLOGY AND LABORATORY MEDICINE", "Eosinophils 8%"},
         {"DEPARTMENT OF LABORATORY MEDICINE"}},
        {"LabPrint_Widal", "LAB-0807", 0, {"Typhoid \"O\" Somatic + + + - -"}},
        {"LabPrint_WithCutOff", "LAB-0003", 0, {"Hepatitis B Surface Antigen"}, {}, "cmdSave", sample()},
        {"LabPrint_WithCutOff_Whole", "LAB-0003", 1, {"Hepatitis B Surface Antigen", "S26-7001"}, {}, "cmdPrint", sample()},
        {"LabPrint_WithInterpretation", "LAB-2308", 1, {"Benign follicular nodule"}},
        {"LabPrint_WithInterpretation_Half", "LAB-2308", 0, {"Benign follicular nodule"}, {"Scanned signature"}},
        {"LabPrint_With_NormalValues", "LAB-0001", 0, {"Fasting Blood Sugar mmol/L 3.9-5.8 mg/dL 70 - 110", "S26-7001"}, {},
         "cmdPrint", sample()},
        {"LabPrint_With_NormalValuesWholepage", "LAB-0001", 1, {"Fasting Blood Sugar mmol/L 3.9-5.8", "S26-7001"}, {},
         "cmdPrint", sample()},
        {"LabPrint_abg", "LAB-1802", 0,
         {"QUENMOOR GENERAL HOSPITAL", "DEPARTMENT OF PATHOLOGY AND LABORATORY MEDICINE", "PCO2 52 mmHg 35 - 45 mmHg"},
         {"DEPARTMENT OF LABORATORY MEDICINE"}},
        {"NormalRange", "LAB-1705", 0, {"Patient 12.7 U/ml 0 - 31.3 U/ml"}},
        {"NormalRangePanel", "LAB-1708", 0, {"TSH 2.3 0.25 - 5.0 uIU/ml"}},
        {"OtherPanel", "LAB-0456", 0, {"Ferritin 18 ng/mL 30 - 400 ng/mL"}},
        {"ProthrombinTime", "LAB-1700", 0, {"INR 1.05 < 1.2"}},
    };
    // Storage forms: ticks joined by "|", a truth value, a group code left bare after its label.
    const QRegularExpression storage(QStringLiteral(R"((^|\s)[01]?(\|[01]?)+(\s|$)|\b(True|False)\b|: [01][ \t]*$)"), QRegularExpression::MultilineOption);
    QStringList files = QDir(QStringLiteral(QM_SOURCE_DIR "/reports")).entryList({QStringLiteral("*.rpt")}, QDir::Files);
    // Takes off the four characters of ".rpt", leaving the names as the rows give them.
    for (QString& f : files)
        f.chop(4);
    QStringList tried;
    for (const Row& r : rows)
        tried << QString::fromLatin1(r.report);
    files.sort();
    tried.sort();
    // Compared as sorted lists, so a report file without a row, a row without a file and a report
    // listed twice all fail here. A new report therefore needs a row in the table.
    EXPECT_EQ(tried.join(QLatin1Char(' ')).toStdString(), files.join(QLatin1Char(' ')).toStdString());

    for (const Row& r : rows) {
        const QString request = QString::fromLatin1(r.request);
        SCOPED_TRACE(std::string(r.report) + " " + r.request);
        const QStringList problems = print(request, QString::fromLatin1(r.button), r.paper, r.chooser, r.work);
        // This does not end the row: the PDF is still looked at, as its content often shows why a
        // step went wrong.
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        // For the first row the name is "ANAPanel.LAB-1721.pdf". The report's name is part of it,
        // so printing with the wrong layout is noticed even if the words would match.
        const QString pdf = QStringLiteral("%1.%2.pdf").arg(QString::fromLatin1(r.report), request);
        if (!printedFiles().contains(pdf)) {
            ADD_FAILURE() << "printed: " << printedFiles().join(QLatin1Char(' ')).toStdString();
            // Nothing is left to read for this row, but the remaining rows still run.
            continue;
        }
        QString text = qm::report::test::pdfText(QDir(prints.path()).filePath(pdf));
        // Columns are set apart by runs of blanks in the extracted text. Reducing each run to one
        // space lets a row's words be written simply, as in "INR 1.05 < 1.2".
        text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        text.replace(QRegularExpression(QStringLiteral(" ?\\n ?")), QStringLiteral("\n"));
        // Joins the lines so that a phrase wrapped by the report is still found. The copy matters:
        // replace() changes the string it is called on, and text must keep its lines for the
        // storage check.
        const QString flat = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        for (const char* w : r.words)
            EXPECT_TRUE(flat.contains(QString::fromUtf8(w))) << w << "\n" << text.toStdString();
        // The search is case-sensitive, so "Satisfactory for Evaluation " is not found inside
        // "Unsatisfactory for Evaluation", which the same report must show.
        for (const char* w : r.absent)
            EXPECT_FALSE(flat.contains(QString::fromUtf8(w))) << w << "\n" << text.toStdString();
        // Needs the text with its lines, since a bare code counts only at a line's end: "Group: 1"
        // is caught there, while "Ratio: 1.05" is not. Ticks such as "0|1|0" are caught wherever
        // they stand between blanks.
        const auto stored = storage.match(text);
        EXPECT_FALSE(stored.hasMatch()) << stored.captured(0).toStdString() << "\n" << text.toStdString();
        // Compared with an empty text instead of tested for emptiness, so that a failure prints
        // the words and where they lie.
        EXPECT_EQ(wordsOffThePage(QDir(prints.path()).filePath(pdf)).join(QLatin1Char(' ')).toStdString(), "");
    }
}

} // namespace

