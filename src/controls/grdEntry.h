#pragma once
// The editable grid: a flex grid with an editor laid over its current cell. When the current
// column is open for editing (EnableColumn), the text box txtEntry covers the cell with the cell's
// text selected, and beside it, at the cell's right end, either the "..." button cmdEntry
// (columnControl 0, the default) or the spin control UpDown (columnControl 1); columnControl 2 is
// the text box alone. The spin control starts with the range 0 to 100 and widens it to hold the
// cell's value and each step. The arrows move the editor between cells, Enter to the next open
// column (the first open column of the next row after the last one).
//
// The control never writes the edited text into the cell: the host reads Text on Change (or on a
// key) and writes TextMatrix itself.
//
// Events pass every parameter by reference and the control acts on what the handler leaves:
// KeyAscii 0 in KeyPress types nothing, a changed KeyAscii is what is typed (before the column's
// key filter); KeyCode 0 in KeyDown stops the move. GotFocus/LostFocus (ControlBase) run when the
// focus comes into the control from another control of the window, or leaves it.
//
// In a Designer file it is a promoted widget: class qm::controls::grdEntry, header
// "controls/grdEntry.h", with TabIndex, Rows, Cols, FixedRows, FixedCols, FormatString, Increment,
// BackColor_TextEntry and ForeColor as properties.
//
// ReadProperties/WriteProperties save the state in the window's property store with the keys
// and defaults below; the per-column settings are not saved, they are the host's to set at run
// time. A new control reads as an empty store does: 9 rows, 9 columns, one fixed row and column,
// column 0 hidden, current cell (1, 1), a light-yellow editor with white text.
#include "platform/forms/Control.h"
#include "platform/forms/PropertyBag.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class Ui_grdEntry;

namespace qm::forms {
class FlexGrid;
class TextBox;
class UpDown;
class CommandButton;
} // namespace qm::forms

namespace qm::controls {

class grdEntry : public QWidget, public forms::ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int Cols READ Cols WRITE setCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols)
    Q_PROPERTY(QString FormatString READ FormatString WRITE setFormatString)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(long BackColor_TextEntry READ BackColor_TextEntry WRITE setBackColor_TextEntry)
    Q_PROPERTY(long ForeColor READ ForeColor WRITE setForeColor)

public:
    // The per-column settings exist for columns 0 to 100.
    static constexpr int kColumnSettings = 101;
    // columnformat: the key filter of the editor.
    enum ColumnFormat { DigitsOnly = 0, UpperCase = 1, DigitsAndPoint = 2 };
    // columnControl: what stands beside the editor.
    enum ColumnControl { WithButton = 0, WithSpin = 1, TextOnly = 2 };

    // The saved properties: keys and defaults.
    static constexpr int kDefaultFixedCols = 1;
    static constexpr int kDefaultFixedRows = 1;
    static constexpr int kDefaultRows = 9;
    static constexpr int kDefaultCols = 9;
    static constexpr int kDefaultCol = 1;
    static constexpr int kDefaultRow = 1;
    static constexpr int kDefaultColWidth0 = 0;
    static constexpr int kDefaultIncrement = 1;
    static constexpr long kDefaultBackColor = 0xC5EEFE; // light yellow
    static constexpr long kDefaultForeColor = 0xFFFFFF; // white

    explicit grdEntry(QWidget* parent = nullptr);
    ~grdEntry() override;

    // Per-column settings, write only; a column outside 0 to 100 is error 9 and changes nothing.
    void setEnableColumn(int column, bool enabled);
    void setcolumnformat(int column, int format);
    void setcolumnControl(int column, int control);
    // The most characters the editor takes in the column (0, the default: no limit), as the
    // database column it is saved into holds; typing and pasting past it are refused as in a text
    // box with MaxLength.
    void setcolumnMaxLength(int column, int length);

    // Appends a row of tab-separated fields; the index is accepted and not used: the row goes at
    // the end.
    void AddItem(const QString& item, int index = -1);
    // Empties the cells and hides the editor, the button and the spin control.
    void Clear();

    int FixedCols() const;
    void setFixedCols(int cols);
    int FixedRows() const;
    void setFixedRows(int rows);
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString& format);
    int Rows() const;
    void setRows(int rows);
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    int Bands() const { return 1; } // the grid is never bound to hierarchical data
    int Cols() const;
    void setCols(int cols);
    // The current cell; writing either moves the grid's current cell and lays the editor anew.
    int col() const;
    void setcol(int col);
    int Row() const;
    void setRow(int row);
    int ColWidth(int col) const; // twips
    void setColWidth(int col, int twips);
    // The editor's text: what the user is typing in the current cell, not the cell's text.
    QString Text() const;
    void setText(const QString& text);
    int Increment() const { return m_increment; }
    void setIncrement(int increment);
    void setColAlignment(int col, int alignment);
    long BackColor_TextEntry() const;
    void setBackColor_TextEntry(long bgr);
    long ForeColor() const;
    void setForeColor(long bgr);

    // The tab position; the parts inside the control share it, so a Tab from the editor goes on
    // to the control after this one.
    void setTabIndex(int tabIndex);
    // Gives the control the focus, as a Tab into it does.
    void SetFocus();

    void ReadProperties(const forms::PropertyBag& bag);
    void WriteProperties(forms::PropertyBag& bag) const;

    // Events, in the order of the control's interface.
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void()> ButtonClick;
    std::function<void()> Click;
    std::function<void(int& KeyCode, int& Shift)> KeyDown;
    std::function<void()> DownClick;
    std::function<void()> UpClick;
    std::function<void(int& Button, int& Shift, double& X, double& Y)> MouseDown;
    std::function<void()> Change;
    std::function<void()> Show;
    std::function<void()> EnterCell;
    std::function<void()> LeaveCell;
    std::function<void()> RowColChange;
    // For the window that keeps the store: a saved property changed (its key).
    std::function<void(const QString& PropertyName)> PropertyChanged;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void wireConstituents();
    void fitGrid();
    void applyFormatString(const QString& format);
    void enterCellRoutine();
    void leaveCellRoutine();
    void focusRoutine();
    void rowColChangeRoutine();
    void scrollRoutine();
    void txtEntryKeyDown(int& keyCode, int shift);
    void txtEntryKeyPress(int& keyAscii);
    void spinDown();
    void spinUp();
    int nextEditColumn(int start);
    void moveToFirstCell();
    void hideEditor(bool button, bool spin);
    void dropStaleEditor();
    void focusChanged(QWidget* old, QWidget* now);
    bool focusInside() const;
    void propertyChanged(const QString& name);
    bool columnEnabled(int col) const;
    int columnSetting(const std::array<int, kColumnSettings>& settings, int col) const;
    static void checkColumn(int column);

    std::unique_ptr<Ui_grdEntry> ui;
    forms::FlexGrid* m_grid = nullptr;
    forms::TextBox* m_txt = nullptr;
    forms::CommandButton* m_cmd = nullptr;
    forms::UpDown* m_spin = nullptr;

    std::array<bool, kColumnSettings> m_enableColumn{};
    std::array<int, kColumnSettings> m_columnFormat{};
    std::array<int, kColumnSettings> m_columnControl{};
    std::array<int, kColumnSettings> m_columnMaxLength{};
    QString m_formatString;
    int m_increment = kDefaultIncrement;
    int m_laidRow = -1; // the cell the editor stands on, while it is laid
    int m_laidCol = -1;
    bool m_hasFocus = false;
};

} // namespace qm::controls
