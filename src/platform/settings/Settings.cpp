#include "platform/settings/Settings.h"

#include "platform/files/PrivateFiles.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QTextStream>

#include <ctime>
#include <sys/stat.h>

namespace qm::settings {

namespace {

// What identifies one content of a file on disk: a write through SaveSetting replaces the file
// (a new inode), an editor's write in place changes its size or its times.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    bool operator==(const FileStamp& o) const
    {
        const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
               && same(modified, o.modified) && same(changed, o.changed);
    }
};

FileStamp stampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return FileStamp{true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// File times advance in coarse ticks: a second write in place within the tick of the first keeps
// its stamp. A file changed that lately is read again until its stamp has aged.
bool settled(const FileStamp& stamp)
{
    if (!stamp.exists)
        return true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double age = double(now.tv_sec - stamp.changed.tv_sec) + double(now.tv_nsec - stamp.changed.tv_nsec) * 1e-9;
    return age > 0.1;
}

// The lines of every settings file read, kept while the file on disk stays the same. While a
// ReadOnce lives, a file once read is not looked at again, so one request sees one set of values.
struct FileCopy {
    bool read = false;
    bool settled = false; // read when its stamp had aged
    FileStamp stamp;
    QStringList lines;
    quint64 lookedAtIn = 0; // the ReadOnce that last looked at the file; 0 for none
};
int g_readOnceDepth = 0;
quint64 g_readOnceRound = 0;
QHash<QString, FileCopy>& fileCopies()
{
    static QHash<QString, FileCopy> copies;
    return copies;
}

QStringList readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A line ends at LF, CR LF or a lone CR (an old editor's line end, or CR CR LF from two
    // conversions): no value keeps a CR, so saving another value (which writes LF) changes none.
    const QString text = QString::fromUtf8(f.readAll());
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

const QStringList& readLines(const QString& path)
{
    FileCopy& copy = fileCopies()[path];
    if (g_readOnceDepth > 0 && copy.lookedAtIn == g_readOnceRound)
        return copy.lines;
    // The stamp is taken before the read: a write between the two makes the next look read again.
    const FileStamp now = stampOf(path);
    if (!copy.read || !copy.settled || !(copy.stamp == now)) {
        copy.settled = settled(now);
        copy.lines = now.exists ? readFile(path) : QStringList();
        copy.stamp = now;
        copy.read = true;
    }
    copy.lookedAtIn = g_readOnceDepth > 0 ? g_readOnceRound : 0;
    return copy.lines;
}

// A save replaces the file: the next read takes it from disk.
void forgetCopy(const QString& path)
{
    fileCopies().remove(path);
}

bool isSectionLine(const QString& line, QString* name)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool isComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// Splits "key=value": the key is trimmed, the value is kept as written.
bool splitEntry(const QString& line, QString* key, QString* value)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1);
    return !key->isEmpty();
}

} // namespace

QString SettingsFolder()
{
    const QString own = qEnvironmentVariable("QUENMOOR_CONFIG_DIR");
    if (!own.isEmpty())
        return own;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/quenmoor");
}

QString SettingsFile(const QString& application)
{
    return SettingsFolder() + QLatin1Char('/') + application + QStringLiteral(".ini");
}

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QString current;
    for (const QString& line : readLines(SettingsFile(application))) {
        QString name, k, v;
        if (isSectionLine(line, &name)) {
            current = name;
        } else if (!isComment(line) && splitEntry(line, &k, &v)
                   && current.compare(section, Qt::CaseInsensitive) == 0
                   && k.compare(key, Qt::CaseInsensitive) == 0) {
            return v;
        }
    }
    return defaultValue;
}

void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value)
{
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        rt::raise(rt::errInvalidCall, QStringLiteral("A setting cannot hold a line break"));
    QStringList lines = readLines(SettingsFile(application));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    QString current;
    int sectionEnd = -1; // index after the last line of the wanted section
    bool written = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString name, k, v;
        if (isSectionLine(lines[i], &name)) {
            current = name;
            if (current.compare(section, Qt::CaseInsensitive) == 0)
                sectionEnd = i + 1;
            continue;
        }
        if (current.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        sectionEnd = i + 1;
        if (!isComment(lines[i]) && splitEntry(lines[i], &k, &v)
            && k.compare(key, Qt::CaseInsensitive) == 0) {
            lines[i] = key + QLatin1Char('=') + value;
            written = true;
            break;
        }
    }
    if (!written) {
        if (sectionEnd < 0) {
            lines << QLatin1Char('[') + section + QLatin1Char(']');
            sectionEnd = lines.size();
        }
        lines.insert(sectionEnd, key + QLatin1Char('=') + value);
    }

    // The connection settings hold the password: the folder and the files are the owner's alone.
    // A full disk must leave the old file, never one without Server or Password.
    if (!files::MakePrivatePath(SettingsFolder()))
        rt::raise(rt::errInvalidCall, QStringLiteral("Cannot create the settings folder ") + SettingsFolder());
    QString error;
    if (!files::WriteWholeFile(SettingsFile(application), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &error))
        rt::raise(rt::errInvalidCall, QStringLiteral("Cannot write the settings file %1: %2").arg(SettingsFile(application), error));
    forgetCopy(SettingsFile(application));
}

ReadOnce::ReadOnce()
{
    if (g_readOnceDepth++ == 0)
        ++g_readOnceRound;
}

ReadOnce::~ReadOnce()
{
    --g_readOnceDepth;
}

} // namespace qm::settings
