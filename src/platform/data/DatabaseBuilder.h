#pragma once
// Creates the embedded database folder from the sources under database/: into its one file, for
// each of the four databases its schema (schema/<Database>.sql, then schema/<Database>/*.sql in
// name order) and its procedures (procedures/<Database>/<Name>.sql, stored in sys_procedures);
// then, when asked, the demo data (demo/*.sql in name order), then the given fixture scripts.
// Qualified names in the scripts are mapped as in every statement ("Patient_Data..tbX").
// The folder and the file are readable by their owner only.
#include <QString>
#include <QStringList>

namespace qm::data {

// The database/ folder of the sources this library was built from.
QString defaultDatabaseSourceDir();

// The four databases share one file and statements reach their objects by bare name, so an
// object name (table, view, index, trigger or procedure) may belong to one database only: fails
// (errDatabase) naming the first name that two databases' sources use.
void CheckObjectNames(const QString& sourceDir);

// Fails (errDatabase, naming the file and statement) when a script fails, when two databases'
// sources use one object name, or when the folder already holds a database; nothing half-built
// is left behind then.
void BuildDatabaseFolder(const QString& folder, const QString& sourceDir, bool withDemoData,
                         const QStringList& extraFixtureSql = {});

} // namespace qm::data
