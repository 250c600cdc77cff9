#pragma once
// The generic saved result of the special-exam windows: one row a request from
// LABORATORY..Lab_GetResultHcodes, with up to thirty-one free result texts (Result1 to Result31,
// a Null read as empty text) and the shared sample number and moments. Each window maps its own
// fields onto the result columns in its own order.
#include "platform/runtime/Date.h"

#include <QString>
#include <array>
#include <optional>

struct HcodeResultRow {
    static constexpr int kResults = 31;
    // Where the windows that send the report moment as two texts keep them.
    static constexpr int kReportDateColumn = 30, kReportTimeColumn = 31;

    // Result(1) to Result(31).
    const QString& Result(int n) const { return m_results.at(size_t(n - 1)); }

    // The report moment saved as its two texts (the short date and the "hh:mm:ss AM/PM" time);
    // ResultDate where they are empty or cannot be read as a moment.
    qm::rt::Date ReportedAt() const;

    // A moment saved as Null, empty or unreadable is Date() (lratime: none).
    QString AccessionNum;
    qm::rt::Date ResultDate;
    qm::rt::Date samplesubmitted;
    std::optional<qm::rt::Date> lratime;
    qm::rt::Date DateFinished;

private:
    friend std::optional<HcodeResultRow> Get_HcodeResultRow(const QString& RequestNum);
    std::array<QString, kResults> m_results;
};

// The request's row, or none when nothing was saved.
std::optional<HcodeResultRow> Get_HcodeResultRow(const QString& RequestNum);
