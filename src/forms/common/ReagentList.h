#pragma once
// The reagent pick list and item grid of the windows whose exam consumes a reagent, and the
// posting of that consumption to the inventory stock card once per request. It works on the
// window's cboReagent (a drop-down combo), its caption lblLabels(19, or the index given) and grdReagent,
// found by name. The letter "L" and the request number is the key the consumption is recorded
// under: it tells the loading which reagent was used and a re-save that the posting is done.
//
//   ReagentList reagents{*this};          // a member of the window
//   Form_Load:      reagents.Setup_Reagent();
//   Fill_Results:   reagents.Show_Recorded();
//   cboReagent's Click (where the user may pick): reagents.Get_ReagentCode();
//   Save_Entries, inside Run_Save after the window's statement: reagents.Save_Reagent_Usage();
//
// A window that shows no reagent but whose exam consumes a configured one (ExamReagentSetting)
// posts it at save with the free Save_ExamReagent_Usage(), inside Run_Save, no list needed.
// An empty quantity or amount cell is posted as 1; a reagent name missing from the reagent
// master gives an empty code and an empty grid.
#include <QString>

namespace qm::forms { class Form; }

// Whether the request's consumption was posted before (Lab_CheckReagents finds a row).
bool ReagentUsage_Posted();

// Inside the save's transaction: one stock-card line for the exam's configured reagent
// (ReagentID, ReagentQty, amount 0, no reagent reference), unless the request was posted before.
void Save_ExamReagent_Usage();

class ReagentList {
public:
    // captionIndex: the lblLabels index of the combo's caption on the window.
    explicit ReagentList(qm::forms::Form& window, int captionIndex = 19)
        : m_window(window), m_captionIndex(captionIndex)
    {
    }

    // Fills the pick list on load: the reagent recorded for the request, or the exam's reagents.
    void Setup_Reagent();
    // On loading a saved request: the recorded reagent shown, the list disabled, its items
    // loaded; the list's text emptied when none was recorded.
    void Show_Recorded();
    // The recorded reagent shown in the disabled list, without its items; the list's text emptied
    // when none was recorded. Whether one was.
    bool Show_RecordedReagent();
    // The chosen reagent's code, then its items.
    void Get_ReagentCode();
    void Load_ReagentItems();
    void Format_ReagentGrid();
    // Inside the save's transaction: one stock-card line per item row, unless posted before.
    void Save_Reagent_Usage();

    QString ReagentCode() const { return m_reagentCode; }

private:
    qm::forms::Form& m_window;
    int m_captionIndex;
    QString m_reagentCode;
    int m_rows = 1; // grid rows, the caption row included
};
