#pragma once
// The laboratory's urinalysis reference ranges: male and female, for five microscopic elements per
// high-power field and per microlitre, twenty free texts read when the dialog opens and written
// back, exactly as typed, by Update. One object for the component (SharedUrinalysisRefRange);
// each showing reads the stored ranges afresh, so edits left by Exit are gone.
#include "platform/forms/Form.h"

#include <memory>

namespace Ui { class frmUrinalysisRefRange; }

class frmUrinalysisRefRange : public qm::forms::Form {
    Q_OBJECT

public:
    static constexpr int kRanges = 20;

    frmUrinalysisRefRange();
    ~frmUrinalysisRefRange() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void cmdUpdate_Click();

    std::unique_ptr<Ui::frmUrinalysisRefRange> m_ui;
};

frmUrinalysisRefRange& SharedUrinalysisRefRange();
