#pragma once
// Writes a small file for a test, creating its folder; reads the permission bits of one and the
// text of printed PDF files.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/stat.h>

inline void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

// The permission bits of a file or folder (0600, 0700 ...); -1 when it is not there.
inline int modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

// The process's umask set for the life of the object.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

// The names in `folder`, hidden ones too (a left-over temporary file shows there).
inline QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The text of every PDF file in `folder`, in name order, laid out as printed (pdftotext -layout).
inline QString PrintedText(const QString& folder)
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
