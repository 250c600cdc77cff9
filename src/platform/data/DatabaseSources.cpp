/*
 * Finds the SQL scripts under the database source folder and reads them, listing each folder in
 * name order. Schema and demo scripts are returned as paths for the caller to run, while procedure
 * files are read at once and split into name, parameter list and body. A folder that does not
 * exist yields no scripts; a file that cannot be read or lacks the parameter header raises
 * errDatabase.
 */
#include "platform/data/DatabaseSources.h"

#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qm::data {

namespace {

QStringList sqlFilesIn(const QString& dir)
{
    QStringList out;
    const QDir d(dir);
    for (const QString& name : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        out << d.filePath(name);
    return out;
}

} // namespace

QString readSourceFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        rt::raise(rt::errDatabase, QStringLiteral("Cannot read '%1'.").arg(path));
    return QString::fromUtf8(f.readAll());
}

QStringList schemaScripts(const QString& sourceDir, const QString& database)
{
    const QString schemaDir = QDir(sourceDir).filePath(QStringLiteral("schema"));
    QStringList scripts;
    const QString mainScript = QDir(schemaDir).filePath(database + QStringLiteral(".sql"));
    // The main script is optional, but comes first so that the scripts in the subfolder can build
    // on its tables.
    if (QFileInfo::exists(mainScript))
        scripts << mainScript;
    return scripts + sqlFilesIn(QDir(schemaDir).filePath(database));
}

QStringList demoScripts(const QString& sourceDir) { return sqlFilesIn(QDir(sourceDir).filePath(QStringLiteral("demo"))); }

ProcedureSource parseProcedureSource(const QString& name, const QString& text, const QString& path)
{
    ProcedureSource p;
    p.name = name;
    const qsizetype eol = text.indexOf(QLatin1Char('\n'));
    // Trimming also drops the carriage return of a Windows line end. A file of one line is all
    // header, and its body stays empty.
    const QString header = text.left(eol < 0 ? text.size() : eol).trimmed();
    static const QString tag = QStringLiteral("-- params:");
    if (!header.startsWith(tag, Qt::CaseInsensitive))
        rt::raise(rt::errDatabase, QStringLiteral("Procedure file '%1' does not start with \"-- params:\".").arg(path));
    p.params = header.mid(tag.size()).trimmed();
    parseProcedureParams(p.params, p.name); // fails now rather than at the first call
    p.body = eol < 0 ? QString() : text.mid(eol + 1);
    return p;
}

std::vector<ProcedureSource> procedureSources(const QString& sourceDir, const QString& database)
{
    std::vector<ProcedureSource> out;
    for (const QString& path : sqlFilesIn(QDir(sourceDir).filePath(QStringLiteral("procedures/") + database)))
        out.push_back(parseProcedureSource(QFileInfo(path).completeBaseName(), readSourceFile(path), path));
    return out;
}

} // namespace qm::data
