#include "platform/settings/Settings.h"

#include "platform/files/PrivateFiles.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

namespace qm::settings {

namespace {

// The files read while a ReadOnce lives; empty and unused otherwise.
int g_readOnceDepth = 0;
QHash<QString, QStringList>& readCopies()
{
    static QHash<QString, QStringList> copies;
    return copies;
}

QStringList readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A line ends at LF, CR LF or a lone CR (an old editor's line end, or CR CR LF from two
    // conversions): no value keeps a CR, so saving another value (which writes LF) changes none.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return QString::fromUtf8(f.readAll()).split(lineEnd);
}

QStringList readLines(const QString& path)
{
    if (g_readOnceDepth == 0)
        return readFile(path);
    auto& copies = readCopies();
    auto it = copies.find(path);
    if (it == copies.end())
        it = copies.insert(path, readFile(path));
    return *it;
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
    if (g_readOnceDepth > 0)
        readCopies().insert(SettingsFile(application), lines);
}

ReadOnce::ReadOnce()
{
    ++g_readOnceDepth;
}

ReadOnce::~ReadOnce()
{
    if (--g_readOnceDepth == 0)
        readCopies().clear();
}

} // namespace qm::settings
