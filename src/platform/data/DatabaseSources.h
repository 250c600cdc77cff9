#pragma once
// The sources under database/ that both engines' builders read: each database's schema scripts
// (schema/<Database>.sql, then schema/<Database>/*.sql in name order), its procedures
// (procedures/<Database>/<Name>.sql, "-- params: ..." on the first line, the body after), and the
// demo data (demo/*.sql in name order).
#include <QString>
#include <QStringList>
#include <vector>

namespace qm::data {

QString readSourceFile(const QString& path); // fails (errDatabase) naming the file
QStringList schemaScripts(const QString& sourceDir, const QString& database);
QStringList demoScripts(const QString& sourceDir);

struct ProcedureSource {
    QString name;   // the file's name without ".sql"
    QString params; // the list after "-- params:", checked
    QString body;
};
// One procedure file's text; fails naming `path` when it does not start with "-- params:" or its
// list cannot be read.
ProcedureSource parseProcedureSource(const QString& name, const QString& text, const QString& path);
// Fails naming the file when one does not start with "-- params:" or its list cannot be read.
std::vector<ProcedureSource> procedureSources(const QString& sourceDir, const QString& database);

} // namespace qm::data
