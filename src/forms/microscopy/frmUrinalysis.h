#pragma once
// The routine urine examination: physical and chemical findings, the microscopic findings per
// high-power field, six dipstick pads, five flow-cytometry counts per microlitre and remarks,
// nearly all picked from the urinalysis pick lists; nothing is computed or flagged. The save posts
// the exam's own reagent to the stock card once per request; the report follows the paper size
// chosen in the signatories dialog, also after its Cancel. A button opens the reference ranges.
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmUrinalysis; }

class frmUrinalysis : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kLists = 14, kBoxes = 3, kPads = 6, kCounts = 5;

    frmUrinalysis();
    ~frmUrinalysis() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    // The report file for a paper size of the signatories dialog ("W", "H", anything else).
    static QString ReportFile(const QString& PaperSize);

protected:
    void Show_SavedRow(const HcodeResultRow& row) override;
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_DefaultValues();
    void xCbo_KeyPress(int Index, int& KeyAscii);

    std::unique_ptr<Ui::frmUrinalysis> m_ui;
};
