#pragma once
// The surgical pathology and cytology windows: one stored report a request (Lab_GetResultFromTable
// with 'H'), the pages of TabMain turned by Tab and F8 in their long boxes, the edit-mode buttons,
// and a save that writes the logbook row, the report and the verification in one transaction.
#include "forms/pathology/PathologyForm.h"

#include "platform/data/Recordset.h"

#include <memory>

class PathologyReportForm : public PathologyForm {
    Q_OBJECT

public:
    using PathologyForm::PathologyForm;

    static constexpr int kPairs = modMain::edReported | modMain::edSubmitted | modMain::edLogbook;

protected:
    // The start-up both windows run; `pages` is TabMain's count.
    void Start_Report();
    // Tab or F8 in `box` turns to the next page; on the last page it stays there.
    void Wire_PageTurn(const QString& box);
    // A page change puts the focus into the page's first box.
    void Wire_PageFocus(const QStringList& firstBoxes);
    // The stored report into the boxes both windows have (`numberColumn` into txtHistopathNum);
    // null when the request has none (the reported pickers then take the server's moment).
    std::shared_ptr<qm::data::Recordset> Load_Report(const char* numberColumn);
    // The save of the report: the verification, the logbook row with the reader's code as its
    // seventh value, then `procedure` with the save mode and `values`.
    bool Save_Report(const QString& procedure, const std::function<qm::rt::VariantList(const modMain::EntryDates&)>& values);

    QString Text(const char* box);
    static QString VerifyText(bool Verify) { return Verify ? QStringLiteral("True") : QStringLiteral("False"); }
};
