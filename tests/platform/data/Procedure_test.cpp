// Stored procedures called by name with bound values, as the windows call them.
#include "DataFixture.h"

#include "platform/runtime/RuntimeError.h"

using namespace qm;
using namespace qm::data;
using namespace qm::data::test;

namespace {

class ProcedureTest : public DataTest {};

TEST_F(ProcedureTest, PatientInformationReturnsTheRequestHeaderInOrder)
{
    auto rs = cn->CallProcedure(QStringLiteral("LABORATORY..Lab_Get_PatientInformation"), {QStringLiteral("LAB-0001")});
    ASSERT_EQ(rs->RecordCount(), 1);
    const QStringList expected = QStringLiteral(
        "HospNum IDNum PatientName Sex Age CivilStatus RoomID Class Ward requestdate Doctor Rush RefNum "
        "Transplant Dialysis ORNum ExamName LabSection SectionID code FormType ValueType Pathologist "
        "SpecimenID Specimen Reader ReaderID Physician PhysicianID SupExamID SupExam ResidentId Resident "
        "WithReagent PatientType Method BloodType DateFinished").split(QLatin1Char(' '));
    EXPECT_EQ(rs->FieldNames(), expected);
    EXPECT_EQ(rs->Fields(QStringLiteral("patientname")).asString(), QStringLiteral("Smith, Anna Lee"));
    EXPECT_EQ(rs->Fields(QStringLiteral("FormType")).asString(), QStringLiteral("P"));
    EXPECT_EQ(rs->Fields(QStringLiteral("requestdate")), rt::Variant(rt::Date::fromParts(2026, 12, 26, 9, 0, 0)));
    EXPECT_EQ(rs->Fields(QStringLiteral("WithReagent")), rt::Variant(true));
    EXPECT_EQ(rs->Fields(QStringLiteral("DateFinished")), rt::Variant(rt::Date::fromParts(2026, 12, 26, 11, 30, 0)));
    EXPECT_EQ(rs->Fields(QStringLiteral("LabSection")).asString(), QStringLiteral("Clinical Chemistry"));
}

} // namespace
