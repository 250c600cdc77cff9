#pragma once
// The result window of the numeric exams: one grid row per test of the request, with its result
// and normal values in two unit sets side by side ("SI" and "CONVERSION"), the factor between
// them (second = first / factor) and the row's format code.
//
// Loading: the request's saved rows, or new rows from the exam's test set-up. Typing a result
// converts it into the second unit set at each keystroke. F3 opens the normal value and unit of
// the first set for editing, F4 takes another reagent's normal values, F5 marks a row for the
// report, F10 opens the computation dialog for the exams that have one.
//
// Saving builds one statement per test row and runs them, with the logbook row and the
// verification of each row's request, in one transaction; then the signatories dialog and the
// report. A failed save keeps the window open with everything typed.
#include "forms/common/ResultForm.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Variant.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qm::data { class Recordset; }
namespace Ui { class frmWithNormalValues; }

class frmWithNormalValues : public ResultForm {
    Q_OBJECT

public:
    // Grid columns.
    enum Column : int {
        colRequestNum = 0,
        colExamCode = 1,
        colExamName = 2,
        colSResult = 3,
        colSNValue = 4,
        colSUnit = 5,
        colSMin = 6,
        colSMax = 7,
        colCResult = 8,
        colCNValue = 9,
        colCUnit = 10,
        colCMin = 11,
        colCMax = 12,
        colFactor = 13,
        colFormType = 14,
        kLayoutCols = 15, // the print mark is added after them by Fill_Results
    };

    frmWithNormalValues();
    ~frmWithNormalValues() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    // The report file for a paper size ("H", "W", "N") and the exam's section.
    static QString ReportFileFor(const QString& PaperSize, const QString& SectionID);
    // The rows marked for printing, the last marked first: each name as the grid shows it and "|".
    QString Row_Selection();

    // The values of one row's statement, in the procedure's order, as the last save built them.
    const std::vector<qm::rt::VariantList>& Statements() const { return m_statements; }

protected:
    void SetupUi() override;
    void Form_Load() override;
    void Form_Activate() override;

    bool Save_Step() override;
    void Signatories_Settings(Signatories& dialog, bool Verify) override;

private:
    // One grid row as the statements read it: columns 0, 1 and 3 to 14.
    struct RowRecord {
        std::array<QString, kLayoutCols> cells;
    };

    void Format_ResultGrid();
    // A grid cell and the record's field it is filled from.
    struct GridCell {
        int column;
        const char* field;
    };
    // Every record of `rs` into a row of its own from the grid's last row on: its cells, the exam's
    // name (field `examField`) indented, and what `more` adds to the row. The grid is left one row
    // longer than the rows filled.
    void Fill_GridRows(const std::shared_ptr<qm::data::Recordset>& rs, std::initializer_list<GridCell> cells,
                       const char* examField, const std::function<void(int Row)>& more = {});
    void Load_ResultRows();
    void Build_ResultStatements(int Rows);

    // Normal values by age group and by reagent and sex. Choosing a list position reloads every
    // row through the list's click handler.
    void Setup_AgeList();
    void Load_AgeNormalValues(const QString& ExamCode, int Row);
    void Select_AgeGroup(const QString& ExamCode, int Row);
    void Load_ReagentList() { Fill_ReagentList(false); }
    void Load_NewReagentList();
    void Fill_ReagentList(bool NewRows);
    void Load_ReagentNormalValues(const QString& ExamCode, int Row);
    void cboAge_Click();
    void cboMethod_Click();
    QString Chosen_ReagentCode() const;

    // The instrument road.
    void chkInstrument_Click();
    void Load_MachineResults();
    void Load_InstrumentValues();

    void grdEntry_KeyDown(int& KeyCode, int& Shift);
    void grdEntry_Change();
    void grdEntry_RowColChange();
    void grdEntry_GotFocus();
    void TxtMethod_KeyDown(int& KeyCode, int Shift);
    void txtAccNum_KeyDown(int& KeyCode, int Shift);

    void Lookup_Reagent(const QString& Key1, const QString& ExamCode, const QString& RequestNum);
    void Toggle_PrintMark(int Row);
    void Show_Computation(int Row);
    void Convert_Row(int Row, int Col);
    void Colour_Editor();
    bool ColumnOpen(int Col) const;

    std::unique_ptr<Ui::frmWithNormalValues> ui;
    std::vector<RowRecord> m_rows;
    std::vector<qm::rt::VariantList> m_statements;
    QString m_submitted; // the entry-date texts of the last statements built
    QString m_logbook;
    bool m_normalValuesOpen = false; // F3: columns 4 and 5 take text until the window closes
    // The reagent code of each cboMethod item, whole: the item text only shows the name.
    std::vector<QString> m_reagentCodes;
    // The list position the list's click last read every row's normal values for (-1: none
    // since the rows or the list changed); a load that would read them all again skips it.
    int m_ageRowsReadFor = -1;
    int m_reagentRowsReadFor = -1;
    // The last instrument picked; kept when "Manual" is checked again, never saved.
    QString strPickedInstrumentID;
    QString strPickedInstrumentName;
    QString strPickedReagentCode;
};
