// The time from Show_ResultEntry to the moment its window would be shown (the modal display is
// answered at once), beside the same statements run directly on a data::Connection, on databases
// of 10,000, 100,000 and 1,000,000 requests. The window does what a result window's start-up
// does with the database: the rights check while loading, the saved-result header while filling.
// Prints the entry / direct ratio, and 1,000,000 against 10,000 requests for both (the looked-up
// keys are primary keys, so both should stay near 1).
//   build/bench/bench_entry
#include "entry/FormHelpers.h"
#include "entry/clsResultEntry.h"
#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/MsgBox.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// A result window with the by-name controls, whose start-up reads what a real one reads.
class frmBenchWindow : public qm::forms::Form {
    Q_OBJECT
public:
    frmBenchWindow() { setObjectName(QStringLiteral("frmWithNormalValues")); }
    Q_INVOKABLE void Fill_Results() { modMain::Get_ResultHeader(); }

protected:
    void SetupUi() override
    {
        for (const char* name : {"cmdSave", "cmdVerify", "cmdPrint"})
            (new qm::forms::CommandButton(this))->setObjectName(QString::fromLatin1(name));
        (new qm::forms::Frame(this))->setObjectName(QStringLiteral("fraMedTech"));
    }
    void Form_Load() override
    {
        modMain::Lock_MedTechFrame(*this);
        modMain::Set_Buttons(*this, false, false, true);
        modMain::Check_Rights(*this);
    }
};

// The modal display returns at once: the moment the window would be shown.
class AtOnce final : public qm::forms::Interaction {
public:
    int messageBox(const qm::forms::MessageRequest&) override { return qm::forms::vbOK; }
    void showModal(qm::forms::Form& form) override { form.ForceUnload(); }
};

// N requests over N/4 patients and the three numeric exams; every other one saved and signed.
QString requestsFixture(int n)
{
    return QStringLiteral(R"sql(
WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1 / 4 + 1)
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, BloodType)
SELECT printf('BH%07d', i), 'Patient' || i, 'Given' || i, NULL, CASE i % 2 WHEN 0 THEN 'F' ELSE 'M' END,
       '1980-01-01 00:00:00', 'Single', 'O+' FROM k;
WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1 / 4 + 1)
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, PatientType, RoomID, Class, Ward, Age)
SELECT printf('BV%07d', i), printf('BH%07d', i), '2026-12-01 08:00:00', 'O', '', 'Service', 'Out-Patient', '46 Y' FROM k;
WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1)
INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum,
                          Transplant, Dialysis, PathologistID)
SELECT printf('B-%07d', i), printf('BV%07d', i / 4 + 1), printf('BH%07d', i / 4 + 1),
       CASE i % 3 WHEN 0 THEN 'CH001' WHEN 1 THEN 'CH002' ELSE 'CH003' END,
       '2026-12-02 09:00:00', 'D001', 'N', printf('CHG-%07d', i), '', 'N', 'N', 'D002' FROM k;
WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 2 FROM k WHERE i + 2 <= %1)
INSERT INTO tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, EntryMode, Remarks, AccessionNum,
                               Method, DateFinished, InstrumentID)
SELECT printf('B-%07d', i), '2026-12-02 09:20:00', '2026-12-02 09:10:00', '2026-12-02 11:00:00', 1, '',
       printf('S-%07d', i), 'Enzymatic', '2026-12-02 10:45:00', NULL FROM k;
WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 2 FROM k WHERE i + 2 <= %1)
INSERT INTO tbLabResultSignatory (RequestNum, MedTechID, VerifyID, Pathologist, SignedDate)
SELECT printf('B-%07d', i), 'E1001', NULL, '', '2026-12-02 11:00:00' FROM k;
)sql").arg(n);
}

struct Database {
    QTemporaryDir dir;
    QString folder;
    int requests = 0;
    explicit Database(int n) : requests(n)
    {
        folder = dir.filePath(QStringLiteral("db"));
        qm::data::BuildDatabaseFolder(folder, QStringLiteral(QM_SOURCE_DIR "/database"), true, {requestsFixture(n)});
    }
};

Database& database(int n)
{
    static std::map<int, std::unique_ptr<Database>> all;
    auto& db = all[n];
    if (!db) {
        const auto start = std::chrono::steady_clock::now();
        db = std::make_unique<Database>(n);
        std::fprintf(stderr, "built %d requests in %.1f s\n", n,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return *db;
}

// The settings of the component point at the database of that size.
void useDatabase(const Database& db)
{
    qm::settings::SaveSetting(QStringLiteral("Halvek Current User"), QStringLiteral("Connection"),
                              QStringLiteral("Server"), db.folder);
}

// Seconds per iteration of the last run of each benchmark and size, for the ratios at the end.
std::map<std::string, double>& timePerCall()
{
    static std::map<std::string, double> times;
    return times;
}

// Times the benchmark's loop as a whole: `body(k)` is one iteration.
template <typename Body>
void timedLoop(benchmark::State& state, const char* name, Body body)
{
    std::int64_t k = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body(k++);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state.iterations() > 0)
        timePerCall()[std::string(name) + "/" + std::to_string(state.range(0))] = seconds / double(state.iterations());
}

// A request spread over the whole table, a different one each time.
QString requestNumber(const Database& db, std::int64_t k)
{
    const std::int64_t i = (k * 7919) % db.requests + 1;
    return QStringLiteral("B-%1").arg(i, 7, 10, QLatin1Char('0'));
}

void BM_ShowResultEntry(benchmark::State& state)
{
    Database& db = database(static_cast<int>(state.range(0)));
    useDatabase(db);
    AtOnce seam;
    qm::forms::Interaction* previous = qm::forms::setInteraction(&seam);
    {
        clsResultEntry entry;
        entry.setEmployeeCode(QStringLiteral("E1002"));
        entry.setCanVerify(true);
        timedLoop(state, "entry", [&](std::int64_t k) { entry.Show_ResultEntry(requestNumber(db, k), 0); });
        if (modMain::ctx().strPatientName.isEmpty())
            state.SkipWithError("the request was not loaded");
    }
    qm::forms::setInteraction(previous);
}

void BM_SameStatementsDirectly(benchmark::State& state)
{
    Database& db = database(static_cast<int>(state.range(0)));
    qm::data::Connection cn;
    cn.Open(QStringLiteral("Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=") + db.folder);
    timedLoop(state, "direct", [&](std::int64_t k) {
        const QString request = requestNumber(db, k);
        auto hospital = cn.Execute(QStringLiteral("select * from Patient_Data..tbHospitalInfo"));
        auto patient = cn.CallProcedure(QStringLiteral("LABORATORY..Lab_Get_PatientInformation"), {request});
        const qm::rt::Variant code = patient->Fields(QStringLiteral("code"));
        auto reagent = cn.Execute(QStringLiteral("SELECT * FROM BUILD_FILE..tbcoLabExamReagent WHERE LabExamID = ?"), {code});
        auto signedBy = cn.CallProcedure(QStringLiteral("LABORATORY..Lab_GetSelectedMedtech"), {request});
        auto header = cn.CallProcedure(QStringLiteral("LABORATORY..Lab_FormMaker_GetResult"), {request});
        benchmark::DoNotOptimize(hospital->RecordCount() + reagent->RecordCount() + signedBy->RecordCount()
                                 + header->RecordCount());
    });
}

BENCHMARK(BM_ShowResultEntry)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SameStatementsDirectly)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void printRatio(const char* what, double a, double b)
{
    if (a > 0 && b > 0)
        std::printf("%s: %.2f\n", what, a / b);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("QUENMOOR_CONFIG_DIR", config.path().toUtf8());
    QApplication app(argc, argv);
    qm::com::RegisterClass(QStringLiteral("frmWithNormalValues"), [] { return std::make_unique<frmBenchWindow>(); });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const auto t = [](const char* name, int n) { return timePerCall()[std::string(name) + "/" + std::to_string(n)]; };
    printRatio("Show_ResultEntry / same statements directly, 100,000 requests", t("entry", 100000), t("direct", 100000));
    printRatio("Show_ResultEntry, 1,000,000 / 10,000 requests", t("entry", 1000000), t("entry", 10000));
    printRatio("same statements directly, 1,000,000 / 10,000 requests", t("direct", 1000000), t("direct", 10000));
    benchmark::Shutdown();
    return 0;
}

#include "bench_entry.moc"
