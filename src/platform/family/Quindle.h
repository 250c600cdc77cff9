#pragma once
// The product family's exam-entry grid (Sennick.Quindle). Handed the open connection and a
// request number, it finds the request's exam lines and their saved results itself and lets the
// technologist type a result into each line's value cell.
//
// Row 0 is the caption row; rows 1 to Rows - 1 are the exam lines. The last column holds each
// line's own request number. The columns by the exam's format code:
//   "4" (specific format)   0 layout line, 1 result, 2 request number
//   every other code        0 exam code, 1 exam name, 2 result, 3 unit, 4 flag, 5 minimum,
//                           6 maximum, 7 normal values text, 8 request number
//
// Lines: a FormType "P" (panel) or "4" request is one request with the exam's own lines; any
// other request brings the requests of the same visit and charge whose exams share its format
// code and section, in request-number order, each with its exam's lines (an exam without lines
// of its own is one line: its code and name). A specific-format grid in entry mode 4 is the
// exam's second result column, in any other mode its first; it holds the saved layout lines, or
// else the exam's layout text in one cell.
//
// Events: CellChanged after a typed value was entered (Row and EditText valid); KeyPress and
// KeyDown, by reference, for every key of the grid and its editor, Tab and F1 to F4 included: a
// handler may change or zero the key, and the grid acts on what the handler left. Tab and Enter
// go on to the next line's value; Tab on the last line leaves the grid.
//
// ValueMaxLength (0, the default: no limit; a property in Designer files) is the most characters a
// value cell's editor takes, as the column the values are saved into holds: typing past it is
// refused, a longer paste shows a message and inserts nothing (LengthLimit.h).
#include "platform/forms/FlexGrid.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

namespace qm::data { class Connection; }

namespace qm::family {

class Quindle : public forms::FlexGrid {
    Q_OBJECT
    Q_PROPERTY(int ValueMaxLength READ ValueMaxLength WRITE setValueMaxLength)

public:
    explicit Quindle(QWidget* parent = nullptr);
    ~Quindle() override;

    // The connection its queries run on.
    void setConnection(std::shared_ptr<data::Connection> connection);

    // Reads the request's lines and saved values; Show_Exams puts them into the grid.
    void Load_Request(QString& RequestNum, std::int16_t& EntryMode);
    void Show_Exams();

    // Error 381 outside the grid; never Null.
    QString Get_CellValue(int Row, int Col) const;
    void Set_CellValue(int Row, int Col, const QString& Value);
    // The text just entered in the cell being edited.
    QString EditText() const { return m_editText; }
    // The current line's background: `Color` (BGR); the other two values are accepted.
    void CellColor(long Color, int Unused, long Value);
    // The width of the value cells' editor text (twips); accepted.
    int ValueWidth() const { return m_valueWidth; }
    void setValueWidth(int twips) { m_valueWidth = twips; }

    int ValueMaxLength() const { return m_valueMaxLength; }
    void setValueMaxLength(int length);

    // The column a line's result is typed into.
    int ValueCol() const;
    // Whether the editor is open, and its text.
    bool IsEditing() const;
    QString EditorText() const;
    // Opens the editor on the current cell when it is a value cell.
    void BeginEdit();
    // Enters what the editor holds (CellChanged when it differs from the text the editing began
    // with) and closes it.
    void CommitEdit();

    std::function<void()> CellChanged;
    // How Show_Exams reads a saved value and its limits as numbers for their flags; unset, as
    // IsNumeric and CDbl read them.
    std::function<bool(const QString& text, double& value)> ReadNumber;

    // For the application's key filter.
    bool handleTab(bool backwards, int shift);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line {
        QStringList cells;
    };
    void moveToLine(int row);
    void placeEditor();

    std::shared_ptr<data::Connection> m_connection;
    std::vector<Line> m_lines;
    QString m_formType;
    QLineEdit* m_editor = nullptr;
    int m_editRow = -1;
    QString m_editText;
    QString m_editStart;
    int m_valueWidth = 0;
    int m_valueMaxLength = 0;
    bool m_committing = false;
};

} // namespace qm::family
