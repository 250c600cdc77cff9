/*
 * Adapts QTableWidget to a grid that keeps its own current cell, fixed area and alignment codes
 * and takes its sizes in twips. Moves by code go through moveTo, the user's arrive from Qt's
 * currentCellChanged, and m_moving keeps one move from raising the cell events twice. Text writes
 * skip the model's notice: writeText stores the text, cellsChanged widens a pending rectangle and
 * reportChanges sends it from the event loop, so a quiet write must be followed by cellsChanged.
 * Cell styling depends on the fixed counts, so changing those restyles the whole grid.
 */
#include "platform/forms/FlexGrid.h"

#include "platform/runtime/Conversions.h"

#include "platform/data/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Events.h"
#include "platform/forms/KeyRouter.h"
#include "platform/forms/Units.h"
#include "platform/runtime/RuntimeError.h"

#include <QDataStream>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <utility>

namespace qm::forms {

namespace {

constexpr int kDefaultColumnPixels = 64; // 960 twips, the original's default width
constexpr int kDefaultRowPixels = 20;

// Codes without a case of their own, the general alignment among them, come out as left and
// vertically centred.
Qt::Alignment qtAlignment(int flex)
{
    switch (flex) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Packs the alignment as column times three plus row: right is 2 and centred is 1, so right centre
// gives 2 * 3 + 1 = 7. With no flags set the result is 1, since a missing vertical flag counts as
// centred.
int flexAlignment(Qt::Alignment a)
{
    const int h = a & Qt::AlignRight ? 2 : a & Qt::AlignHCenter ? 1 : 0;
    const int v = a & Qt::AlignTop ? 0 : a & Qt::AlignBottom ? 2 : 1;
    return h * 3 + v;
}

// Any button other than right or middle is reported as 1, the left one.
int vbButton(Qt::MouseButton b) { return b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1; }

// Draws the cells set in a symbol font as that font's glyphs, in the grid's own font family.
class SymbolDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Changes just what is painted. The item keeps its text and font name, so reading the cell
    // back gives what was written.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant font = index.data(Qt::FontRole);
        if (!font.isValid())
            return;
        const QString family = font.value<QFont>().family();
        const QString shown = FlexGrid::shownText(option->text, family);
        if (shown == option->text)
            return;
        option->text = shown;
        // The replacement is an ordinary Unicode character, so it is drawn with the grid's family
        // and not the symbol font's.
        option->font.setFamily(option->widget ? option->widget->font().family() : QString());
        option->displayAlignment = Qt::AlignCenter;
    }
};

// The grid's own cells: the grid writes their text without the model's notice for each write (it
// reports its writes at once, see cellsChanged). Everything else, the view included, reads and
// writes the text as the item's own.
class Cell final : public QTableWidgetItem {
public:
    static constexpr int kType = QTableWidgetItem::UserType + 1;
    Cell() : QTableWidgetItem(kType) {}
    explicit Cell(const QString& text) : QTableWidgetItem(text, kType) {}

    // The type number makes the static_cast valid; null and items of another type give null.
    static Cell* of(QTableWidgetItem* item) { return item && item->type() == kType ? static_cast<Cell*>(item) : nullptr; }

    // From here until the next ordinary text write, m_text is the cell's text and the base item's
    // stored text is out of date. Nothing is told of the change, so the caller has to report it.
    void setTextQuietly(const QString& text)
    {
        m_text = text;
        m_quiet = true;
    }

    QTableWidgetItem* clone() const override { return new Cell(*this); }

    QVariant data(int role) const override
    {
        // The display and edit roles share one text, as they do in QTableWidgetItem.
        if (m_quiet && isText(role))
            return m_text;
        QVariant value = QTableWidgetItem::data(role);
        // The column's alignment is read when shown, so a new cell stores none.
        if (role == Qt::TextAlignmentRole && !value.isValid())
            if (const auto* grid = static_cast<const FlexGrid*>(tableWidget()))
                return grid->PlainCellAlignment(row(), column());
        return value;
    }

    void setData(int role, const QVariant& value) override
    {
        // QTableWidgetItem stays silent only when the new value equals its stored one. With "a"
        // stored and "b" written quietly, an ordinary write of "b" would look like a change if "b"
        // were not stored first.
        if (m_quiet && isText(role)) {
            // The item's own store takes the shown text back first, unheard: it changes nothing
            // shown, and writing the same text again then tells nobody either.
            m_quiet = false;
            const QSignalBlocker unheard(tableWidget() ? tableWidget()->model() : nullptr);
            QTableWidgetItem::setData(Qt::DisplayRole, std::exchange(m_text, QString()));
        }
        QTableWidgetItem::setData(role, value);
    }

    void write(QDataStream& out) const override
    {
        if (!m_quiet)
            return QTableWidgetItem::write(out);
        // The base item's stored text is out of date while m_quiet is set, so a plain copy gets
        // the current text and is streamed instead. The copy belongs to no table, so setting its
        // text notifies nobody.
        QTableWidgetItem copy(*this);
        copy.setData(Qt::DisplayRole, m_text);
        copy.write(out);
    }

    void read(QDataStream& in) override
    {
        // A quiet text left in place would hide the text read from the stream.
        m_quiet = false;
        m_text.clear();
        QTableWidgetItem::read(in);
    }

private:
    static bool isText(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

    QString m_text;
    bool m_quiet = false;
};

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(kDefaultColumnPixels);
    // A minimum of one pixel lets narrow columns keep the width they are given instead of the
    // style's larger minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kDefaultRowPixels);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    // With tracking on, MouseRow and MouseCol follow the pointer even when no button is held.
    setMouseTracking(true);
    setItemDelegate(new SymbolDelegate(this));
    restyle();
    // The members already say (1, 1), so this only gives Qt the same current cell and raises no
    // events.
    moveTo(1, 1);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (m_moving)
            return;
        // A lost current cell arrives as -1 and is turned back here too, because the fixed counts
        // are never negative.
        if (row < m_fixedRows || col < m_fixedCols) {
            // The user's move never lands in the fixed rows or columns.
            m_moving = true;
            // m_row and m_col still hold the old position, as only moveTo would have changed them.
            // m_moving mutes the signal that this call sends in turn.
            setCurrentCell(m_row, m_col);
            m_moving = false;
            return;
        }
        // Qt has already moved, but m_row and m_col have not, so moveTo sees a change and
        // LeaveCell handlers still read the old position.
        moveTo(row, col);
    });
    auto scrolled = [this] { fire(this, Scroll); };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
}

void FlexGrid::check(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        rt::raise(381, QStringLiteral("Subscript out of range"), objectName());
}

const QTableWidgetItem* FlexGrid::cellOrNull(int row, int col) const { return item(row, col); }

// For writers: a missing item is created and styled. Readers use cellOrNull, which leaves the grid
// as it is.
QTableWidgetItem* FlexGrid::cell(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it)
        it = newCell(row, col);
    return it;
}

QTableWidgetItem* FlexGrid::newCell(int row, int col)
{
    // Styled before the model holds it: the view hears of the cell once, not of each setting.
    auto* it = new Cell;
    styleItem(*it, row, col, true);
    // The table takes ownership of the item.
    setItem(row, col, it);
    return it;
}

// Makes a cell look and behave as fixed or plain according to its position. Fixed cells stay
// enabled but cannot be selected.
void FlexGrid::styleItem(QTableWidgetItem& it, int row, int col, bool fresh) const
{
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    it.setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // A new cell has no background to take away.
    if (fixed || !fresh)
        it.setBackground(fixed ? palette().button() : QBrush());
    // A Cell looks its column's alignment up through PlainCellAlignment when asked, so only other
    // items need it stored.
    if (!Cell::of(&it) && !fixed && col < int(m_colAlignment.size()) && m_colAlignment[col] >= 0)
        it.setTextAlignment(qtAlignment(m_colAlignment[col]));
}

// An invalid QVariant means that no alignment applies, which leaves the choice to the view.
QVariant FlexGrid::PlainCellAlignment(int row, int col) const
{
    if (row < m_fixedRows || col < m_fixedCols || col < 0 || col >= int(m_colAlignment.size()) || m_colAlignment[col] < 0)
        return {};
    return int(qtAlignment(m_colAlignment[col]));
}

// Going from 5 to 8 rows with 4 columns calls this with (5, 4, true) and visits the 12 new cells.
// Going from 4 to 6 columns with 8 rows calls it with (8, 4, true) and visits columns 4 and 5 of
// each row. When the grid shrinks, the loops find nothing to do.
void FlexGrid::restyle(int fromRow, int fromCol, bool added)
{
    // Placing and styling items would send notices for each cell; cellsChanged gathers them into
    // one report.
    const QSignalBlocker quiet(model());
    // Rows added one by one pass over none of the rows above them.
    for (int r = fromCol >= columnCount() ? fromRow : 0; r < rowCount(); ++r)
        for (int c = r < fromRow ? fromCol : 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* it = added ? nullptr : item(r, c))
                styleItem(*it, r, c);
            else
                newCell(r, c);
            cellsChanged(r, c);
        }
}

// Stores text without a notice for either kind of item. The view learns of it only through the
// cellsChanged call that the caller makes next.
void FlexGrid::writeText(QTableWidgetItem& it, const QString& text)
{
    if (Cell* own = Cell::of(&it)) {
        own->setTextQuietly(text);
        return;
    }
    const QSignalBlocker quiet(model());
    it.setText(text);
}

// Keeps one bounding rectangle: writes to (1, 2) and (4, 1) are reported as (1, 1) to (4, 2),
// including cells nobody wrote. Only the first write queues a report; later ones widen it.
void FlexGrid::cellsChanged(int row, int col)
{
    if (m_changesPending) {
        m_changedFrom = {qMin(m_changedFrom.first, row), qMin(m_changedFrom.second, col)};
        m_changedTo = {qMax(m_changedTo.first, row), qMax(m_changedTo.second, col)};
        return;
    }
    m_changedFrom = m_changedTo = {row, col};
    m_changesPending = true;
    QMetaObject::invokeMethod(this, &FlexGrid::reportChanges, Qt::QueuedConnection);
}

void FlexGrid::reportChanges()
{
    // Cleared before the signal goes out, so a write made by a listener queues a new report
    // instead of widening one already sent.
    m_changesPending = false;
    // Rows or columns taken away since: the cells left.
    const int lastRow = qMin(m_changedTo.first, rowCount() - 1);
    // If rows 2 to 9 were written and only 5 remain, rows 2 to 4 are reported. If the first
    // changed row is gone as well, nothing is sent.
    const int lastCol = qMin(m_changedTo.second, columnCount() - 1);
    if (m_changedFrom.first <= lastRow && m_changedFrom.second <= lastCol)
        emit model()->dataChanged(model()->index(m_changedFrom.first, m_changedFrom.second),
                                  model()->index(lastRow, lastCol));
}

// Raises error 380 for a negative count. The final adjustment sets the position directly, without
// cell events; with no rows left it is 0, and reading Text then raises 381.
void FlexGrid::setRows(int rows)
{
    if (rows < 0)
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
    // Rows kept keep their cells' style: a window that adds rows one by one styles each once.
    const int kept = qMin(rows, rowCount());
    setRowCount(rows);
    restyle(kept, columnCount(), true);
    if (m_row >= rows)
        m_row = m_rowSel = qMax(0, rows - 1);
}

// Works as setRows does, but the new cells lie at the right end of every row.
void FlexGrid::setCols(int cols)
{
    if (cols < 0)
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
    const int kept = qMin(cols, columnCount());
    setColumnCount(cols);
    restyle(rowCount(), kept, true);
    if (m_col >= cols)
        m_col = m_colSel = qMax(0, cols - 1);
}

// Any cell may cross the edge of the fixed area, so all are restyled. The current cell is not
// moved, even if it now lies in a fixed row.
void FlexGrid::setFixedRows(int rows)
{
    if (rows < 0 || rows > rowCount())
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
    m_fixedRows = rows;
    restyle();
}

void FlexGrid::setFixedCols(int cols)
{
    if (cols < 0 || cols > columnCount())
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
    m_fixedCols = cols;
    restyle();
}

// A cell without an item reads as empty text; a position outside the grid raises 381.
QString FlexGrid::TextMatrix(int row, int col) const
{
    check(row, col);
    const QTableWidgetItem* it = cellOrNull(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    check(row, col);
    writeText(*cell(row, col), text);
    cellsChanged(row, col);
}

// The order matters to handlers: LeaveCell runs while Row and Col still name the old cell, the
// other three once they name the new one. Moving to the same cell raises nothing but still draws
// RowSel and ColSel back to it.
void FlexGrid::moveTo(int row, int col)
{
    const bool moved = row != m_row || col != m_col;
    if (moved)
        fire(this, LeaveCell);
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    m_moving = true;
    // Tested here, after LeaveCell, because its handler may have removed rows or columns.
    if (row < rowCount() && col < columnCount())
        setCurrentCell(row, col);
    m_moving = false;
    if (moved) {
        // m_moving is off again by now, so a handler may itself move the current cell.
        fire(this, EnterCell);
        fire(this, RowColChange);
        fire(this, SelChange);
    }
}

// Unlike the user, code may enter the fixed rows: only the grid's bounds are tested.
void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= rowCount())
        rt::raise(30009, QStringLiteral("Invalid Row value"), objectName());
    moveTo(row, m_col);
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= columnCount())
        rt::raise(30010, QStringLiteral("Invalid Col value"), objectName());
    moveTo(m_row, col);
}

// Stores the number only: the view's selection stays and SelChange is not raised. The next moveTo
// overwrites it.
void FlexGrid::setRowSel(int row)
{
    if (row < 0 || row >= rowCount())
        rt::raise(30009, QStringLiteral("Invalid Row value"), objectName());
    m_rowSel = row;
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= columnCount())
        rt::raise(30010, QStringLiteral("Invalid Col value"), objectName());
    m_colSel = col;
}

// rowAt gives -1 when no row lies at the top of the viewport, as in an empty grid; that is
// reported as 0.
int FlexGrid::TopRow() const
{
    const int r = rowAt(0);
    return r < 0 ? 0 : r;
}

void FlexGrid::setTopRow(int row)
{
    if (row < 0 || row >= rowCount())
        rt::raise(30009, QStringLiteral("Invalid Row value"), objectName());
    // scrollTo needs a whole cell, so the current column goes with the row.
    scrollTo(model()->index(row, qMax(0, m_col)), QAbstractItemView::PositionAtTop);
}

int FlexGrid::ColWidth(int col) const
{
    check(0, col);
    return isColumnHidden(col) ? 0 : pixelsToTwips(columnWidth(col));
}

// Tests the column alone, not through check, so widths can be set while the grid has no rows. Zero
// hides the column, a negative width restores the default of 64 pixels, and 960 twips at 15 to a
// pixel give the same 64.
void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= columnCount())
        rt::raise(381, QStringLiteral("Subscript out of range"), objectName());
    if (twips == 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    setColumnWidth(col, twips < 0 ? kDefaultColumnPixels : twipsToPixels(twips));
}

int FlexGrid::RowHeight(int row) const
{
    check(row, 0);
    return isRowHidden(row) ? 0 : pixelsToTwips(rowHeight(row));
}

// Follows setColWidth: zero hides the row and a negative height restores the default of 20 pixels.
void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= rowCount())
        rt::raise(381, QStringLiteral("Subscript out of range"), objectName());
    if (twips == 0) {
        setRowHidden(row, true);
        return;
    }
    setRowHidden(row, false);
    QTableWidget::setRowHeight(row, twips < 0 ? kDefaultRowPixels : twipsToPixels(twips));
}

int FlexGrid::ColAlignment(int col) const
{
    check(0, col);
    return col < int(m_colAlignment.size()) && m_colAlignment[col] >= 0 ? m_colAlignment[col] : flexAlignGeneral;
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= columnCount())
        rt::raise(381, QStringLiteral("Subscript out of range"), objectName());
    // Columns in between are filled with -1, meaning not set: the first call, for column 3, makes
    // four entries of which only the last holds an alignment.
    if (col >= int(m_colAlignment.size()))
        m_colAlignment.resize(col + 1, -1);
    m_colAlignment[col] = alignment;
    // Existing cells below the fixed rows get the alignment stored, which replaces one set through
    // CellAlignment. Rows added later store none and read the column's entry.
    for (int r = m_fixedRows; r < rowCount(); ++r)
        cell(r, col)->setTextAlignment(qtAlignment(alignment));
}

// A Cell without an alignment of its own answers with its column's. If there is none either, the
// flags are 0 and the result is 1, left centre.
int FlexGrid::CellAlignment() const
{
    const QTableWidgetItem* it = cellOrNull(m_row, m_col);
    return it ? flexAlignment(Qt::Alignment(it->textAlignment())) : flexAlignGeneral;
}

void FlexGrid::setCellAlignment(int alignment)
{
    check(m_row, m_col);
    cell(m_row, m_col)->setTextAlignment(qtAlignment(alignment));
}

// Without a brush of its own, the cell reports the palette's base colour, the one a plain cell is
// drawn on.
long FlexGrid::CellBackColor() const
{
    const QTableWidgetItem* it = cellOrNull(m_row, m_col);
    return it && it->background().style() != Qt::NoBrush ? longFromColor(it->background().color())
                                                          : longFromColor(palette().color(QPalette::Base));
}

void FlexGrid::setCellBackColor(long bgr)
{
    check(m_row, m_col);
    cell(m_row, m_col)->setBackground(colorFromLong(bgr));
}

long FlexGrid::CellForeColor() const
{
    const QTableWidgetItem* it = cellOrNull(m_row, m_col);
    return it && it->foreground().style() != Qt::NoBrush ? longFromColor(it->foreground().color())
                                                          : longFromColor(palette().color(QPalette::Text));
}

void FlexGrid::setCellForeColor(long bgr)
{
    check(m_row, m_col);
    cell(m_row, m_col)->setForeground(colorFromLong(bgr));
}

bool FlexGrid::CellFontBold() const
{
    const QTableWidgetItem* it = cellOrNull(m_row, m_col);
    return it && it->font().bold();
}

void FlexGrid::setCellFontBold(bool bold)
{
    changeCellFont([&](QFont& f) { f.setBold(bold); });
}

QString FlexGrid::CellFontName() const
{
    const QTableWidgetItem* it = cellOrNull(m_row, m_col);
    return it ? it->font().family() : font().family();
}

void FlexGrid::setCellFontName(const QString& name)
{
    changeCellFont([&](QFont& f) { f.setFamily(name); });
}

double FlexGrid::CellFontSize() const
{
    const QTableWidgetItem* it = cellOrNull(m_row, m_col);
    return it ? it->font().pointSizeF() : font().pointSizeF();
}

void FlexGrid::setCellFontSize(double points)
{
    changeCellFont([&](QFont& f) { f.setPointSizeF(points); });
}

// A QFont remembers which attributes were set, and the delegate takes the others from the view's
// font. Making a cell bold therefore leaves its family and size to the grid.
void FlexGrid::changeCellFont(const std::function<void(QFont&)>& change)
{
    check(m_row, m_col);
    QTableWidgetItem* it = cell(m_row, m_col);
    QFont f = it->font();
    change(f);
    it->setFont(f);
}

// The whole text must be that one character; with anything beside it the text is shown unchanged.
// The font name is compared without regard to case.
QString FlexGrid::shownText(const QString& text, const QString& fontName)
{
    // Wingdings' check mark is its character 0xFC.
    if (fontName.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0 && text == QString(QChar(0x00FC)))
        return QString(QChar(0x2714));
    return text;
}

// visualRect counts from the viewport's corner, so the viewport's offset is added to get a place
// within the grid. The result moves with scrolling, and without a valid current cell it is empty,
// so the four values below are 0.
QRect FlexGrid::cellRect() const
{
    if (m_row < 0 || m_row >= rowCount() || m_col < 0 || m_col >= columnCount())
        return {};
    return visualRect(model()->index(m_row, m_col)).translated(viewport()->geometry().topLeft());
}

int FlexGrid::CellLeft() const { return pixelsToTwips(cellRect().left()); }
int FlexGrid::CellTop() const { return pixelsToTwips(cellRect().top()); }
int FlexGrid::CellWidth() const { return pixelsToTwips(cellRect().width()); }
int FlexGrid::CellHeight() const { return pixelsToTwips(cellRect().height()); }

// Heading text goes too, while fonts, colours and alignments stay, since only text is written.
void FlexGrid::Clear()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) {
                writeText(*it, QString());
                cellsChanged(r, c);
            }
}

// An index equal to the row count appends, as a negative one does. Fields fill the columns from 0
// on, fixed ones included, so a leading tab leaves the first column empty. Surplus fields are
// dropped and missing ones give empty cells.
void FlexGrid::AddItem(const QString& item, int index)
{
    if (index > rowCount())
        rt::raise(30009, QStringLiteral("Invalid Row value"), objectName());
    const int at = index < 0 ? rowCount() : index;
    insertRow(at);
    const QStringList fields = item.split(QLatin1Char('\t'));
    {
        // Starts after insertRow, since the view has to hear of the new row itself; only the
        // notices for its cells are held back.
        const QSignalBlocker quiet(model());
        for (int c = 0; c < columnCount(); ++c) {
            auto* it = new Cell(c < fields.size() ? fields[c] : QString());
            styleItem(*it, at, c, true);
            setItem(at, c, it);
            cellsChanged(at, c);
        }
    }
    // Keeps the position on the same record: with row 3 current, inserting at 2 makes it row 4. No
    // cell events are raised for this.
    if (at <= m_row && index >= 0 && m_row + 1 < rowCount())
        ++m_row, m_rowSel = m_row;
}

void FlexGrid::RemoveItem(int index)
{
    if (index < 0 || index >= rowCount())
        rt::raise(30009, QStringLiteral("Invalid Row value"), objectName());
    removeRow(index);
    // Keeps the position within the grid; when the last row goes it becomes 0.
    if (m_row >= rowCount())
        m_row = m_rowSel = qMax(0, rowCount() - 1);
}

QString FlexGrid::cellText(const rt::Variant& value)
{
    return rt::TextOf(value);
}

// With one fixed column, three names and two records the grid becomes 3 rows by 4 columns, and the
// last field of the second record lands in (2, 3). Column alignments set earlier stay in force, as
// they are kept by column number.
void FlexGrid::BindRows(const QStringList& header, const std::vector<rt::VariantList>& rows)
{
    // Remembered so that a caller who had turned Redraw off finds it still off afterwards.
    const bool redraw = updatesEnabled();
    setUpdatesEnabled(false);
    // Dropping all rows first discards the old cells with their fonts and colours.
    setRowCount(0);
    setColumnCount(m_fixedCols + int(header.size()));
    setRowCount(1 + int(rows.size()));
    m_fixedRows = qMin(m_fixedRows, rowCount());
    // The heading needs at least one fixed row. This has to be settled before restyle, which
    // styles cells by it.
    if (m_fixedRows == 0 && rowCount() > 0)
        m_fixedRows = 1;
    restyle();
    for (int f = 0; f < header.size(); ++f)
        setTextMatrix(0, m_fixedCols + f, header[f]);
    // A record shorter than the header leaves its last cells empty; values beyond the header are
    // ignored.
    for (int r = 0; r < int(rows.size()); ++r)
        for (int f = 0; f < header.size() && f < int(rows[r].size()); ++f)
            setTextMatrix(1 + r, m_fixedCols + f, cellText(rows[r][f]));
    // Starts at the first record, or on the heading when there is none. The column is held to the
    // last one, as with no fields there are only fixed columns.
    m_row = m_rowSel = rowCount() > 1 ? 1 : 0;
    m_col = m_colSel = qMin(m_fixedCols, qMax(0, columnCount() - 1));
    setUpdatesEnabled(redraw);
}

void FlexGrid::BindRecordset(const data::Recordset& records) { BindRows(records.FieldNames(), records.Rows()); }

// MouseDown runs before Qt handles the press, so its handler reads the pressed cell from MouseRow
// and MouseCol while Row and Col still name the previous one. A press outside the cells counts as
// row or column 0.
void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    // Mouse positions here are the viewport's.
    const QPoint p = event->position().toPoint();
    m_mouseRow = qMax(0, rowAt(p.y()));
    m_mouseCol = qMax(0, columnAt(p.x()));
    if (MouseDown) {
        const int shift = KeyRouter::shiftOf(event->modifiers());
        // Handlers get positions relative to the grid, the same origin as CellLeft and CellTop.
        const QPoint inGrid = p + viewport()->geometry().topLeft();
        const double x = pixelsToTwips(inGrid.x());
        const double y = pixelsToTwips(inGrid.y());
        RunEvent(this, [&] { MouseDown(vbButton(event->button()), shift, x, y); });
    }
    QTableWidget::mousePressEvent(event);
}

// Click comes after Qt's own handling and for the left button only.
void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        fire(this, Click);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_mouseRow = qMax(0, rowAt(p.y()));
    m_mouseCol = qMax(0, columnAt(p.x()));
    QTableWidget::mouseMoveEvent(event);
}

// Qt sends press, release, double click and release, so DblClick falls between two Click events.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    fire(this, DblClick);
}

} // namespace qm::forms
