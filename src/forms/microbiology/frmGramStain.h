#pragma once
// The gram stain window, and for the exam "242" the KOH window: the specimen source, the result
// (typed, or built from the canned findings of the function keys and from interpretations picked
// with F9), the remarks and the send-outs tick. Nine more texts of a saved result are kept in
// boxes that never show, so a save writes them back as they were.
//
// The send-out mark of the request is read also when no result was saved yet: a save writes the
// tick back, and must not turn a "Y" set elsewhere into "N".
#include "forms/common/ReagentList.h"
#include "forms/common/ResultForm.h"

#include <memory>

namespace Ui { class frmGramStain; }

class frmGramStain : public ResultForm {
    Q_OBJECT

public:
    static constexpr int kBoxes = 12;

    frmGramStain();
    ~frmGramStain() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void txtResult_KeyDown(int Index, int& KeyCode, int Shift);
    void Search_Interpretation(int Index);
    void Show_SendOuts();

    std::unique_ptr<Ui::frmGramStain> m_ui;
    ReagentList m_reagents{*this};
    QString mSearchText;
    QString mEdited;
};
