#pragma once
// Builds the laboratory's database on a PostgreSQL server from the same sources under database/
// as the embedded database: the four databases as the schemas laboratory, patient_data,
// build_file and inventory, each with its schema scripts and its procedures (stored in its
// sys_procedures table), the small functions both engines share, and, when asked, the demo
// data and the given fixture scripts. The server database (the catalog's name in lower case) is
// created when it does not exist yet. Everything is one transaction: a failure leaves nothing.
#include <QString>
#include <QStringList>

namespace qm::data {

// `connectionString` names the server, the log-in and the catalog, as a workstation's does.
// Fails (errDatabase, naming the file and statement) when a script fails, or when the schemas
// exist already and `replace` is false; with `replace` the old schemas are dropped first.
void BuildServerDatabase(const QString& connectionString, const QString& sourceDir, bool withDemoData,
                         const QStringList& extraFixtureSql = {}, bool replace = false);

} // namespace qm::data
