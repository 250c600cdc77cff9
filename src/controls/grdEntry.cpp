#include "controls/grdEntry.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Events.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Units.h"
#include "platform/forms/UpDown.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "ui_grdEntry.h"

#include <QApplication>
#include <QShowEvent>
#include <algorithm>
#include <limits>

namespace qm::controls {

using forms::fire;
using forms::pixelsToTwips;
using forms::twipsToPixels;

namespace {

const QString kFixedCols = QStringLiteral("FixedCols");
const QString kFixedRows = QStringLiteral("FixedRows");
const QString kFormatString = QStringLiteral("FormatString");
const QString kRows = QStringLiteral("Rows");
const QString kTextMatrix = QStringLiteral("TextMatrix");
const QString kCols = QStringLiteral("Cols");
const QString kCol = QStringLiteral("Col");
const QString kRow = QStringLiteral("Row");
const QString kColWidth = QStringLiteral("ColWidth");
const QString kText = QStringLiteral("Text");
const QString kIncrement = QStringLiteral("Increment");
const QString kBackColor = QStringLiteral("BkgColor_txtEntry");
const QString kForeColor = QStringLiteral("ForeColor");

// A spin value: the leading number of the text, rounded half to even, kept within a Long.
int spinValueOf(const QString& text)
{
    const double v = rt::Val(text);
    const double limit = std::numeric_limits<std::int32_t>::max();
    return rt::CLng(rt::Variant(std::clamp(v, -limit, limit)));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), qMax(0, twipsToPixels(width)), qMax(0, twipsToPixels(height))};
}

} // namespace

grdEntry::grdEntry(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_grdEntry>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("grdEntry"));
    m_grid = ui->grdEntry;
    m_txt = ui->txtEntry;
    m_cmd = ui->cmdEntry;
    m_spin = ui->UpDown;
    // The control steps the spin value itself (its own rules widen the range); the arrows only
    // report the click.
    m_spin->setIncrement(0);
    // A tab stop of the window that hands the focus to its grid; a click on the button or the
    // spin control does not take the focus from the editor.
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_grid);
    wireConstituents();
    connect(qApp, &QApplication::focusChanged, this, &grdEntry::focusChanged);

    // Initialisation raises nothing: no handler is attached yet.
    fitGrid();
    moveToFirstCell();
    enterCellRoutine();
    ReadProperties(forms::PropertyBag{});
}

grdEntry::~grdEntry() = default;

void grdEntry::wireConstituents()
{
    m_grid->EnterCell = [this] { enterCellRoutine(); };
    m_grid->LeaveCell = [this] { leaveCellRoutine(); };
    m_grid->RowColChange = [this] { rowColChangeRoutine(); };
    m_grid->Scroll = [this] { scrollRoutine(); };
    m_grid->Click = [this] { fire(this, Click); };
    m_grid->KeyDown = [this](int& keyCode, int shift) { fire(this, KeyDown, keyCode, shift); };
    m_grid->MouseDown = [this](int button, int shift, double x, double y) {
        fire(this, MouseDown, button, shift, x, y);
    };
    m_txt->KeyDown = [this](int& keyCode, int shift) { txtEntryKeyDown(keyCode, shift); };
    m_txt->KeyPress = [this](int& keyAscii) { txtEntryKeyPress(keyAscii); };
    m_txt->Change = [this] { fire(this, Change); };
    m_cmd->Click = [this] { fire(this, ButtonClick); };
    m_spin->DownClick = [this] { spinDown(); };
    m_spin->UpClick = [this] { spinUp(); };
}

// --- per-column settings ---------------------------------------------------------------------

void grdEntry::checkColumn(int column)
{
    if (column < 0 || column >= kColumnSettings)
        rt::raise(rt::errSubscript);
}

void grdEntry::setEnableColumn(int column, bool enabled)
{
    checkColumn(column);
    m_enableColumn[column] = enabled;
}

void grdEntry::setcolumnformat(int column, int format)
{
    checkColumn(column);
    m_columnFormat[column] = format;
}

void grdEntry::setcolumnControl(int column, int control)
{
    checkColumn(column);
    m_columnControl[column] = control;
}

void grdEntry::setcolumnMaxLength(int column, int length)
{
    checkColumn(column);
    m_columnMaxLength[column] = qMax(0, length);
}

// Columns past the settings are never open and take the defaults.
bool grdEntry::columnEnabled(int col) const { return col >= 0 && col < kColumnSettings && m_enableColumn[col]; }

int grdEntry::columnSetting(const std::array<int, kColumnSettings>& settings, int col) const
{
    return col >= 0 && col < kColumnSettings ? settings[col] : 0;
}

// --- the editor ------------------------------------------------------------------------------

void grdEntry::fitGrid() { m_grid->setGeometry(rect()); }

void grdEntry::moveToFirstCell()
{
    // A grid without a data row or column has no cell (1, 1): the current cell stays.
    if (m_grid->Cols() > 1)
        m_grid->setCol(1);
    if (m_grid->Rows() > 1)
        m_grid->setRow(1);
}

void grdEntry::enterCellRoutine()
{
    fire(this, EnterCell);
    const int c = m_grid->Col();
    if (!columnEnabled(c)) {
        hideEditor(true, true);
        return;
    }
    const int gridLeft = pixelsToTwips(m_grid->x());
    const int gridTop = pixelsToTwips(m_grid->y());
    const int left = gridLeft + m_grid->CellLeft();
    const int top = gridTop + m_grid->CellTop();
    const int cellWidth = m_grid->CellWidth();
    const int cellHeight = m_grid->CellHeight();
    const QString cellText = m_grid->TextMatrix(m_grid->Row(), c);
    // Never below the text loaded: passing through a cell must not cut what it holds.
    const int maxLength = columnSetting(m_columnMaxLength, c);
    m_txt->setMaxLength(maxLength > 0 ? qMax(maxLength, int(cellText.size())) : 0);
    int textWidth = cellWidth;
    switch (columnSetting(m_columnControl, c)) {
    case WithSpin: {
        m_cmd->hide();
        m_spin->show();
        m_txt->setText(cellText.isEmpty() ? QStringLiteral("1") : cellText);
        const int value = m_txt->Text().isEmpty() ? 1 : spinValueOf(m_txt->Text());
        // A value outside the design range widens it, as the arrows do.
        m_spin->setMin(qMin(m_spin->Min(), value));
        m_spin->setMax(qMax(m_spin->Max(), value));
        m_spin->setValue(value);
        const int spinWidth = pixelsToTwips(m_spin->width());
        textWidth = cellWidth - spinWidth;
        m_spin->setGeometry(twipsRect(left + textWidth, top, spinWidth, cellHeight));
        m_spin->raise();
        break;
    }
    case TextOnly:
        m_cmd->hide();
        m_spin->hide();
        m_txt->setText(cellText);
        break;
    default: {
        m_cmd->show();
        m_spin->hide();
        const int buttonWidth = pixelsToTwips(m_cmd->width());
        textWidth = cellWidth - buttonWidth;
        m_cmd->setGeometry(twipsRect(left + textWidth, top, buttonWidth, cellHeight));
        m_cmd->raise();
        m_txt->setText(cellText);
        break;
    }
    }
    m_txt->setGeometry(twipsRect(left, top, textWidth, cellHeight));
    m_txt->show();
    m_txt->raise();
    m_txt->setSelStart(0);
    m_txt->setSelLength(int(m_txt->Text().size()));
    m_laidRow = m_grid->Row();
    m_laidCol = c;
    // A move made by code while another control of the window has the focus leaves it there.
    if (m_txt->isVisible() && focusInside())
        m_txt->setFocus(Qt::OtherFocusReason);
}

void grdEntry::leaveCellRoutine()
{
    fire(this, LeaveCell);
    if (focusInside())
        m_grid->setFocus(Qt::OtherFocusReason);
    m_txt->hide();
    m_laidRow = m_laidCol = -1;
}

void grdEntry::hideEditor(bool button, bool spin)
{
    // A focused editor that Qt hid would hand the focus to the next control of the window.
    if (m_txt->hasFocus())
        m_grid->setFocus(Qt::OtherFocusReason);
    m_txt->hide();
    if (button)
        m_cmd->hide();
    if (spin)
        m_spin->hide();
    m_laidRow = m_laidCol = -1;
}

// The grid's size changed under the editor: an editor left over a cell that is no longer the
// current one would take typing meant for another cell.
void grdEntry::dropStaleEditor()
{
    if (m_laidRow >= 0 && (m_laidRow != m_grid->Row() || m_laidCol != m_grid->Col()))
        hideEditor(true, true);
}

void grdEntry::focusRoutine()
{
    m_grid->setCol(m_grid->Col());
    if (m_grid->Rows() > 1)
        m_grid->setRow(1);
    enterCellRoutine();
}

void grdEntry::rowColChangeRoutine() { fire(this, RowColChange); }

// The spin control goes too: left behind, it would step the hidden editor's cell while it stands
// beside another row.
void grdEntry::scrollRoutine() { hideEditor(true, true); }

int grdEntry::nextEditColumn(int start)
{
    const int cols = m_grid->Cols();
    for (int c = start; c < cols; ++c)
        if (columnEnabled(c))
            return c;
    if (m_grid->Row() < m_grid->Rows() - 1)
        m_grid->setRow(m_grid->Row() + 1);
    for (int c = 0; c < cols; ++c)
        if (columnEnabled(c))
            return c;
    return 0;
}

void grdEntry::txtEntryKeyDown(int& keyCode, int shift)
{
    fire(this, KeyDown, keyCode, shift);
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    const int rows = m_grid->Rows();
    const int cols = m_grid->Cols();
    // The move reads the current cell again after the leave-cell routine.
    const auto move = [this](int rowStep, int colStep) {
        leaveCellRoutine();
        if (rowStep != 0)
            m_grid->setRow(m_grid->Row() + rowStep);
        else
            m_grid->setCol(m_grid->Col() + colStep);
        enterCellRoutine();
    };
    switch (keyCode) {
    case forms::vbKeyUp:
        if (row >= 2)
            move(-1, 0);
        break;
    case forms::vbKeyDown:
        if (row < rows - 1)
            move(1, 0);
        break;
    case forms::vbKeyLeft:
        if (col >= 2)
            move(0, -1);
        break;
    case forms::vbKeyRight:
        if (col < cols - 1)
            move(0, 1);
        break;
    case forms::vbKeyReturn:
        if (col < cols - 1) {
            m_grid->setCol(nextEditColumn(col + 1));
            rowColChangeRoutine();
            leaveCellRoutine();
            enterCellRoutine();
        } else if (row < rows - 1) {
            leaveCellRoutine();
            rowColChangeRoutine();
            m_grid->setRow(m_grid->Row() + 1);
            m_grid->setCol(nextEditColumn(0));
            enterCellRoutine();
        }
        break;
    default:
        break;
    }
}

void grdEntry::txtEntryKeyPress(int& keyAscii)
{
    fire(this, KeyPress, keyAscii);
    if (keyAscii < 32) // Backspace, Enter and the other control characters always pass
        return;
    const auto digit = [](int c) { return c >= '0' && c <= '9'; };
    switch (columnSetting(m_columnFormat, m_grid->Col())) {
    case DigitsOnly:
        if (!digit(keyAscii))
            keyAscii = 0;
        break;
    case UpperCase:
        keyAscii = QChar(char16_t(keyAscii)).toUpper().unicode();
        break;
    case DigitsAndPoint:
        if (!digit(keyAscii) && keyAscii != '.')
            keyAscii = 0;
        break;
    default:
        break;
    }
}

namespace {

// The next spin value; a Long cannot go past its range.
int stepped(int value, int increment)
{
    const long long next = static_cast<long long>(value) + increment;
    if (next < std::numeric_limits<std::int32_t>::min() || next > std::numeric_limits<std::int32_t>::max())
        rt::raise(rt::errOverflow);
    return static_cast<int>(next);
}

} // namespace

void grdEntry::spinDown()
{
    fire(this, DownClick);
    const int value = m_spin->Value();
    if (value == m_spin->Min())
        m_spin->setMin(stepped(value, -m_increment));
    if (value != 0) {
        const int next = stepped(value, -m_increment);
        m_spin->setMin(qMin(m_spin->Min(), next)); // an increment larger than the room left
        m_spin->setValue(next);
    }
    m_txt->setText(QString::number(m_spin->Value()));
}

void grdEntry::spinUp()
{
    fire(this, UpClick);
    const int value = m_spin->Value();
    if (value == m_spin->Max())
        m_spin->setMax(stepped(value, m_increment));
    const int next = stepped(value, m_increment);
    m_spin->setMax(qMax(m_spin->Max(), next));
    m_spin->setValue(next);
    m_txt->setText(QString::number(m_spin->Value()));
}

// --- focus, show, size -----------------------------------------------------------------------

bool grdEntry::focusInside() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void grdEntry::focusChanged(QWidget* old, QWidget* now)
{
    const bool inside = focusInside();
    if (inside == m_hasFocus)
        return;
    m_hasFocus = inside;
    // Focus that comes from or goes to another window raises nothing, as between the window's
    // own controls.
    if (!old || !now || old->window() != window() || now->window() != window())
        return;
    if (inside) {
        // The grid's own focus routine runs when the focus comes to the grid from outside; moves
        // between the grid and the editor inside the control are the control's own.
        if (QApplication::focusWidget() == m_grid)
            forms::RunEvent(this, [this] { focusRoutine(); });
        fire(this, GotFocus);
    } else {
        fire(this, LostFocus);
    }
}

void grdEntry::SetFocus() { setFocus(Qt::OtherFocusReason); }

void grdEntry::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window restored from the task bar is no new showing: the editor stays where it is.
    if (event->spontaneous())
        return;
    forms::RunEvent(this, [this] {
        fire(this, Show);
        fitGrid();
        moveToFirstCell();
        enterCellRoutine();
    });
}

void grdEntry::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitGrid();
}

void grdEntry::setTabIndex(int tabIndex)
{
    ControlBase::setTabIndex(tabIndex);
    m_grid->setTabIndex(tabIndex);
    m_txt->setTabIndex(tabIndex);
    m_cmd->setTabIndex(tabIndex);
    m_spin->setTabIndex(tabIndex);
}

// --- members that pass through ---------------------------------------------------------------

void grdEntry::propertyChanged(const QString& name) { fire(this, PropertyChanged, name); }

void grdEntry::AddItem(const QString& item, int index)
{
    (void)index;
    m_grid->AddItem(item);
}

void grdEntry::Clear()
{
    m_grid->Clear();
    hideEditor(true, true);
}

int grdEntry::FixedCols() const { return m_grid->FixedCols(); }

void grdEntry::setFixedCols(int cols)
{
    m_grid->setFixedCols(cols);
    propertyChanged(kFixedCols);
}

int grdEntry::FixedRows() const { return m_grid->FixedRows(); }

void grdEntry::setFixedRows(int rows)
{
    m_grid->setFixedRows(rows);
    propertyChanged(kFixedRows);
}

// Headings and alignment from a format string: "<Name|^Result|>Unit;|First row|Second row". The
// part before ";" heads the columns of row 0 ("<" left, "^" centred, ">" right, the column as wide
// as its heading), the part after it heads the rows in column 0; the grid grows to hold them.
void grdEntry::setFormatString(const QString& format)
{
    applyFormatString(format);
    propertyChanged(kFormatString);
}

void grdEntry::applyFormatString(const QString& format)
{
    m_formatString = format;
    const qsizetype semicolon = format.indexOf(QLatin1Char(';'));
    const QString columns = semicolon < 0 ? format : format.left(semicolon);
    const QString rows = semicolon < 0 ? QString() : format.mid(semicolon + 1);
    if (!columns.isEmpty()) {
        const QStringList fields = columns.split(QLatin1Char('|'));
        if (fields.size() > m_grid->Cols())
            m_grid->setCols(int(fields.size()));
        for (int c = 0; c < fields.size(); ++c) {
            QString heading = fields[c];
            int alignment = -1;
            if (heading.startsWith(QLatin1Char('<')))
                alignment = forms::flexAlignLeftCenter;
            else if (heading.startsWith(QLatin1Char('^')))
                alignment = forms::flexAlignCenterCenter;
            else if (heading.startsWith(QLatin1Char('>')))
                alignment = forms::flexAlignRightCenter;
            if (alignment >= 0) {
                heading.remove(0, 1);
                m_grid->setColAlignment(c, alignment);
            }
            if (m_grid->Rows() > 0)
                m_grid->setTextMatrix(0, c, heading);
            if (!heading.isEmpty())
                m_grid->setColWidth(c, pixelsToTwips(m_grid->fontMetrics().horizontalAdvance(heading) + 8));
        }
    }
    if (!rows.isEmpty()) {
        const QStringList fields = rows.split(QLatin1Char('|'));
        if (fields.size() > m_grid->Rows())
            m_grid->setRows(int(fields.size()));
        if (m_grid->Cols() > 0)
            for (int r = 0; r < fields.size(); ++r)
                m_grid->setTextMatrix(r, 0, fields[r]);
    }
}

int grdEntry::Rows() const { return m_grid->Rows(); }

void grdEntry::setRows(int rows)
{
    m_grid->setRows(rows);
    dropStaleEditor();
    propertyChanged(kRows);
}

QString grdEntry::TextMatrix(int row, int col) const { return m_grid->TextMatrix(row, col); }

void grdEntry::setTextMatrix(int row, int col, const QString& text)
{
    m_grid->setTextMatrix(row, col, text);
    propertyChanged(kTextMatrix);
}

int grdEntry::Cols() const { return m_grid->Cols(); }

void grdEntry::setCols(int cols)
{
    m_grid->setCols(cols);
    dropStaleEditor();
    propertyChanged(kCols);
}

int grdEntry::col() const { return m_grid->Col(); }

void grdEntry::setcol(int col)
{
    m_grid->setCol(col);
    propertyChanged(kCol);
    enterCellRoutine();
}

int grdEntry::Row() const { return m_grid->Row(); }

void grdEntry::setRow(int row)
{
    m_grid->setRow(row);
    propertyChanged(kRow);
    enterCellRoutine();
}

int grdEntry::ColWidth(int col) const { return m_grid->ColWidth(col); }

void grdEntry::setColWidth(int col, int twips)
{
    m_grid->setColWidth(col, twips);
    propertyChanged(kColWidth);
}

QString grdEntry::Text() const { return m_txt->Text(); }

void grdEntry::setText(const QString& text)
{
    m_txt->setText(text);
    propertyChanged(kText);
}

void grdEntry::setIncrement(int increment)
{
    m_increment = increment;
    propertyChanged(kIncrement);
}

void grdEntry::setColAlignment(int col, int alignment) { m_grid->setColAlignment(col, alignment); }

long grdEntry::BackColor_TextEntry() const { return forms::longFromColor(m_txt->palette().color(QPalette::Base)); }

void grdEntry::setBackColor_TextEntry(long bgr)
{
    m_txt->setBackColor(bgr);
    propertyChanged(kBackColor);
}

long grdEntry::ForeColor() const { return forms::longFromColor(m_txt->palette().color(QPalette::Text)); }

void grdEntry::setForeColor(long bgr)
{
    m_txt->setForeColor(bgr);
    propertyChanged(kForeColor);
}

// --- the property store ----------------------------------------------------------------------

void grdEntry::ReadProperties(const forms::PropertyBag& bag)
{
    const auto number = [&](const QString& key, int byDefault) {
        return rt::CLng(bag.ReadProperty(key, rt::Variant(byDefault)));
    };
    const auto text = [&](const QString& key) { return rt::TextOf(bag.ReadProperty(key, QString())); };

    // The size comes first, so that the saved fixed rows and columns fit the grid.
    const int rows = number(kRows, kDefaultRows);
    const int cols = number(kCols, kDefaultCols);
    m_grid->setRows(rows);
    m_grid->setCols(cols);
    m_grid->setFixedCols(number(kFixedCols, kDefaultFixedCols));
    m_grid->setFixedRows(number(kFixedRows, kDefaultFixedRows));
    m_formatString.clear();
    if (const QString format = text(kFormatString); !format.isEmpty())
        applyFormatString(format);
    m_grid->setRows(rows);
    m_grid->setCols(cols);
    m_grid->setCol(number(kCol, kDefaultCol));
    m_grid->setRow(number(kRow, kDefaultRow));
    // The text saved from the current cell goes back into that cell, once it is current again.
    if (m_grid->Rows() > 0 && m_grid->Cols() > 0) {
        m_grid->setText(text(kTextMatrix + QLatin1Char('0')));
        m_grid->setColWidth(0, number(kColWidth + QLatin1Char('0'), kDefaultColWidth0));
    }
    enterCellRoutine();
    m_txt->setText(text(kText));
    m_increment = number(kIncrement, kDefaultIncrement);
    m_txt->setBackColor(number(kBackColor, kDefaultBackColor));
    m_txt->setForeColor(number(kForeColor, kDefaultForeColor));
}

void grdEntry::WriteProperties(forms::PropertyBag& bag) const
{
    bag.WriteProperty(kFixedCols, FixedCols(), kDefaultFixedCols);
    bag.WriteProperty(kFixedRows, FixedRows(), kDefaultFixedRows);
    bag.WriteProperty(kFormatString, m_formatString, QString());
    bag.WriteProperty(kRows, Rows(), kDefaultRows);
    bag.WriteProperty(kTextMatrix + QLatin1Char('0'), m_grid->Text(), QString());
    bag.WriteProperty(kCols, Cols(), kDefaultCols);
    bag.WriteProperty(kCol, col(), kDefaultCol);
    bag.WriteProperty(kRow, Row(), kDefaultRow);
    bag.WriteProperty(kColWidth + QLatin1Char('0'), ColWidth(0), kDefaultColWidth0);
    bag.WriteProperty(kText, Text(), QString());
    bag.WriteProperty(kIncrement, m_increment, kDefaultIncrement);
    bag.WriteProperty(kBackColor, int(BackColor_TextEntry()), int(kDefaultBackColor));
    bag.WriteProperty(kForeColor, int(ForeColor()), int(kDefaultForeColor));
}

} // namespace qm::controls
