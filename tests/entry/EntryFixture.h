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

// What the demo request LAB-0007 (a histopathology exam, signatories named) loads.
inline void expectRequestLab0007(const RequestContext& c)
{
    using qm::rt::Date;
    EXPECT_EQ(c.strHospNum, "H000104");
    EXPECT_EQ(c.strIDNum, "V260004");
    EXPECT_EQ(c.strPatientName, "Lindqvist, Erik Johan");
    EXPECT_EQ(c.strSex, "M");
    EXPECT_EQ(c.strAge, "33 Y");
    EXPECT_EQ(c.strRoomID, "210-A");
    EXPECT_EQ(c.strWard, "Surgical Ward");
    EXPECT_EQ(c.dtRequestDate, Date::fromParts(2026, 12, 20, 14, 0, 0));
    EXPECT_EQ(c.strRefNum, "CHG-26-7007");
    EXPECT_EQ(c.strExamName, "Histopathology");
    EXPECT_EQ(c.strLabSection, "Histopathology");
    EXPECT_EQ(c.strSectionID, "F");
    EXPECT_EQ(c.strExamCode, "HP001");
    EXPECT_EQ(c.strLabExamID, "HP001");
    EXPECT_EQ(c.strFormType, "H");
    EXPECT_EQ(c.strValueType, "H");
    EXPECT_EQ(c.strSpecimenID, "S05");
    EXPECT_EQ(c.strSpecimen, "Tissue");
    EXPECT_EQ(c.strReader, "Ken Nakamura");
    EXPECT_EQ(c.strReaderID, "D003");
    EXPECT_EQ(c.strPhysicianID, "D001");
    EXPECT_EQ(c.strResidentID, "D004");
    EXPECT_EQ(c.strResident, "Tola Adeyemi");
    EXPECT_FALSE(c.blnWithReagent); // Null in the exam
    EXPECT_EQ(c.strPatientType, "I");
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
    // The first column of every row of a query, as texts.
    QStringList column(const QString& sql, const qm::rt::VariantList& params = {})
    {
        QStringList out;
        auto rs = cn().Execute(sql, params);
        for (; !rs->EOF_(); rs->MoveNext())
            out << qm::rt::TextOf(rs->Fields(0));
        return out;
    }
    // The rows of `table` for one request.
    int count(const QString& table, const QString& request)
    {
        return qm::rt::CInt(scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE RequestNum = ?").arg(table), {request}));
    }

    TempConfig config;
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<clsResultEntry> entry;
};

} // namespace entry::test
