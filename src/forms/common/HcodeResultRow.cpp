/*
 * Reads a request's saved result row into plain texts and moments, so that windows work without
 * the recordset. Get_HcodeResultRow takes the first record and closes the recordset whether or not
 * there is one; ReportedAt later rebuilds the report moment from two of the result texts.
 */
#include "forms/common/HcodeResultRow.h"

#include "entry/modMain.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/runtime/Runtime.h"

using namespace qm;

std::optional<HcodeResultRow> Get_HcodeResultRow(const QString& RequestNum)
{
    auto rs = modMain::cnLab().CallProcedure(QStringLiteral("LABORATORY..Lab_GetResultHcodes"), {RequestNum});
    if (rs->EOF_()) {
        rs->Close();
        return std::nullopt;
    }
    // Column n is stored at index n - 1; position 0 is not taken as a result.
    HcodeResultRow row;
    // Positions 1 to 31 are the result columns, whatever their names' case.
    for (int n = 1; n <= HcodeResultRow::kResults; ++n)
        row.m_results[size_t(n - 1)] = rt::TextOf(rs->Fields(n));
    // A moment that cannot be read as one (empty or stray text) reads as no moment.
    const auto date = [&](const char* name) {
        const rt::Variant v = rs->Fields(QLatin1String(name));
        return rt::IsDate(v) ? rt::CDate(v) : rt::Date();
    };
    row.AccessionNum = rt::TextOf(rs->Fields(QStringLiteral("AccessionNum")));
    row.ResultDate = date("ResultDate");
    row.samplesubmitted = date("samplesubmitted");
    // An unreadable value leaves lratime at its initial state.
    if (const rt::Variant lra = rs->Fields(QStringLiteral("lratime")); rt::IsDate(lra))
        row.lratime = rt::CDate(lra);
    row.DateFinished = date("DateFinished");
    rs->Close();
    return row;
}

rt::Date HcodeResultRow::ReportedAt() const
{
    const QString date = Result(kReportDateColumn).trimmed();
    const rt::Variant text(date + QLatin1Char(' ') + Result(kReportTimeColumn).trimmed());
    // The date is checked by itself because a time alone, such as 03:05 PM, also passes IsDate and
    // would give a moment without a real day.
    if (date.isEmpty() || !rt::IsDate(text))
        return ResultDate;
    return rt::CDate(text);
}
