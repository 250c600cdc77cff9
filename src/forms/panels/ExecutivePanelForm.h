#pragma once
// What the package window frmExecutive and the panel window frmPanel share: the test grid bound
// to the package's or panel's test list (then to the request's saved rows) with a text box laid
// over its result cells, the blood-count, urinalysis and stool boxes with their pick lists and
// focus colours, the load and the one-transaction save of all of them, and the report with the
// exam's name. Each window says which procedures, columns and boxes are its own.
//
// The grid's rows are deleted and written again only when a test list or saved rows are bound:
// a window without an exam to show (no package for the host's index, no panel named) saves no
// rows, and deletes none.
#include "forms/common/CellEditor.h"
#include "forms/common/ResultForm.h"

#include <memory>
#include <vector>

namespace qm::data {
class Recordset;
}
namespace qm::forms {
class ComboBox;
class FlexGrid;
class SSTab;
class TextBox;
} // namespace qm::forms

struct ExecutivePanelLayout {
    const char* testList;      // the test-list procedure, by exam ID
    const char* savedRows;     // the saved-rows procedure, by request number and exam ID
    std::vector<int> widths;   // the grid's column widths from column 0, twips
    std::vector<int> editable; // the columns typed into
    const char* rowsTable;     // the saved grid rows, deleted by request number before a save
    const char* rowProcedure;  // one call a grid row
    std::vector<int> sent;     // the grid columns it receives, after the request number
    const char* cbcProcedure;
    int cbcBoxes;              // txtResult(0) .. txtResult(cbcBoxes - 1)
    bool stool;                // the stool tab and its statement
    const char* reportFile;
    const char* reportTitle;
};

class ExecutivePanelForm : public ResultForm {
    Q_OBJECT

public:
    ExecutivePanelForm(const QString& name, const ExecutivePanelLayout& layout);
    ~ExecutivePanelForm() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    const ExecutivePanelLayout& Layout() const { return m_layout; }
    // Whether the grid holds a bound test list or saved rows.
    bool GridBound() const { return m_bound; }
    CellEditor& Editor() { return *m_editor; }

protected:
    // The exam whose saved rows and report the window shows.
    virtual QString ExamID() const = 0;
    // The exam whose test list is bound at start-up.
    virtual QString TestListExamID() const { return ExamID(); }
    // Whether the window has an exam to bind a test list for: without one the grid stays unbound,
    // and a save neither deletes nor writes the request's saved rows.
    bool HasExam() const { return !TestListExamID().isEmpty(); }

    // Call from the window's SetupUi after its Designer class made the controls.
    void Setup_Panel();
    // The start-up both windows run; `beforeTestList` runs just before the test list is bound.
    void Start_Panel(const std::function<void()>& beforeTestList = {});

    qm::forms::FlexGrid& Grid() const;
    qm::forms::TextBox& Entry() const;
    qm::forms::SSTab& Tabs() const;
    bool Editable(int col) const;
    // The floating editor's text into its cell, then the editor over the cell `rows` rows down
    // (up when negative); nothing beyond the first and the last row.
    void Move_EditorRows(int rows);

private:
    void Bind_Grid(const std::shared_ptr<qm::data::Recordset>& rows);
    void Format_Grid();
    void Fill_Combos();
    void Fill_Boxes(const char* procedure, const std::vector<std::pair<const char*, QWidget*>>& boxes);
    std::vector<std::pair<const char*, QWidget*>> CbcBoxes() const;
    std::vector<std::pair<const char*, QWidget*>> UrineBoxes() const;
    std::vector<std::pair<const char*, QWidget*>> StoolBoxes() const;
    qm::rt::VariantList BoxValues(const std::vector<std::pair<const char*, QWidget*>>& boxes) const;
    void Colour_Focus(QWidget& focused, const QString& array);

    ExecutivePanelLayout m_layout;
    std::unique_ptr<CellEditor> m_editor;
    bool m_bound = false;
};
