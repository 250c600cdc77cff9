// Creates a fresh database folder, or the database on a PostgreSQL server, from the sources
// under database/:
//   quenmoor-makedb FOLDER [--no-demo] [--force] [--source DIR]
//   quenmoor-makedb --server CONNECTION [--no-demo] [--force] [--source DIR]
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/ServerDatabaseBuilder.h"
#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool demo = true, force = false;
    QString folder, server, source = qm::data::defaultDatabaseSourceDir();
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--no-demo"))
            demo = false;
        else if (a == QLatin1String("--force"))
            force = true;
        else if (a == QLatin1String("--source") && i + 1 < args.size())
            source = args[++i];
        else if (a == QLatin1String("--server") && i + 1 < args.size())
            server = args[++i];
        else if (!a.startsWith(QLatin1String("--")) && folder.isEmpty())
            folder = a;
        else {
            std::fprintf(stderr, "quenmoor-makedb: unknown option %s\n", qPrintable(a));
            folder.clear();
            break;
        }
    }
    if (folder.isEmpty() == server.isEmpty()) {
        std::fprintf(stderr, "usage: quenmoor-makedb FOLDER [--no-demo] [--force] [--source DIR]\n"
                             "       quenmoor-makedb --server CONNECTION [--no-demo] [--force] [--source DIR]\n"
                             "CONNECTION: \"Data Source=HOST[:PORT];User ID=USER;Password=...;Initial Catalog=LABORATORY\"\n");
        return 2;
    }
    if (!server.isEmpty()) {
        try {
            qm::data::BuildServerDatabase(server, source, demo, {}, force);
        } catch (const qm::rt::RuntimeError& e) {
            std::fprintf(stderr, "quenmoor-makedb: %s%s\n", qPrintable(e.description()),
                         e.description().contains(QLatin1String("already holds")) ? " (pass --force to replace it)" : "");
            return 1;
        }
        std::printf("Database created on the server%s\n", demo ? " (with demo data)" : "");
        return 0;
    }

    const QDir dir(folder);
    if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!force) {
            std::fprintf(stderr, "quenmoor-makedb: %s is not empty; pass --force to replace its database\n",
                         qPrintable(folder));
            return 1;
        }
        for (const QString& name : qm::data::databaseNames()) {
            const QString file = qm::data::databaseFile(folder, name);
            QFile::remove(file);
            QFile::remove(file + QStringLiteral("-journal"));
        }
    }
    try {
        qm::data::BuildDatabaseFolder(folder, source, demo);
    } catch (const qm::rt::RuntimeError& e) {
        std::fprintf(stderr, "quenmoor-makedb: %s\n", qPrintable(e.description()));
        return 1;
    }
    std::printf("Database created in %s%s\n", qPrintable(QFileInfo(folder).absoluteFilePath()),
                demo ? " (with demo data)" : "");
    return 0;
}
