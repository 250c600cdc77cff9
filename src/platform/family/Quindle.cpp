/*
 * A grid for entering exam results, with one line edit laid over the value cell of the current
 * line. Load_Request() reads a request, or a group of requests, into m_lines, and Show_Exams()
 * then writes those lines into the grid, so they are called in that order. BeginEdit() and
 * CommitEdit() open and close the editor: m_editRow tells whether and where it is open, and
 * m_committing keeps the grid's own focus and cell changes from opening it again halfway. Mouse,
 * keyboard, Tab and loss of focus all end in this pair, and CellChanged fires only for a text that
 * differs from the one the editing began with.
 */
#include "platform/family/Quindle.h"

#include "platform/com/Registry.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyRouter.h"
#include "platform/forms/LengthLimit.h"
#include "platform/forms/Units.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace qm::family {

namespace {

// Makes the class creatable by this name; it runs during static initialization, before any grid
// exists.
const com::Registration registration(QStringLiteral("Sennick.Quindle"), [] { return std::make_unique<Quindle>(); });

// The positions are used as plain numbers further down: 2 result, 4 flag, 5 and 6 the limits, 8
// the request. Load_Request() fills its cells in this order.
const QStringList kExamCaptions = {QStringLiteral("Code"),    QStringLiteral("Exam"),    QStringLiteral("Result"),
                                   QStringLiteral("Unit"),    QStringLiteral("Flag"),    QStringLiteral("Min"),
                                   QStringLiteral("Max"), QStringLiteral("Normal Values"),
                                   QStringLiteral("Request")};
// One width for each caption; Show_Exams() reads as many widths as there are captions.
const int kExamWidths[] = {800, 2000, 1300, 800, 600, 600, 600, 1800, 1100};
const QStringList kLayoutCaptions = {QStringLiteral("Test"), QStringLiteral("Result"), QStringLiteral("Request")};
const int kLayoutWidths[] = {3000, 3500, 900};

// Walks up the parents, so it finds the grid from the grid itself, its viewport or its editor. The
// walk ends at the window, and an object that is no widget gives null at once.
Quindle* quindleOf(QObject* o)
{
    for (auto* w = qobject_cast<QWidget*>(o); w; w = w->parentWidget()) {
        if (auto* q = qobject_cast<Quindle*>(w))
            return q;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Tab inside the grid is the grid's own key (it raises KeyDown and goes on to the next line),
// so it is taken before the forms layer's key routing moves the focus along the tab order. The
// filter is installed after that routing's, which makes it run first.
class TabFilter : public QObject {
public:
    static void install()
    {
        static TabFilter* filter = nullptr;
        if (filter)
            return;
        // Creating the router here puts its filter in place first; Qt runs the filter installed
        // last before the earlier ones.
        forms::KeyRouter::instance();
        filter = new TabFilter;
        qApp->installEventFilter(filter);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An application filter sees the same key press again for each receiver it is passed to.
        // Acting only for the focus widget handles a press once.
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab with Ctrl or Alt is left to the normal handling.
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        Quindle* q = quindleOf(watched);
        if (!q || !forms::Form::of(q))
            return false;
        // Shift+Tab usually arrives as Backtab, but a Tab with the Shift modifier counts as
        // backwards too.
        const bool backwards = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        return q->handleTab(backwards, forms::KeyRouter::shiftOf(key->modifiers()));
    }

private:
    TabFilter() : QObject(qApp) {}
};

QString fieldText(const data::Recordset& rs, const char* name) { return rt::TextOf(rs.Fields(QLatin1String(name))); }

} // namespace

Quindle::Quindle(QWidget* parent) : FlexGrid(parent)
{
    TabFilter::install();
    setFixedRows(1);
    setFixedCols(1);
    // One row is the heading alone; data lines start at row 1.
    setRows(1);
    setCols(kExamCaptions.size());
    // A child of the viewport, which owns it, so the rectangle that visualRect() returns can be
    // used as its geometry unchanged.
    m_editor = new QLineEdit(viewport());
    m_editor->setObjectName(QStringLiteral("QuindleEditor"));
    m_editor->setFrame(false);
    m_editor->hide();
    m_editor->installEventFilter(this);
    forms::LengthLimit::of(m_editor).setMaximum(0);
    // Entering a cell opens the editor only while the grid itself has the focus, so setting the
    // current cell from code does not pull the focus in. m_committing holds it back during
    // moveToLine() and CommitEdit().
    EnterCell = [this] {
        if (hasFocus() && !m_committing)
            BeginEdit();
    };
}

Quindle::~Quindle() = default;

void Quindle::setConnection(std::shared_ptr<data::Connection> connection) { m_connection = std::move(connection); }

// A negative length counts as 0. The limit applies to the editor at once; BeginEdit() may raise it
// for a single cell.
void Quindle::setValueMaxLength(int length)
{
    m_valueMaxLength = qMax(0, length);
    forms::LengthLimit::of(m_editor).setMaximum(m_valueMaxLength);
}

// Form type "4" has the layout columns, with the result in column 1; any other type, and a grid
// with nothing loaded, uses column 2.
int Quindle::ValueCol() const { return m_formType == QLatin1String("4") ? 1 : 2; }

void Quindle::Load_Request(QString& RequestNum, std::int16_t& EntryMode)
{
    if (!m_connection)
        rt::raise(rt::errObjectNotSet, {}, QStringLiteral("Quindle"));
    data::Connection& cn = *m_connection;
    // Cleared before the first query, so a request that is not found leaves an empty list and not
    // the previous request's lines.
    m_lines.clear();
    m_formType.clear();
    auto request = cn.Execute(QStringLiteral("SELECT r.RequestNum, isnull(r.IDNum, '') AS IDNum, "
                                             "isnull(r.RefNum, '') AS RefNum, r.ExamCode, e.ExamName, e.FormType, "
                                             "isnull(e.SectionID, '') AS SectionID "
                                             "FROM LABORATORY..tbLabRequest r "
                                             "JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode "
                                             "WHERE r.RequestNum = ?"),
                              {RequestNum});
    // Because of the inner join, a request whose exam is not in the exam table also counts as not
    // found.
    if (request->EOF_())
        return;
    m_formType = fieldText(*request, "FormType");

    if (m_formType == QLatin1String("4")) {
        // The saved layout lines of this result column, else the exam's layout in one cell.
        const int column = EntryMode == 4 ? 2 : 1;
        auto saved = cn.Execute(QStringLiteral("SELECT isnull(LayoutLine, '') AS LayoutLine, "
                                               "isnull(ResultText, '') AS ResultText "
                                               "FROM LABORATORY..tbLabExamEntryResult "
                                               "WHERE RequestNum = ? AND ResultColumn = ? ORDER BY LineIndex"),
                                {RequestNum, column});
        // Three cells in the order of kLayoutCaptions: layout line, result, request number.
        for (; !saved->EOF_(); saved->MoveNext())
            m_lines.push_back({{fieldText(*saved, "LayoutLine"), fieldText(*saved, "ResultText"), RequestNum}});
        // Saved lines take precedence; the exam's layout is read only when nothing has been saved
        // for this column.
        if (!m_lines.empty())
            return;
        auto layout = cn.Execute(QStringLiteral("SELECT LayoutText FROM BUILD_FILE..tbcoLabExamLayout "
                                                "WHERE ExamCode = ? AND ResultColumn = ?"),
                                 {request->Fields(QStringLiteral("ExamCode")), column});
        if (!layout->EOF_())
            m_lines.push_back({{fieldText(*layout, "LayoutText"), QString(), RequestNum}});
        return;
    }

    // The requests entered on this grid.
    std::vector<std::pair<QString, QString>> requests; // request number, exam code
    // Runs parallel to requests: names[i] is the exam name of requests[i], so both must grow
    // together.
    std::vector<QString> names;
    // Form type "P" and a request without a reference number are entered alone. Otherwise the grid
    // takes the requests with the same IDNum, RefNum, form type and section, in order of request
    // number.
    if (m_formType == QLatin1String("P") || fieldText(*request, "RefNum").isEmpty()) {
        requests.emplace_back(fieldText(*request, "RequestNum"), fieldText(*request, "ExamCode"));
        names.push_back(fieldText(*request, "ExamName"));
    } else {
        auto group = cn.Execute(QStringLiteral("SELECT r.RequestNum, r.ExamCode, e.ExamName "
                                               "FROM LABORATORY..tbLabRequest r "
                                               "JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode "
                                               "WHERE r.IDNum = ? AND r.RefNum = ? AND e.FormType = ? "
                                               "AND isnull(e.SectionID, '') = ? ORDER BY r.RequestNum"),
                                {request->Fields(QStringLiteral("IDNum")), request->Fields(QStringLiteral("RefNum")),
                                 m_formType, request->Fields(QStringLiteral("SectionID"))});
        for (; !group->EOF_(); group->MoveNext()) {
            requests.emplace_back(fieldText(*group, "RequestNum"), fieldText(*group, "ExamCode"));
            names.push_back(fieldText(*group, "ExamName"));
        }
    }

    for (size_t i = 0; i < requests.size(); ++i) {
        const auto& [number, exam] = requests[i];
        auto lines = cn.Execute(QStringLiteral("SELECT LineCode, LineName, isnull(Unit, '') AS Unit, "
                                               "isnull(MinValue, '') AS MinValue, isnull(MaxValue, '') AS MaxValue, "
                                               "isnull(NormalText, '') AS NormalText "
                                               "FROM BUILD_FILE..tbcoLabExamLine WHERE ExamCode = ? ORDER BY LineNo"),
                                {exam});
        std::vector<QStringList> rows;
        for (; !lines->EOF_(); lines->MoveNext())
            rows.push_back({fieldText(*lines, "LineCode"), fieldText(*lines, "LineName"), QString(),
                            fieldText(*lines, "Unit"), QString(), fieldText(*lines, "MinValue"),
                            fieldText(*lines, "MaxValue"), fieldText(*lines, "NormalText"), number});
        // An exam without lines of its own gets one row with the exam's code and name. The code
        // then serves as the line code under which the saved result is looked up.
        if (rows.empty())
            rows.push_back({exam, names[i], QString(), QString(), QString(), QString(), QString(), QString(), number});
        // One query per row, by request number and line code. Both are needed, since two requests
        // on the grid can have the same line code. Without a saved result, cell 2 stays empty.
        for (QStringList& cells : rows) {
            auto saved = cn.Execute(QStringLiteral("SELECT isnull(ResultText, '') AS ResultText "
                                                   "FROM LABORATORY..tbLabExamEntryResult "
                                                   "WHERE RequestNum = ? AND LineCode = ?"),
                                    {number, cells[0]});
            if (!saved->EOF_())
                cells[2] = fieldText(*saved, "ResultText");
            m_lines.push_back({cells});
        }
    }
}

// Needs the lines and form type left by Load_Request(); it reads nothing from the database itself.
void Quindle::Show_Exams()
{
    if (IsEditing()) {
        m_editor->hide();
        m_editRow = -1;
    }
    const bool layout = m_formType == QLatin1String("4");
    const QStringList& captions = layout ? kLayoutCaptions : kExamCaptions;
    const int* widths = layout ? kLayoutWidths : kExamWidths;
    Clear();
    setCols(int(captions.size()));
    // The extra row is the heading, so m_lines[r] is shown in grid row r + 1.
    setRows(int(m_lines.size()) + 1);
    for (int c = 0; c < captions.size(); ++c) {
        setTextMatrix(0, c, captions[c]);
        setColWidth(c, widths[c]);
    }
    for (int r = 0; r < int(m_lines.size()); ++r) {
        const QStringList& cells = m_lines[size_t(r)].cells;
        for (int c = 0; c < cells.size() && c < Cols(); ++c)
            setTextMatrix(r + 1, c, cells[c]);
    }
    // Saved numbers outside their limits are marked as they were when typed.
    if (!layout) {
        // A ReadNumber handler, when set, decides alone what counts as a number; otherwise the
        // text must pass IsNumeric() before CDbl() converts it.
        const auto number = [this](const QString& text, double& out) {
            if (ReadNumber)
                return ReadNumber(text, out);
            if (!rt::IsNumeric(text))
                return false;
            out = rt::CDbl(text);
            return true;
        };
        for (int r = 1; r < Rows(); ++r) {
            const QString value = TextMatrix(r, 2);
            double v = 0, low = 0, high = 0;
            // The value and both limits must be numbers, or the row gets no flag. A line with only
            // a minimum is therefore not marked.
            if (value.isEmpty() || !number(value, v) || !number(TextMatrix(r, 5), low) || !number(TextMatrix(r, 6), high))
                continue;
            // The limits themselves are within range: with 3.5 and 5.1, a value of 3.1 gives LOW,
            // 5.1 gives an empty flag and 5.2 gives HIGH.
            const QString flag = v < low ? QStringLiteral("LOW") : v > high ? QStringLiteral("HIGH") : QString();
            setTextMatrix(r, 4, flag);
            if (!flag.isEmpty())
                for (int c = 0; c < Cols(); ++c)
                    if (QTableWidgetItem* it = item(r, c))
                        it->setBackground(forms::colorFromLong(0xC0FFFF));
        }
    }
    // Starts on the first value cell. With no lines there is only the heading, and no cell is
    // chosen.
    if (Rows() > 1)
        setCurrentCell(1, ValueCol()), setRow(1), setCol(ValueCol());
}

// Returns what the grid holds; a text still being typed is available only from EditorText().
QString Quindle::Get_CellValue(int Row, int Col) const { return TextMatrix(Row, Col); }

void Quindle::Set_CellValue(int Row, int Col, const QString& Value)
{
    setTextMatrix(Row, Col, Value);
    // The open editor must follow, or CommitEdit() would write its old text over the new value.
    // m_editStart is left alone on purpose, so that the commit still sees a change.
    if (IsEditing() && Row == m_editRow && Col == ValueCol())
        m_editor->setText(Value);
}

// Colours the whole current row, whatever the other two arguments are. The heading row and a row
// out of range are left untouched.
void Quindle::CellColor(long Color, int Unused, long Value)
{
    (void)Unused, (void)Value;
    const int r = Row();
    if (r < 1 || r >= Rows())
        return;
    for (int c = 0; c < Cols(); ++c) {
        // Writing a cell's own text back keeps its content while giving setTextMatrix() the chance
        // to create the item; the check after it covers a cell that still has none.
        if (!item(r, c))
            setTextMatrix(r, c, TextMatrix(r, c));
        if (QTableWidgetItem* it = item(r, c))
            it->setBackground(forms::colorFromLong(Color));
    }
}

bool Quindle::IsEditing() const { return m_editRow >= 0; }

// The hidden editor keeps its last text, so the result is empty unless an edit is open.
QString Quindle::EditorText() const { return IsEditing() ? m_editor->text() : QString(); }

// m_editRow must be set first, as it chooses the cell.
void Quindle::placeEditor()
{
    const QRect rect = visualRect(model()->index(m_editRow, ValueCol()));
    m_editor->setGeometry(rect);
}

void Quindle::BeginEdit()
{
    // A second call during an edit only returns the focus; the typed text and the starting text
    // stay. That is why several events can call this one after another.
    if (IsEditing()) {
        m_editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int r = Row();
    // Outside the value column and the data rows nothing opens, so callers that need an open
    // editor check IsEditing() afterwards.
    if (r < 1 || r >= Rows() || Col() != ValueCol())
        return;
    m_editRow = r;
    m_editStart = TextMatrix(r, ValueCol());
    // Never below the text loaded: passing through a line must not cut what it holds.
    forms::LengthLimit& limit = forms::LengthLimit::of(m_editor);
    // Must come before setText(). With a maximum of 10 and a stored text of 14 characters the
    // limit becomes 14; the next cell starts from 10 again.
    if (m_valueMaxLength > 0)
        limit.setMaximum(qMax(m_valueMaxLength, int(m_editStart.size())));
    m_editor->setText(m_editStart);
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
}

void Quindle::CommitEdit()
{
    // Without an open edit this does nothing, so events can call it freely. m_committing stops a
    // second entry while the steps below move the focus.
    if (!IsEditing() || m_committing)
        return;
    m_committing = true;
    const int r = m_editRow;
    const QString text = m_editor->text();
    // Remembered because the focus is taken back only if the editor had it; when it has already
    // gone to another control, it must stay there.
    const bool hadFocus = m_editor->hasFocus();
    // Reset before the focus moves: the editor's FocusOut then finds no open edit and does not
    // commit a second time.
    m_editRow = -1;
    if (hadFocus)
        setFocus(Qt::OtherFocusReason); // before the editor hides, so the focus stays in the grid
    m_editor->hide();
    // Against the text the editing began with: a canned result set into the cell meanwhile is
    // still a value entered.
    const bool changed = text != m_editStart;
    // The row can have disappeared while the editor was open.
    if (r < Rows())
        setTextMatrix(r, ValueCol(), text);
    m_editText = text;
    m_committing = false;
    // Fired last, when the cell and m_editText hold the new text and both flags are back, so a
    // handler can read the value or begin another edit.
    if (changed)
        forms::fire(this, CellChanged);
}

// Expects the previous edit to be committed; with one still open, BeginEdit() would only refocus
// the editor on the old line. Callers pass a row from 1 to Rows() - 1.
void Quindle::moveToLine(int row)
{
    m_committing = true; // the move opens the editor itself, once
    setRow(row);
    setCol(ValueCol());
    m_committing = false;
    setFocus(Qt::OtherFocusReason);
    BeginEdit();
}

// The KeyDown handler gets the key by reference and can cancel it by setting it to 0. Every path
// returns true, so the key does not go on to the form's key routing.
bool Quindle::handleTab(bool backwards, int shift)
{
    int keyCode = forms::vbKeyTab;
    if (KeyDown)
        forms::RunEvent(this, [&] { KeyDown(keyCode, shift); });
    if (keyCode == 0)
        return true;
    const bool inside = QApplication::focusWidget() == this || QApplication::focusWidget() == m_editor;
    if (!inside) // the handler moved the focus on
        return true;
    // Read before the commit, which resets m_editRow.
    const int row = IsEditing() ? m_editRow : Row();
    forms::RunEvent(this, [this] { CommitEdit(); });
    // With three lines Rows() is 4: Tab goes from row 1 to 2 and from 2 to 3, and from row 3 it
    // leaves the grid. Backwards, row 1 is the one that leaves.
    if (!backwards && row >= 1 && row < Rows() - 1) {
        moveToLine(row + 1);
        return true;
    }
    if (backwards && row > 1) {
        moveToLine(row - 1);
        return true;
    }
    if (forms::Form* form = forms::Form::of(this))
        form->MoveFocus(backwards);
    return true;
}

void Quindle::mousePressEvent(QMouseEvent* event)
{
    // Commits before the base class moves the current cell. BeginEdit() afterwards also covers a
    // click on the cell that is already current.
    CommitEdit();
    FlexGrid::mousePressEvent(event);
    BeginEdit();
}

void Quindle::keyPressEvent(QKeyEvent* event)
{
    // A key the editor did not use travels up to the grid; it is passed on, so the grid does not
    // act on it while the focus is elsewhere.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // A character typed on a value cell opens the editor with it.
    if (!IsEditing() && Col() == ValueCol() && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        BeginEdit();
        if (IsEditing()) {
            // Replaces the text BeginEdit() loaded, while m_editStart still holds the old one, so
            // the commit recognizes the change.
            m_editor->setText(event->text());
            return;
        }
    }
    if (!IsEditing() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        BeginEdit();
        return;
    }
    FlexGrid::keyPressEvent(event);
}

void Quindle::focusInEvent(QFocusEvent* event)
{
    FlexGrid::focusInEvent(event);
    // Coming into the grid opens the editor, once the focus has settled on the grid.
    if (!m_committing && event->reason() != Qt::OtherFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                BeginEdit();
        });
}

bool Quindle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor) {
        if (event->type() == QEvent::FocusOut && IsEditing()) {
            // At FocusOut Qt already reports the new focus widget. Any target but the grid,
            // including none at all, enters the value.
            QWidget* next = QApplication::focusWidget();
            if (next != this)
                forms::RunEvent(this, [this] { CommitEdit(); });
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Taken here, so that it does not travel on to the grid (a handler may have moved
                // the focus on already, which entered the value).
                const int row = m_editRow;
                forms::RunEvent(this, [this] { CommitEdit(); });
                if (row >= 1 && row < Rows() - 1 && hasFocus())
                    moveToLine(row + 1);
                return true;
            }
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                // The target is worked out before the commit. Up from row 1 gives 0, the heading,
                // and Down from the last line gives Rows(); in both cases the value is entered but
                // the line stays.
                const int row = m_editRow + (key->key() == Qt::Key_Down ? 1 : -1);
                forms::RunEvent(this, [this] { CommitEdit(); });
                if (row >= 1 && row < Rows())
                    moveToLine(row);
                return true;
            }
        }
    }
    return FlexGrid::eventFilter(watched, event);
}

} // namespace qm::family
