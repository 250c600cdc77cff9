// Filling frmWithNormalValues for a new request of an exam of twenty tests whose normal values
// depend on the age group and on the reagent (the lists filled, a group and a kit chosen for each
// row, every row's values read for them), beside the same procedure calls run directly on the
// connection, in interleaved rounds; the ratio of the medians and its spread are printed at the end.
#include "BenchRounds.h"
#include "entry/modMain.h"
#include "forms/numeric/frmWithNormalValues.h"
#include "controls/grdEntry.h"
#include "platform/data/Connection.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/runtime/Runtime.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kTests = 20;
const QString kRequest = QStringLiteral("LAB-0920");
const QString kExam = QStringLiteral("BX020");

QString testCode(int i) { return QStringLiteral("BX%1").arg(i, 2, 10, QLatin1Char('0')); }

// The exam, its tests (form type BX: the first age group, the first kit), three age groups and
// two kits with values for every test, and a new request of a man for it.
QString fixture()
{
    QString sql = QStringLiteral(
        "INSERT INTO BUILD_FILE..tbcoLabExam (code, ExamName, FormType, ValueType, SectionID, SpecimenID, Method, "
        "WithReagent, SupExamID) VALUES ('BX020', 'Chemistry Panel 20', 'P', '1', 'A', 'S02', 'Mixed', 1, NULL);\n"
        "INSERT INTO BUILD_FILE..tbCoLabAgeGroup (LabExamID, AgeCode, Age) VALUES "
        "('BX020', 1, 'Newborn'), ('BX020', 2, 'Child'), ('BX020', 3, 'Adult');\n"
        "INSERT INTO BUILD_FILE..tbCoLabReagentNValue (LabExamID, ReagentCode, NormalValue, MinValue, MaxValue, Unit, "
        "CNormalValue, CMinValue, CMaxValue, CUnit, Factor, FormType) VALUES "
        "('BX020', 'RG001', '1 - 2', '1', '2', 'mmol/L', '10 - 20', '10', '20', 'mg/dL', '0.1', 'BX'), "
        "('BX020', 'RG002', '1 - 3', '1', '3', 'mmol/L', '10 - 30', '10', '30', 'mg/dL', '0.1', 'BX');\n"
        "INSERT INTO BUILD_FILE..tbcoLabFormTypeCode (FormType, HasAge, AgeCode, HasReagent, ReagentID) VALUES "
        "('BX', 1, 0, 1, 0);\n"
        "INSERT INTO tbLabRequest (RequestNum, IDNum, HospNum, ExamCode, RequestDate, DoctorID, Rush, RefNum, ORNum, "
        "Transplant, Dialysis, SpecimenID, PathologistID, ReaderID, PhysicianID, ResidentID, DateFinished) VALUES "
        "('LAB-0920', 'V260002', 'H000102', 'BX020', '2026-12-27 08:00:00', 'D001', 'N', 'CHG-26-7920', '', "
        "'N', 'N', NULL, 'D002', NULL, NULL, NULL, NULL);\n");
    for (int i = 1; i <= kTests; ++i) {
        const QString t = testCode(i);
        sql += QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExamTest (LabExamID, LineNo, TestCode, TestName, NormalValue, "
                              "MinValue, MaxValue, Unit, CNormalValue, CMinValue, CMaxValue, CUnit, Factor, FormType) VALUES "
                              "('BX020', %1, '%2', 'Test %1', '0 - 5', '0', '5', 'mmol/L', '0 - 50', '0', '50', 'mg/dL', "
                              "'0.1', 'BX');\n"
                              "INSERT INTO BUILD_FILE..tbcoLabNValueFormat (ExamCode, IsAge, IsReagent) VALUES ('%2', 1, 1);\n")
                   .arg(i)
                   .arg(t);
        for (int g = 1; g <= 3; ++g)
            sql += QStringLiteral("INSERT INTO BUILD_FILE..tbcoLabAgeNValue (ExamCode, GroupNo, RangeValue, MinValue, MaxValue, "
                                  "Unit, CRangeValue, CMinValue, CMaxValue, ConversionUnit, ConversionFactor) VALUES "
                                  "('%1', %2, '%2 - %3', '%2', '%3', 'mmol/L', '%4 - %5', '%4', '%5', 'mg/dL', '0.1');\n")
                       .arg(t)
                       .arg(g)
                       .arg(g + i)
                       .arg(g * 10)
                       .arg((g + i) * 10);
        for (const char* kit : {"RG001", "RG002"})
            sql += QStringLiteral("INSERT INTO BUILD_FILE..tbcoLabReagentSexNValue (ExamCode, ReagentCode, MaleMinValue, "
                                  "MaleMaxValue, FemaleMinValue, FemaleMaxValue, SIUnit) VALUES "
                                  "('%1', '%2', '1.%3', '4.%3', '1.%3', '3.%3', 'mmol/L');\n")
                       .arg(t, QLatin1String(kit))
                       .arg(i);
    }
    return sql;
}

struct Database {
    QTemporaryDir dir;
    QString folder;
    std::shared_ptr<qm::data::Connection> cn = std::make_shared<qm::data::Connection>();
    Database()
    {
        folder = dir.filePath(QStringLiteral("db"));
        qm::data::BuildDatabaseFolder(folder, QStringLiteral(QM_SOURCE_DIR "/database"), true, {fixture()});
        cn->Open(QStringLiteral("Provider=SQLOLEDB.8;Initial Catalog=LABORATORY;Data Source=") + folder);
        modMain::SetConnection(cn);
        RequestContext& c = modMain::ctx();
        c.strRequestNum = kRequest;
        c.strEmployeeCode = QStringLiteral("E1002");
        modMain::Get_PatientInformation(kRequest);
        modMain::Get_ExamReagent(c.strExamCode);
    }
};

Database& database()
{
    static Database db;
    return db;
}

// Every field of every row read, as the window reads what it shows.
int readAll(const std::shared_ptr<qm::data::Recordset>& rs)
{
    int n = 0;
    for (; !rs->EOF_(); rs->MoveNext())
        for (int f = 0; f < rs->FieldCount(); ++f)
            n += qm::rt::TextOf(rs->Fields(f)).size();
    return n;
}

// Each round: the window's fill (after an untimed reset of its grid) and the same calls directly.
void BM_Fill(benchmark::State& state)
{
    database();
    frmWithNormalValues w;
    w.setTop(0);
    auto& g = w.Control<qm::controls::grdEntry>(QStringLiteral("grdEntry"));
    // The grid as the window lays it out before a fill: the header and one empty row.
    const auto reset = [&] {
        g.setCols(frmWithNormalValues::kLayoutCols);
        g.setRows(2);
        for (int c = 0; c < frmWithNormalValues::kLayoutCols; ++c)
            g.setTextMatrix(1, c, QString());
    };
    qm::data::Connection& cn = *database().cn;
    const RequestContext& ctx = modMain::ctx();
    QStringList tests;
    for (int i = 1; i <= kTests; ++i)
        tests << testCode(i);
    const auto call = [&](const char* name, const qm::rt::VariantList& params) {
        return readAll(cn.CallProcedure(QLatin1String(name), params));
    };
    // Each row's form type, as the window reads it from the row's last cell.
    const auto reagentPass = [&](const QStringList& codes, const QString& formType) {
        for (const QString& t : codes)
            call("fn_LabIsReagentNValueFormat", {t});
        call("Lab_BF_SearchReagentNValues", {kExam});
        for (int i = 0; i < codes.size(); ++i)
            call("Lab_GetReagentCode", {formType});
        for (const QString& t : codes)
            call("Lab_BF_GetReagentNValues", {t, QStringLiteral("RG001")});
    };
    int sink = 0;
    const auto direct = [&] {
        reagentPass({QString()}, QString()); // the empty row the window starts from
        sink += call("LABORATORY..Lab_FormMaker_GetResult", {kRequest});
        sink += call("LABORATORY..Lab_FormMaker_GetResult_ReagentValues", {kRequest});
        sink += call("Lab_FormMaker_FillReagentValues", {kRequest, QString::number(ctx.intEntryMode)});
        for (const QString& t : tests)
            call("fn_LabIsAgeNValueFormat", {t});
        call("Lab_BF_GetAgeNValues", {kExam, QString()});
        for (int i = 0; i < kTests; ++i)
            call("Lab_GetAgeCode", {QStringLiteral("BX")});
        for (const QString& t : tests)
            sink += call("Lab_BF_GetAgeNValues", {t, QStringLiteral("1")});
        reagentPass(tests, QStringLiteral("BX"));
        call("Lab_CheckReagents", {ctx.strRefNum, QStringLiteral("L") + kRequest});
    };
    bench::Rounds& rounds = bench::allRounds()["fill"];
    for (auto _ : state) {
        reset();
        // Both as a window's load runs them: in one read of the database.
        state.SetIterationTime(rounds.run({{"window", [&] { const modMain::LoadReads reads; w.Fill_Results(); }},
                                           {"same calls directly", [&] { const modMain::LoadReads reads; direct(); }}}));
    }
    benchmark::DoNotOptimize(sink);
    if (g.Rows() != kTests + 1 || g.TextMatrix(kTests, frmWithNormalValues::colSNValue).isEmpty())
        state.SkipWithError("the window did not fill its twenty rows");
}
BENCHMARK(BM_Fill)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc, argv, [] {
        const auto it = bench::allRounds().find("fill");
        if (it != bench::allRounds().end() && it->second.count() > 0)
            it->second.print("one fill of a twenty-test exam with age and reagent values", "window",
                             {"same calls directly"});
        modMain::SetConnection(nullptr);
    });
}
