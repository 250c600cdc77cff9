#pragma once
// The result window of qualitative and serology results read against a cut-off or a threshold,
// of short results with a unit and a remark, and of the Widal titres. One grid-entry grid takes
// one of four layouts from the exam's format codes:
//   cut-off     FormType "5", or "P" with ValueType "5"   code, exam, result, rate note, cut-off
//   threshold   FormType "I", or "P" with ValueType "I"   ... and the threshold looked up per key
//   short form  FormType "D", or "P" with ValueType "D"   code, exam, result, unit, remarks
//   Widal       FormType "W"                              six antigens by five dilutions
// Each grid row is saved under its own request (a hidden column) except on a panel; the Widal
// titres are one generic result row. F2 to F7 write the common codes into the current cell.
#include "forms/common/ResultForm.h"

#include <memory>

namespace Ui { class frmWithCutOff; }
namespace qm::family { class Sorbel; }

class frmWithCutOff : public ResultForm {
    Q_OBJECT

public:
    enum class Layout { None, CutOff, Threshold, ShortForm, Widal };

    frmWithCutOff();
    ~frmWithCutOff() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE bool Save_Widal();
    Q_INVOKABLE void Print_Result() override;

    static Layout LayoutFor(const QString& FormType, const QString& ValueType);
    Layout CurrentLayout() const { return m_layout; }

protected:
    void SetupUi() override;
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    bool Save_Step() override { return m_layout == Layout::Widal ? Save_Widal() : Save_Entries(); }

private:
    qm::family::Sorbel& grid() const;
    void Format_CutOffGrid();
    void Get_ThresholdValue(int Row);
    void grdEntry_KeyDown(int& KeyCode, int Shift);
    int FirstEntryCol() const { return m_layout == Layout::Widal ? 1 : 2; }
    int LastEntryCol() const;

    void Load_CutOffResults();
    void Load_ShortFormResults();
    void Load_WidalResult();
    void Fill_ExamItems(bool withDefaults);

    std::unique_ptr<Ui::frmWithCutOff> m_ui;
    Layout m_layout = Layout::None;
};
