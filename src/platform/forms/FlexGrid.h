#pragma once
// The flex grid: a table of text cells with fixed (heading) rows and columns at the top and left.
// Row 0 is a row like any other, so TextMatrix(0, c) is the heading text. Setting Row or Col to
// another cell raises LeaveCell, then EnterCell and RowColChange, as the user's move does; the
// user cannot move the current cell into the fixed rows or columns. Widths and heights are twips;
// a column of width 0 is hidden. CellLeft/CellTop/CellWidth/CellHeight give the current cell's
// place inside the grid, for editors laid over it.
#include "platform/forms/Control.h"
#include "platform/runtime/Variant.h"

#include <QStringList>
#include <QTableWidget>
#include <utility>
#include <vector>

class QFont;

namespace qm::data {
class Recordset;
}

namespace qm::forms {

class FlexGrid : public QTableWidget, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int Cols READ Cols WRITE setCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols)

public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    QString TextMatrix(int row, int col) const;   // error 381 outside the grid
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }

    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    int TopRow() const;
    void setTopRow(int row);
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }

    int ColWidth(int col) const;           // twips; 0 when hidden
    void setColWidth(int col, int twips);  // 0 hides the column
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment); // flexAlign...
    // What a cell shows when no alignment of its own was set: its column's, outside the fixed
    // rows and columns; none there.
    QVariant PlainCellAlignment(int row, int col) const;
    int CellAlignment() const;
    void setCellAlignment(int alignment);
    long CellBackColor() const;
    void setCellBackColor(long bgr);
    long CellForeColor() const;
    void setCellForeColor(long bgr);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    // The current cell's font. A symbol font this platform lacks ("Wingdings") keeps its name and
    // the cell its text; the cell draws the symbol the font would show for it.
    QString CellFontName() const;
    void setCellFontName(const QString& name);
    double CellFontSize() const;
    void setCellFontSize(double points);
    // What a cell of `text` in the font `fontName` shows: the symbol font's glyph, else the text.
    static QString shownText(const QString& text, const QString& fontName);
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    bool Redraw() const { return updatesEnabled(); }
    void setRedraw(bool on) { setUpdatesEnabled(on); }
    // Empties every cell; rows, columns and widths stay.
    void Clear();
    // A row from tab-separated fields, at the end or before `index`.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);

    // One heading row with the field names, then one row a record; the fields begin after the
    // fixed columns, which stay empty.
    void BindRows(const QStringList& header, const std::vector<rt::VariantList>& rows);
    void BindRecordset(const data::Recordset& records);
    // The text a bound value shows: Null and Empty as empty text.
    static QString cellText(const rt::Variant& value);

    std::function<void()> EnterCell;
    std::function<void()> LeaveCell;
    std::function<void()> RowColChange;
    std::function<void()> SelChange;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Scroll;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QTableWidgetItem* cell(int row, int col);
    const QTableWidgetItem* cellOrNull(int row, int col) const;
    void check(int row, int col) const;
    void moveTo(int row, int col);
    QTableWidgetItem* newCell(int row, int col);
    void writeText(QTableWidgetItem& it, const QString& text);
    void styleItem(QTableWidgetItem& it, int row, int col, bool fresh = false) const;
    // Cell writes reach the view in one dataChanged over the cells written, when control goes
    // back to the event loop: a window filling rows would otherwise pay for a notice per cell.
    void cellsChanged(int row, int col);
    void reportChanges();
    void changeCellFont(const std::function<void(QFont&)>& change);
    // Styles the cells of rows from `fromRow` on, and of columns from `fromCol` on in the rows above.
    // `added`: the cells passed over were just added, so none has an item yet.
    void restyle(int fromRow = 0, int fromCol = 0, bool added = false);
    QRect cellRect() const;

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    int m_mouseRow = 0;
    int m_mouseCol = 0;
    bool m_moving = false;
    std::vector<int> m_colAlignment;
    std::pair<int, int> m_changedFrom; // row and column of the cells written, while pending
    std::pair<int, int> m_changedTo;
    bool m_changesPending = false;
};

} // namespace qm::forms
