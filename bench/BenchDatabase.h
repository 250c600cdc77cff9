#pragma once
// Databases of many requests for the benchmarks that open and save: N requests over N/4 patients,
// three of every four for the numeric exams (CH001 to CH003), the fourth a blood count (HE001);
// every other request saved and signed. Built once per size and kept for the program's run.
#include "platform/data/DatabaseBuilder.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace bench {

inline QString requestsFixture(int n)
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
       CASE (i - 1) % 4 WHEN 0 THEN 'CH001' WHEN 1 THEN 'CH002' WHEN 2 THEN 'CH003' ELSE 'HE001' END,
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
    // The k-th request of one exam kind (0 to 2 the numeric exams, 3 the blood count), spread
    // over the whole table.
    QString request(std::int64_t k, int kind) const
    {
        const std::int64_t m = (k * 7919) % (requests / 4);
        return QStringLiteral("B-%1").arg(4 * m + kind + 1, 7, 10, QLatin1Char('0'));
    }
};

inline Database& database(int n)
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

// The component's settings point at the database.
inline void useDatabase(const Database& db)
{
    qm::settings::SaveSetting(QStringLiteral("Halvek Current User"), QStringLiteral("Connection"),
                              QStringLiteral("Server"), db.folder);
}

} // namespace bench
