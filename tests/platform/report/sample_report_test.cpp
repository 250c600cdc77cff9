// The whole road of a report on a real database folder: open by the name a window gives,
// re-point the tables at LABORATORY, log on, parameters in order, a sub-report, and the PDF read
// back as text.
#include "ReportFixture.h"

#include "platform/data/DatabaseBuilder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

using namespace qm;
using namespace qm::report;
using namespace qm::report::test;

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The lines of a PDF's text with runs of blanks made one, so that layout gaps do not matter.
QString squeezed(const QString& text)
{
    QString out = text;
    out.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return out;
}

class SampleReportTest : public ReportTest {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_folder = QDir(s_dir->path()).filePath(QStringLiteral("db"));
        data::BuildDatabaseFolder(s_folder, QStringLiteral(QM_SOURCE_DIR "/database"), false,
                                  {readText(fixtureDir() + QStringLiteral("/sample_fixture.sql"))});
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // What the shared report procedures do: open, company text, re-point and log on, values.
    std::shared_ptr<Report> openSample(const rt::VariantList& params, const rt::VariantList& detailParams)
    {
        auto r = ReportEngine().OpenReport(QStringLiteral("\\SAMPLE_result.RPT"), 1);
        r->SetCompanyText(QStringLiteral("GENERAL HOSPITAL OF QUENMOOR"));
        r->RepointTables(QStringLiteral("LABORATORY"), s_folder, QStringLiteral("labuser"), QStringLiteral("s3cret!"));
        r->SetParameterValues(params);
        Report& details = r->OpenSubreport(QStringLiteral("Details"));
        details.SetCompanyText(QStringLiteral("GENERAL HOSPITAL OF QUENMOOR"));
        details.RepointTables(QStringLiteral("LABORATORY"), s_folder, QStringLiteral("labuser"), QStringLiteral("s3cret!"));
        details.SetParameterValues(detailParams);
        return r;
    }

    QString exportText(const Report& r, const QString& name)
    {
        const QString pdf = scratchFile(name);
        r.ExportPdf(pdf);
        return squeezed(pdfText(pdf));
    }

    static QTemporaryDir* s_dir;
    static QString s_folder;
};

QTemporaryDir* SampleReportTest::s_dir = nullptr;
QString SampleReportTest::s_folder;

} // namespace

TEST_F(SampleReportTest, PrintsTheAskedRequestWithItsSubreport)
{
    auto r = openSample({"R-1001", "COMPLETE BLOOD COUNT"}, {"R-1001"});
    EXPECT_EQ(r->Tables()[0].Location(), QStringLiteral("LABORATORY.dbo.tbSampleRequest"));
    EXPECT_EQ(r->Tables()[1].Location(), QStringLiteral("LABORATORY.dbo.tbSampleRows"));
    EXPECT_EQ(r->OpenSubreport(QStringLiteral("Details")).Tables()[0].Location(),
              QStringLiteral("LABORATORY.dbo.Lab_Sample_Notes"));

    const QString pdf = scratchFile(QStringLiteral("sample.pdf"));
    r->ExportPdf(pdf);
    const QString text = squeezed(pdfText(pdf));
    SCOPED_TRACE(text.toStdString());
    // Page header, heading with the company text and the title parameter.
    EXPECT_TRUE(text.contains(QStringLiteral("GENERAL HOSPITAL OF QUENMOOR Sample Result")));
    EXPECT_TRUE(text.contains(QStringLiteral("COMPLETE BLOOD COUNT")));
    // Patient block from the single-row table, with the date formula.
    EXPECT_TRUE(text.contains(QStringLiteral("Patient: DELA CRUZ, JUAN")));
    EXPECT_TRUE(text.contains(QStringLiteral("Released: March 14, 2026 09:05 AM")));
    // The asked request's rows, in LineNo order, numbers by the formula, text escaped.
    const int hb = text.indexOf(QStringLiteral("Hemoglobin 141.00 g/L 130 - 180"));
    const int hct = text.indexOf(QStringLiteral("Hematocrit 0.42 L/L 0.40 - 0.54"));
    const int plt = text.indexOf(QStringLiteral("Platelet count <auto> 250.50 x10^9/L 150 - 400"));
    EXPECT_GE(hb, 0);
    EXPECT_GT(hct, hb);
    EXPECT_GT(plt, hct);
    // Nothing of the other request.
    EXPECT_FALSE(text.contains(QStringLiteral("SANTOS")));
    EXPECT_FALSE(text.contains(QStringLiteral("Fasting blood sugar")));
    EXPECT_FALSE(text.contains(QStringLiteral("Creatinine")));
    EXPECT_FALSE(text.contains(QStringLiteral("not fasting")));
    // The sub-report's rows, from its procedure, after the results.
    const int notes = text.indexOf(QStringLiteral("Notes for request R-1001"));
    EXPECT_GT(notes, plt);
    EXPECT_GT(text.indexOf(QStringLiteral("1. Specimen slightly hemolyzed")), notes);
    EXPECT_GT(text.indexOf(QStringLiteral("2. Repeat run confirmed")), notes);
    // Signatories and the page footer.
    EXPECT_TRUE(text.contains(QStringLiteral("Medical Technologist")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pathologist")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Printed ") + QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"))));
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret!")));
    EXPECT_EQ(pdfPageCount(pdf), 1);

    // A picture of the page, to look at.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                   QStringLiteral("-singlefile"), pdf,
                                                   QStringLiteral(QM_BUILD_DIR "/report_sample_page")});
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(QM_BUILD_DIR "/report_sample_page.png")));
}

TEST_F(SampleReportTest, FewerValuesLeaveFieldsEmptyAndMoreAreIgnored)
{
    {
        // Only the request number: the heading parameter prints empty, the rows still come.
        const QString text = exportText(*openSample({"R-1002"}, {"R-1002"}), QStringLiteral("fewer.pdf"));
        EXPECT_TRUE(text.contains(QStringLiteral("Patient: SANTOS, MARIA"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Fasting blood sugar 5.20"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1. Patient not fasting"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Hemoglobin"))) << text.toStdString();
    }
    {
        // Values beyond the fields are ignored.
        const QString text = exportText(*openSample({"R-1001", "CBC", "EXTRA VALUE"}, {"R-1001", "EXTRA"}),
                                        QStringLiteral("more.pdf"));
        EXPECT_TRUE(text.contains(QStringLiteral("CBC"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("EXTRA"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Hemoglobin"))) << text.toStdString();
    }
    {
        // No values at all: the filters match nothing and the layout says so.
        const QString text = exportText(*openSample({}, {}), QStringLiteral("none.pdf"));
        EXPECT_TRUE(text.contains(QStringLiteral("No results for this request."))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("No notes."))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Patient:"))) << text.toStdString();
    }
}

TEST_F(SampleReportTest, DirectPrintGoesToTheFileSettingAndOpensNoWindow)
{
    const QString folder = scratchFile(QStringLiteral("prints"));
    QDir().mkpath(folder);
    setReportSetting(QStringLiteral("PrintToFile"), folder);
    auto r = openSample({"R-1001", "CBC"}, {"R-1001"});
    const QString path = r->PrintOut(false);
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Sample_Result"))) << path.toStdString();
    EXPECT_TRUE(squeezed(pdfText(path)).contains(QStringLiteral("Hemoglobin 141.00"))) << path.toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

TEST_F(SampleReportTest, ALocationWithoutADotFailsTheRepointing)
{
    auto r = Report::FromText(R"({"format": "quenmoor-report/1", "tables": [{"name": "rows", "location": "tbSampleRows"}]})",
                              QStringLiteral("nodot.rpt"));
    EXPECT_EQ(errorOf([&] { r->RepointTables(QStringLiteral("LABORATORY"), s_folder, {}, {}); }), rt::errInvalidCall);
}

TEST_F(SampleReportTest, DataErrorsComeWhenTheReportIsRendered)
{
    auto r = Report::FromText(R"({"format": "quenmoor-report/1", "tables": [{"name": "rows", "location": "X.dbo.tbNoSuchTable"}]})",
                              QStringLiteral("missing.rpt"));
    r->RepointTables(QStringLiteral("LABORATORY"), s_folder, QStringLiteral("labuser"), QStringLiteral("s3cret!"));
    QString message;
    EXPECT_EQ(errorOf([&] { r->Render(); }, &message), rt::errDatabase);
    EXPECT_FALSE(message.contains(QStringLiteral("s3cret!"))) << message.toStdString();

    // A database folder that is not there.
    auto sample = openSample({"R-1001"}, {"R-1001"});
    sample->RepointTables(QStringLiteral("LABORATORY"), scratchFile(QStringLiteral("nowhere")), QStringLiteral("labuser"),
                          QStringLiteral("s3cret!"));
    EXPECT_NE(errorOf([&] { sample->Render(); }, &message), 0);
    EXPECT_FALSE(message.contains(QStringLiteral("s3cret!"))) << message.toStdString();
}

TEST_F(SampleReportTest, HalfPagePaperFromTheCaller)
{
    auto r = openSample({"R-1001", "CBC"}, {"R-1001"});
    r->SetPageSize(QStringLiteral("H"));
    const QString pdf = scratchFile(QStringLiteral("half.pdf"));
    r->ExportPdf(pdf);
    const QString text = squeezed(pdfText(pdf));
    // Everything still printed, over as many half pages as it takes, each numbered.
    const int pages = pdfPageCount(pdf);
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(pages))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Repeat run confirmed"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pathologist"))) << text.toStdString();
}
