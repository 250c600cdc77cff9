// Creates a fresh database folder, or the database on a PostgreSQL server, from the sources
// under database/:
//   quenmoor-makedb FOLDER [--no-demo] [--force] [--source DIR]
//   quenmoor-makedb --server CONNECTION [--no-demo] [--force] [--source DIR]
// or only checks that no object name is used by two databases (the build runs this):
//   quenmoor-makedb --check-names [--source DIR]
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/ServerDatabaseBuilder.h"
#include "platform/data/SqliteBackend.h"
#include "platform/runtime/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

// Reads the options, then takes one of three paths: checking names, building on a server or
// building in a folder. Returns 0 on success, 1 when the work fails or needs --force, and 2 with
// the usage text when the target is not clear.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool demo = true, force = false, checkOnly = false;
    QString folder, server, source = qm::data::defaultDatabaseSourceDir();
    // An option with a value consumes the next argument through ++i. Given last, as in "FOLDER
    // --source", it fails the size test and ends in the unknown option branch, as does a second
    // folder name.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--no-demo"))
            demo = false;
        else if (a == QLatin1String("--force"))
            force = true;
        else if (a == QLatin1String("--check-names"))
            checkOnly = true;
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
    // Comes before the target test because the check needs neither a folder nor a server. A clash
    // is reported by exception, so returning normally means success.
    if (checkOnly) {
        try {
            qm::data::CheckObjectNames(source);
        } catch (const qm::rt::RuntimeError& e) {
            std::fprintf(stderr, "quenmoor-makedb: %s\n", qPrintable(e.description()));
            return 1;
        }
        return 0;
    }
    // The two are equal when both or neither are given; exactly one target must be named.
    if (folder.isEmpty() == server.isEmpty()) {
        std::fprintf(stderr, "usage: quenmoor-makedb FOLDER [--no-demo] [--force] [--source DIR]\n"
                             "       quenmoor-makedb --server CONNECTION [--no-demo] [--force] [--source DIR]\n"
                             "       quenmoor-makedb --check-names [--source DIR]\n"
                             "CONNECTION: \"Data Source=HOST[:PORT];User ID=USER;Password=...;Initial Catalog=LABORATORY\"\n");
        return 2;
    }
    if (!server.isEmpty()) {
        try {
            qm::data::BuildServerDatabase(server, source, demo, {}, force);
        } catch (const qm::rt::RuntimeError& e) {
            // The --force hint depends on the words "already holds" in the builder's message, so
            // rewording that message would lose the hint.
            std::fprintf(stderr, "quenmoor-makedb: %s%s\n", qPrintable(e.description()),
                         e.description().contains(QLatin1String("already holds")) ? " (pass --force to replace it)" : "");
            return 1;
        }
        std::printf("Database created on the server%s\n", demo ? " (with demo data)" : "");
        return 0;
    }

    const QDir dir(folder);
    // Hidden entries count too, so a folder with just a dot file still needs --force. A missing or
    // empty folder skips this block.
    if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!force) {
            std::fprintf(stderr, "quenmoor-makedb: %s is not empty; pass --force to replace its database\n",
                         qPrintable(folder));
            return 1;
        }
        // The files of the four-file layout of earlier versions go too.
        QStringList files{qm::data::databaseFile(folder)};
        // Only files with known database names are deleted; anything else in the folder stays.
        for (const QString& name : qm::data::databaseNames())
            files << dir.filePath(name + QStringLiteral(".db"));
        for (const QString& file : files) {
            QFile::remove(file);
            // SQLite could take a journal left beside a new database of the same name for that
            // database's own and roll it back into it. Removing a file that does not exist merely
            // returns false, which is ignored.
            QFile::remove(file + QStringLiteral("-journal"));
            // Super-journals a crashed multi-file commit left.
            const QFileInfo info(file);
            // The pattern is tied to the file's own name: for "A.db" it finds "A.db-mj12" but not
            // "B.db-mj12".
            for (const QString& stray : dir.entryList({info.fileName() + QStringLiteral("-mj*")}, QDir::Files))
                QFile::remove(dir.filePath(stray));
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
