#pragma once
// A fresh database folder built from the project's database/ sources, and a connection to it.
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace qm::data::test {

inline QString sourceDir() { return QStringLiteral(QM_SOURCE_DIR "/database"); }

inline QString connectionStringFor(const QString& folder)
{
    return QStringLiteral("Provider=SQLOLEDB.8;User ID=labuser;Password =s3cret!;"
                          "Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=")
        + folder;
}

class DataTest : public ::testing::Test {
protected:
    // Builds the folder with demo data plus `fixtures` and opens `cn` on it.
    void build(const QStringList& fixtures = {}, bool demo = true)
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("db"));
        BuildDatabaseFolder(folder, sourceDir(), demo, fixtures);
        cn = std::make_unique<Connection>();
        cn->Open(connectionStringFor(folder));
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
    QString folder;
    std::unique_ptr<Connection> cn;
};

} // namespace qm::data::test
