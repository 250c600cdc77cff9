// The settings reads of a start-up: the component's connection string made twice (set, then
// opened), the report log-on and the rights list, fourteen values of two files, through
// GetSetting; beside the floor, each file read once and the same values looked up in its lines.
// Interleaved rounds; prints the ratio with its spread.
//   build/bench/bench_settings
#include "BenchRounds.h"
#include "entry/ConnSettings.h"
#include "entry/FormHelpers.h"
#include "platform/settings/Settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

const QString kApp = QString::fromLatin1(ConnSettings::kApplication);
const QString kSection = QString::fromLatin1(ConnSettings::kSection);

void writeSettings()
{
    using qm::settings::SaveSetting;
    SaveSetting(kApp, kSection, QStringLiteral("User"), QStringLiteral("labuser"));
    SaveSetting(kApp, kSection, QStringLiteral("Password"), QStringLiteral("s3cret"));
    SaveSetting(kApp, kSection, QStringLiteral("Server"), QStringLiteral("/srv/quenmoor/db"));
    SaveSetting(kApp, kSection, QStringLiteral("Database"), QStringLiteral("LABORATORY"));
    for (int i = 0; i < 20; ++i)
        SaveSetting(kApp, QStringLiteral("Other%1").arg(i), QStringLiteral("Key"), QStringLiteral("value %1").arg(i));
    SaveSetting(modMain::kRightsApplication, modMain::kRightsSection, modMain::kFullRightsKey, QStringLiteral("E1001,E1002"));
    QThread::msleep(200); // a file as a start-up finds it: written long before
}

void startUp()
{
    using qm::settings::GetSetting;
    ConnSettings settings;
    benchmark::DoNotOptimize(settings.connStr(regString, QStringLiteral("LABORATORY")).size());
    benchmark::DoNotOptimize(settings.connStr(regString, QStringLiteral("LABORATORY")).size());
    for (const char* key : {"User", "Password", "Server"})
        benchmark::DoNotOptimize(GetSetting(kApp, kSection, QString::fromLatin1(key)).size());
    benchmark::DoNotOptimize(GetSetting(modMain::kRightsApplication, modMain::kRightsSection, modMain::kFullRightsKey).size());
}

// The floor: each file read once, the values found by a plain look through its lines.
QString lookUp(const QStringList& lines, const QString& section, const QString& key)
{
    QString current;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            current = line.mid(1, line.size() - 2);
        else if (current.compare(section, Qt::CaseInsensitive) == 0 && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

QStringList readOnce(const QString& application)
{
    QFile f(qm::settings::SettingsFile(application));
    f.open(QIODevice::ReadOnly);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return QString::fromUtf8(f.readAll()).split(lineEnd);
}

void floor()
{
    const QStringList connection = readOnce(kApp);
    for (int twice = 0; twice < 2; ++twice)
        for (const char* key : {"User", "Password", "Server", "Database", "Encrypt"})
            benchmark::DoNotOptimize(lookUp(connection, kSection, QString::fromLatin1(key)).size());
    for (const char* key : {"User", "Password", "Server"})
        benchmark::DoNotOptimize(lookUp(connection, kSection, QString::fromLatin1(key)).size());
    const QStringList rights = readOnce(modMain::kRightsApplication);
    benchmark::DoNotOptimize(lookUp(rights, modMain::kRightsSection, modMain::kFullRightsKey).size());
}

void BM_StartUpSettings(benchmark::State& state)
{
    writeSettings();
    bench::Rounds& rounds = bench::allRounds()["settings"];
    for (auto _ : state)
        state.SetIterationTime(rounds.run({{"GetSetting", startUp}, {"read once", floor}}));
}
BENCHMARK(BM_StartUpSettings)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc, argv, [] {
        bench::allRounds()["settings"].print("the settings reads of a start-up (14 values of two files)", "GetSetting",
                                             {"read once"});
    });
}
