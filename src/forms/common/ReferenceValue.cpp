/*
 * Reads one reference value through a stored procedure on the laboratory connection; empty text
 * and no value stay distinct, so a caller can tell a Null from a missing row.
 */
#include "forms/common/ReferenceValue.h"

#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

std::optional<QString> Load_ReferenceValue(const QString& procedure, int number)
{
    auto rs = modMain::cnLab().CallProcedure(procedure, {QStringLiteral("1"), QString::number(number), QString()});
    std::optional<QString> value;
    if (!rs->EOF_())
        value = rt::TextOf(rs->Fields(QStringLiteral("ResultValue")));
    rs->Close();
    return value;
}
