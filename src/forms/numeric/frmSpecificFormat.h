#pragma once
// The specific-format result window: two exam-entry grids on two tabs, the first in the
// request's entry mode and the second in entry mode 4, each laying its pre-formatted text out one
// test a line. The statements are built first, then the signatories dialog asks who signed,
// then the signatories and the statements are written in one transaction behind a progress bar.
#include "forms/common/ResultForm.h"
#include "platform/runtime/Variant.h"

#include <memory>
#include <vector>

namespace Ui { class frmSpecificFormat; }
namespace qm::family { class Quindle; }

class frmSpecificFormat : public ResultForm {
    Q_OBJECT

public:
    frmSpecificFormat();
    ~frmSpecificFormat() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE void Setup_Exam();

    // The number of data rows of both grids together, less one; fixed when the window loads.
    int LastStatement() const { return mLastStatement; }

protected:
    void SetupUi() override;
    void Form_Load() override;
    bool Save_Step() override { return Build_ResultStatements(); }
    bool Save_After_Signatories() override { return Save_ResultStatements(); }
    void Print_Step() override { Print_SpecificResult(); }

private:
    qm::family::Quindle& grid(int index) const;
    void Adjust_RowHeights();
    bool Build_ResultStatements();
    bool Save_ResultStatements();
    void Print_SpecificResult();

    std::unique_ptr<Ui::frmSpecificFormat> m_ui;
    int mLastStatement = -1;
    std::vector<qm::rt::VariantList> mStatements;
};
