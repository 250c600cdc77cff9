#pragma once
// Writes a small file for a test, creating its folder; reads back the text of printed PDF files.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

inline void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

// The text of every PDF file in `folder`, in name order, as pdftotext lays it out.
inline QString printedPdfText(const QString& folder)
{
    QString text;
    for (const QString& f : QDir(folder).entryList(QDir::Files)) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QDir(folder).filePath(f), QStringLiteral("-")});
        p.waitForFinished(30000);
        text += QString::fromUtf8(p.readAllStandardOutput());
    }
    return text;
}
