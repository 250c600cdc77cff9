#pragma once
// The base of the windows whose result is one generic saved row (HcodeResultRow). A window
// declares its save statement once: the procedure and its values in order, each value either a
// moment or the request of the save, or a field (a control or a control-array element) with the
// result column it is read back from. Load_Row reads every field back from that column and the
// save sends every field where it stands, so the two can never disagree:
//
//   const GenericRow kRow{.procedure = QStringLiteral("Laboratory..Lab_Save_Example"),
//                         .values = row::Values({row::Request, row::Submitted, row::Finished,
//                                                row::Field("txtAccNum"), row::Elements("txtResult", 0, 5, 1),
//                                                row::Field("rtfComments", 20), row::ReportMoment}),
//                         .kept = modMain::edSubmitted | modMain::edFinished};
//
// A field with column 0 is saved only (the sample number, shown by the header; a method the
// window shows from the request). A field whose value does not travel as its text names its
// RowConversion. The window's frame settings (its ResultTemplate), what it does before and
// after the row, and its report stay in its own file.
#include "forms/common/HcodeResultRow.h"
#include "forms/common/ResultForm.h"
#include "forms/common/SavingSteps.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// How a field travels where its control's text is not its value.
struct RowConversion {
    std::function<qm::rt::Variant(qm::forms::Form& frm, const QString& control)> save{};
    // The saved text back into the control.
    std::function<void(qm::forms::Form& frm, const QString& control, const QString& saved)> load{};
};

// One value of the save statement.
struct RowValue {
    enum class Source { Field, Request, Submitted, Logbook, Finished, ReportDate, ReportTime };
    Source source = Source::Field;
    QString control{}; // the control, or the control array
    int index = -1;  // the element; -1 for a control of its own
    int column = 0;  // the result column it is read back from; 0: saved only
    const RowConversion* conversion = nullptr;
};
using RowValues = std::vector<RowValue>;

namespace row {
// The request number and the entry-date texts of the save.
inline const RowValues Request{{.source = RowValue::Source::Request}};
inline const RowValues Submitted{{.source = RowValue::Source::Submitted}};
inline const RowValues Logbook{{.source = RowValue::Source::Logbook}};
inline const RowValues Finished{{.source = RowValue::Source::Finished}};
// The report date and time as two texts (modMain::Format_ReportMoment).
inline const RowValues ReportMoment{{.source = RowValue::Source::ReportDate}, {.source = RowValue::Source::ReportTime}};

// The values every window's statement opens with: the request, the submitted moment, the
// window's second moment (Logbook or Finished) and the sample number.
RowValues Opening(const RowValues& second);
RowValues Field(const char* control, int column = 0, const RowConversion* conversion = nullptr);
RowValues Element(const char* array, int index, int column = 0);
// `count` elements from `first` on, read back from `firstColumn` on (0: saved only).
RowValues Elements(const char* array, int first, int count, int firstColumn);
// `count` elements from `first` on, element k read back from column(k).
RowValues Elements(const char* array, int first, int count, int (*column)(int));
} // namespace row

// Everything of a window's row: its statement and how the row is shown and saved.
struct GenericRow {
    QString procedure{};
    RowValues values{}; // row::Values({...}): the statement's values in its order, without the SaveMode
    modMain::SaveModeArgument mode = modMain::SaveModeArgument::First;
    int kept = modMain::edSubmitted | modMain::edLogbook | modMain::edFinished; // Keep_ResultHeader's pairs
    int logbookMoment = modMain::edFinished; // the logbook row's second moment (edFinished or edLogbook)
    bool savedHeaderFirst = false;           // Fill_ResultHeader before the row is read
    int headerPair = modMain::edLogbook;     // Show_HcodeHeader's second pair; 0: the window shows the header
    bool disableWithoutRow = true;           // Verify and Print off while nothing is saved
    bool pickersNowWithoutRow = false;       // the pickers of the template's pairs from its clock
    bool requestMethodAndFinished = false;   // Show_RequestMethodAndFinished after a saved row
};

namespace row {
RowValues Values(std::initializer_list<RowValues> parts);
}

class GenericRowForm : public ResultForm {
    Q_OBJECT

public:
    GenericRowForm(const QString& name, const ResultTemplate& t, const GenericRow& row);

    const GenericRow& Row() const { return m_row; }

    // The saved row into the window, as the row's declaration says, and the window's own steps.
    Q_INVOKABLE void Fill_Results();

protected:
    // The window's own steps of Fill_Results: before the row is read, when nothing was saved,
    // after a saved row was shown.
    virtual void Show_BeforeRow() {}
    virtual void Show_WithoutRow() {}
    virtual void Show_SavedRow(const HcodeResultRow& row) { (void)row; }

    // The request's saved row with every field read back into its control, in the statement's
    // order; none when nothing was saved (the controls then stay as they are).
    std::optional<HcodeResultRow> Load_Row();
    // The statement's values in its order, without the SaveMode.
    qm::rt::VariantList Row_Values(const modMain::EntryDates& d);
    // The whole save: the kept header, the request's steps around the statement and the
    // window's own steps.
    bool Save_Row(const modMain::SaveOptions& options, const modMain::StatementSteps& steps = {});
    // The finished pair from the saved header's moment, the clock's where none was saved.
    void Show_SavedFinished();

private:
    GenericRow m_row;
};
