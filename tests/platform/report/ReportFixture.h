#pragma once
// Shared by the report tests: private settings pointing the report folder at this folder, a
// scratch folder, and the text of a PDF as pdftotext reads it.
#include "support/TempConfig.h"

#include "platform/report/Report.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm::report::test {

inline QString fixtureDir() { return QStringLiteral(QM_TEST_DIR "/platform/report"); }

inline void setReportSetting(const QString& key, const QString& value)
{
    settings::SaveSetting(QStringLiteral("Quenmoor"), QStringLiteral("Reports"), key, value);
}

// The text of a PDF file, laid out as on the page.
inline QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPageCount(const QString& path)
{
    return int(pdfText(path).count(QLatin1Char('\f')));
}

// The error number a call raises, or 0 when it raises none.
template <typename F>
int errorOf(F&& f, QString* text = nullptr)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        if (text)
            *text = e.description();
        return e.number();
    }
    return 0;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        setReportSetting(QStringLiteral("Folder"), fixtureDir());
    }
    QString scratchFile(const QString& name) const { return QDir(scratch.path()).filePath(name); }

    TempConfig config;
    QTemporaryDir scratch;
};

// A report without tables, from a JSON text whose layout bands are given.
inline QByteArray tableFreeReport(const QString& rowsBand, const QString& extra = {})
{
    QString layout = QStringLiteral(R"({"format": "quenmoor-report/1", "title": "Plain", %1
        "parameters": [{"name": "First"}, {"name": "Second", "type": "number"}],
        "layout": {"heading": "<h2>Plain heading {{CompanyName}}</h2>", "rows": %2,
                   "pageFooter": "<p>Page {{PageNumber}} of {{PageCount}}</p>"}})");
    return layout.arg(extra.isEmpty() ? QString() : extra + QLatin1Char(','), rowsBand).toUtf8();
}

} // namespace qm::report::test
