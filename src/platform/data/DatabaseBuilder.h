#pragma once
// Creates the embedded database folder from the sources under database/: for each of the four
// databases its schema (schema/<Database>.sql, then schema/<Database>/*.sql in name order) and its
// procedures (procedures/<Database>/<Name>.sql, stored in the database's sys_procedures table);
// then, when asked, the demo data (demo/*.sql in name order), then the given fixture scripts.
// Qualified names in the scripts are mapped as in every statement ("Patient_Data..tbX").
#include <QString>
#include <QStringList>

namespace qm::data {

// The database/ folder of the sources this library was built from.
QString defaultDatabaseSourceDir();

// Fails (errDatabase, naming the file and statement) when a script fails or the folder already
// holds one of the four files; nothing half-built is left behind then.
void BuildDatabaseFolder(const QString& folder, const QString& sourceDir, bool withDemoData,
                         const QStringList& extraFixtureSql = {});

} // namespace qm::data
