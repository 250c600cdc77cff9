#pragma once
// A fresh database folder built from database/ (demo data and the given fixtures), the per-user
// settings pointed at it, an empty request context, and the entry class created on it.
#include "entry/ConnSettings.h"
#include "entry/clsResultEntry.h"
#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"
#include "support/TempConfig.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace entry::test {

inline const QString kPassword = QStringLiteral("s3cret!Pw");

// Runs `f`, expects a RuntimeError, and returns its number (0 when there was none).
template <typename F>
int errorNumberOf(F f)
{
    try {
        f();
    } catch (const qm::rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

inline void saveConnectionSetting(const QString& key, const QString& value)
{
    qm::settings::SaveSetting(ConnSettings::kApplication, ConnSettings::kSection, key, value);
}

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override { build(); }
    void TearDown() override
    {
        entry.reset();
        modMain::ctx() = RequestContext{};
    }

    // Builds the folder with the demo data and `fixtures`, and creates the entry class on it.
    void build(const QStringList& fixtures = {})
    {
        modMain::ctx() = RequestContext{};
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("db"));
        qm::data::BuildDatabaseFolder(folder, QStringLiteral(QM_SOURCE_DIR "/database"), true, fixtures);
        saveConnectionSetting(QStringLiteral("User"), QStringLiteral("labuser"));
        saveConnectionSetting(QStringLiteral("Password"), kPassword);
        saveConnectionSetting(QStringLiteral("Server"), folder);
        entry = std::make_unique<clsResultEntry>();
    }

    RequestContext& ctx() { return modMain::ctx(); }
    qm::data::Connection& cn() { return modMain::cnLab(); }

    // The first column of the first row of a query, on the component's connection.
    qm::rt::Variant scalar(const QString& sql, const qm::rt::VariantList& params = {})
    {
        return cn().Execute(sql, params)->Fields(0);
    }
    void exec(const QString& sql, const qm::rt::VariantList& params = {}) { cn().Execute(sql, params); }

    TempConfig config;
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<clsResultEntry> entry;
};

} // namespace entry::test
