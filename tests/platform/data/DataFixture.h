#pragma once
// A fresh database built from the project's database/ sources, and a connection to it: the
// embedded database in a temporary folder, or the same database on the tests' private
// PostgreSQL server. Suites that hold for both engines take the engine as their parameter.
#include "support/PgServer.h"

#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/ServerDatabaseBuilder.h"
#include "platform/runtime/RuntimeError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qm::data::test {

enum class Engine { Sqlite, Postgres };

inline std::string engineName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

inline QString sourceDir() { return QStringLiteral(QM_SOURCE_DIR "/database"); }

inline QString connectionStringFor(const QString& folder)
{
    return QStringLiteral("Provider=SQLOLEDB.8;User ID=labuser;Password =s3cret!;"
                          "Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=")
        + folder;
}

// Runs `f`, expects a RuntimeError, and returns it.
template <typename F>
rt::RuntimeError errorOf(F f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return rt::RuntimeError(0, {});
}

class DataTest : public ::testing::Test {
protected:
    virtual Engine engine() const { return Engine::Sqlite; }
    bool onServer() const { return engine() == Engine::Postgres; }

    // Builds the database with demo data plus `fixtures` and opens `cn` on it.
    void build(const QStringList& fixtures = {}, bool demo = true)
    {
        if (onServer()) {
            qm::test::PgServer& server = qm::test::PgServer::instance();
            folder = server.server();
            connection = server.connectionString();
            BuildServerDatabase(connection, sourceDir(), demo, fixtures, true);
        } else {
            ASSERT_TRUE(dir.isValid());
            folder = dir.filePath(QStringLiteral("db"));
            connection = connectionStringFor(folder);
            BuildDatabaseFolder(folder, sourceDir(), demo, fixtures);
        }
        cn = std::make_unique<Connection>();
        cn->Open(connection);
    }
    void SetUp() override { build(); }

    // The first column of the first row of a query.
    rt::Variant scalar(const QString& sql, const rt::VariantList& params = {})
    {
        auto rs = cn->Execute(sql, params);
        return rs->Fields(0);
    }
    int count(const QString& table) { return scalar(QStringLiteral("SELECT count(*) FROM ") + table).asLong(); }

    QTemporaryDir dir;
    QString folder;     // the database folder, or the server's socket folder
    QString connection; // a workstation's connection string for it
    std::unique_ptr<Connection> cn;
};

// A suite run on each engine: TEST_P, and INSTANTIATE_TEST_SUITE_P(Engines, Suite, bothEngines(), engineName).
template <class Base = DataTest>
class OnBothEngines : public Base, public ::testing::WithParamInterface<Engine> {
protected:
    Engine engine() const override { return this->GetParam(); }
};

inline auto bothEngines() { return ::testing::Values(Engine::Sqlite, Engine::Postgres); }

} // namespace qm::data::test
