/*
 * Records a live window as a flat list of widget descriptions and builds an equal window from that
 * list out of stock Qt classes. shootWindow starts the walk, in which shoot and shootOne call each
 * other down the tree and append a parent before its children, so that buildWithQt can resolve
 * parent indexes in one forward pass. The recording holds values, not pointers into the window,
 * and can be rebuilt after that window is gone. For the SQL side, runBare prepares every text on
 * each call, while BareReplay keeps one prepared statement per distinct text; both read every
 * column of every row.
 */
#pragma once
// The floors of the benchmarks that show windows: a window's widgets as Qt alone builds them (the
// stock class each control derives from, with its name, place, font, palette, visibility and
// values, every page of its tab widgets), and statements captured from SQLite run again on a bare
// connection.
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/data/SqliteBackend.h"
#include <map>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// ---- the widgets of a window, as Qt alone would build them ----

struct WidgetShot {
    int parent = -1; // index in the list; -1: the window
    // Creates the stock widget under the parent it is given; it captures nothing from the recorded
    // window.
    std::function<QWidget*(QWidget*)> make;
    QString kind, name, text;
    QRect geometry;
    bool hidden = false, enabled = true, editable = false;
    // True when the font or palette was set on the widget itself. Otherwise the value below is
    // merely inherited, and the rebuilt widget inherits it from its own parent in the same way.
    bool ownFont = false, ownPalette = false;
    QFont font;
    QPalette palette;
    QStringList items;
    int current = -1, checked = 0, rows = 0, columns = 0;
    // Row by row: with 3 columns, row 2 column 1 is at 2 * 3 + 1 = 7. Holds rows * columns
    // entries, an empty string where the table has no item.
    QStringList cells;
    std::vector<int> widths;
    QString displayFormat;
    QDateTime moment;
    bool tabPage = false; // a page of the tab widget above, added with `text` as its caption
};

// The widgets stand in parent-first order: an entry's parent index is smaller than its own, which
// buildWithQt depends on.
struct WindowShot {
    QString title;
    QSize size;
    std::vector<WidgetShot> widgets;
};

// The stock classes a control may derive from, the most derived first.
inline const std::vector<std::pair<const QMetaObject*, std::function<QWidget*(QWidget*)>>>& stockClasses()
{
    // The first class a control inherits from wins, so a subclass has to stand before its base.
    // With QFrame ahead of QLabel, a label would be rebuilt as a plain frame and lose its text.
    // QWidget comes last and catches whatever matches nothing else, a QSpinBox for example.
    static const std::vector<std::pair<const QMetaObject*, std::function<QWidget*(QWidget*)>>> classes{
        {&QTableWidget::staticMetaObject, [](QWidget* p) { return new QTableWidget(p); }},
        {&QListWidget::staticMetaObject, [](QWidget* p) { return new QListWidget(p); }},
        {&QTextEdit::staticMetaObject, [](QWidget* p) { return new QTextEdit(p); }},
        {&QDateTimeEdit::staticMetaObject, [](QWidget* p) { return new QDateTimeEdit(p); }},
        {&QLineEdit::staticMetaObject, [](QWidget* p) { return new QLineEdit(p); }},
        {&QComboBox::staticMetaObject, [](QWidget* p) { return new QComboBox(p); }},
        {&QCheckBox::staticMetaObject, [](QWidget* p) { return new QCheckBox(p); }},
        {&QRadioButton::staticMetaObject, [](QWidget* p) { return new QRadioButton(p); }},
        {&QPushButton::staticMetaObject, [](QWidget* p) { return new QPushButton(p); }},
        {&QToolButton::staticMetaObject, [](QWidget* p) { return new QToolButton(p); }},
        {&QGroupBox::staticMetaObject, [](QWidget* p) { return new QGroupBox(p); }},
        {&QTabWidget::staticMetaObject, [](QWidget* p) { return new QTabWidget(p); }},
        {&QLabel::staticMetaObject, [](QWidget* p) { return new QLabel(p); }},
        {&QFrame::staticMetaObject, [](QWidget* p) { return new QFrame(p); }},
        {&QWidget::staticMetaObject, [](QWidget* p) { return new QWidget(p); }},
    };
    return classes;
}

// Stock widgets that make their own inner parts: those are made again by the floor's own
// widget, so the walk does not go inside them.
inline bool makesItsOwnParts(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QScrollBar*>(w);
}

// Declared ahead because shoot and shootOne call each other.
inline void shootOne(QWidget* c, int parent, WindowShot& shot);

// Every widget of the window, named or not, and every page of its tab widgets.
inline void shoot(QWidget* w, int parent, WindowShot& shot)
{
    // The pages are taken through the tab widget's own interface, because in the object tree they
    // lie inside a stacked widget that QTabWidget creates for itself.
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            WidgetShot page;
            page.parent = parent;
            page.tabPage = true;
            page.kind = QStringLiteral("QWidget");
            page.make = [](QWidget* p) { return new QWidget(p); };
            page.name = tabs->widget(i)->objectName();
            page.text = tabs->tabText(i);
            page.enabled = tabs->isTabEnabled(i);
            // The index the page is about to get: with 5 entries in the list it becomes entry 5.
            // An index stays valid while the recursion below makes the vector grow, where a
            // reference might not.
            const int me = static_cast<int>(shot.widgets.size());
            shot.widgets.push_back(std::move(page));
            shoot(tabs->widget(i), me, shot);
        }
        // The tab bar and the page stack are not recorded, since the rebuilt QTabWidget brings its
        // own.
        return;
    }
    // The window itself arrives with parent -1 and is walked whatever its class; the test applies
    // from its children down.
    if (makesItsOwnParts(w) && parent >= 0)
        return;
    // Children come in stacking order, and rebuilding them in that order keeps overlapping widgets
    // layered alike. Left out are child windows, such as dialogs owned by this one, and objects
    // with the qt_ prefix that Qt gives to its internal parts.
    for (QObject* child : w->children()) {
        auto* c = qobject_cast<QWidget*>(child);
        if (c && !c->isWindow() && !c->objectName().startsWith(QLatin1String("qt_")))
            shootOne(c, parent, shot);
    }
}

// Appends one widget with its values, then walks its children with the new entry as their parent.
inline void shootOne(QWidget* c, int parent, WindowShot& shot)
{
    {
        WidgetShot s;
        s.parent = parent;
        for (const auto& [meta, make] : stockClasses())
            if (c->metaObject()->inherits(meta)) {
                s.make = make;
                s.kind = QString::fromLatin1(meta->className());
                break;
            }
        s.name = c->objectName();
        s.geometry = c->geometry();
        // isHidden tells whether the widget itself is hidden. A widget on a tab page that is not
        // in front is invisible without being hidden, and testing visibility instead would hide it
        // for good in the rebuilt window.
        s.hidden = c->isHidden();
        s.enabled = c->isEnabled();
        // Qt sets these attributes when a font or palette is assigned to the widget itself, not
        // when it is inherited.
        s.ownFont = c->testAttribute(Qt::WA_SetFont);
        s.font = c->font();
        s.ownPalette = c->testAttribute(Qt::WA_SetPalette);
        s.palette = c->palette();
        if (auto* x = qobject_cast<QLabel*>(c))
            s.text = x->text();
        else if (auto* x = qobject_cast<QLineEdit*>(c))
            s.text = x->text();
        else if (auto* x = qobject_cast<QTextEdit*>(c))
            s.text = x->toPlainText();
        else if (auto* x = qobject_cast<QAbstractButton*>(c)) {
            s.text = x->text();
            s.checked = x->isChecked();
        } else if (auto* x = qobject_cast<QGroupBox*>(c))
            s.text = x->title();
        else if (auto* x = qobject_cast<QComboBox*>(c)) {
            for (int i = 0; i < x->count(); ++i)
                s.items << x->itemText(i);
            s.current = x->currentIndex();
            s.editable = x->isEditable();
            s.text = x->currentText();
        } else if (auto* x = qobject_cast<QDateTimeEdit*>(c)) {
            s.displayFormat = x->displayFormat();
            s.moment = x->dateTime();
        } else if (auto* x = qobject_cast<QTableWidget*>(c)) {
            s.rows = x->rowCount();
            s.columns = x->columnCount();
            // A cell without an item still adds an empty string, so that the row and column
            // arithmetic in buildWithQt holds.
            for (int r = 0; r < s.rows; ++r)
                for (int k = 0; k < s.columns; ++k)
                    s.cells << (x->item(r, k) ? x->item(r, k)->text() : QString());
            for (int k = 0; k < s.columns; ++k)
                s.widths.push_back(x->columnWidth(k));
        }
        const int me = static_cast<int>(shot.widgets.size());
        shot.widgets.push_back(std::move(s));
        shoot(c, me, shot);
    }
}

// Copies the window as it stands at the call, so its sizes and values should be final by then.
inline WindowShot shootWindow(QWidget& window)
{
    WindowShot shot;
    shot.title = window.windowTitle();
    shot.size = window.size();
    shoot(&window, -1, shot);
    return shot;
}

// Qt alone: the same widgets built, filled and drawn once.
inline void buildWithQt(const WindowShot& shot)
{
    // The dialog owns every widget made below and deletes them on return, so a call's time covers
    // building, drawing and destroying.
    QDialog window;
    window.setWindowTitle(shot.title);
    window.resize(shot.size);
    // Runs parallel to shot.widgets: every pass of the loop pushes exactly one widget, the tab
    // page branch included, or the parent indexes would point at the wrong widgets.
    std::vector<QWidget*> made;
    made.reserve(shot.widgets.size());
    for (const WidgetShot& s : shot.widgets) {
        QWidget* parent = s.parent < 0 ? &window : made[static_cast<size_t>(s.parent)];
        QWidget* w = s.make(parent);
        if (s.tabPage) {
            // The cast relies on shoot having given the page its tab widget as parent. The page
            // gets no geometry, because the tab widget sizes its pages itself.
            auto* tabs = static_cast<QTabWidget*>(parent);
            tabs->setTabEnabled(tabs->addTab(w, s.text), s.enabled);
            made.push_back(w);
            w->setObjectName(s.name);
            continue;
        }
        made.push_back(w);
        w->setObjectName(s.name);
        w->setGeometry(s.geometry);
        if (s.ownFont)
            w->setFont(s.font);
        if (s.ownPalette)
            w->setPalette(s.palette);
        if (s.hidden)
            w->hide();
        if (!s.enabled)
            w->setEnabled(false);
        if (auto* x = qobject_cast<QLabel*>(w))
            x->setText(s.text);
        else if (auto* x = qobject_cast<QLineEdit*>(w))
            x->setText(s.text);
        else if (auto* x = qobject_cast<QTextEdit*>(w))
            x->setPlainText(s.text);
        else if (auto* x = qobject_cast<QAbstractButton*>(w)) {
            x->setText(s.text);
            if (s.checked)
                x->setChecked(true);
        } else if (auto* x = qobject_cast<QGroupBox*>(w))
            x->setTitle(s.text);
        else if (auto* x = qobject_cast<QComboBox*>(w)) {
            // The order matters: a combo box takes edit text only once it is editable, and
            // choosing an index overwrites that text, so typed text that matches no item has to be
            // set last.
            x->setEditable(s.editable);
            x->addItems(s.items);
            // Adding items to an empty combo box selects the first one; a recorded -1 puts back
            // the state with nothing selected.
            x->setCurrentIndex(s.current);
            if (s.editable)
                x->setEditText(s.text);
        } else if (auto* x = qobject_cast<QDateTimeEdit*>(w)) {
            x->setDisplayFormat(s.displayFormat);
            x->setDateTime(s.moment);
        } else if (auto* x = qobject_cast<QTableWidget*>(w)) {
            x->setRowCount(s.rows);
            x->setColumnCount(s.columns);
            for (int r = 0; r < s.rows; ++r)
                for (int k = 0; k < s.columns; ++k)
                    x->setItem(r, k, new QTableWidgetItem(s.cells[r * s.columns + k]));
            for (int k = 0; k < s.columns; ++k)
                x->setColumnWidth(k, s.widths[static_cast<size_t>(k)]);
        }
    }
    // grab renders the window into a pixmap without showing it.
    benchmark::DoNotOptimize(window.grab().width());
}

// ---- the statements, again on bare SQLite ----

inline void runBare(sqlite3* db, const std::vector<std::string>& statements)
{
    // Preparing is part of the cost here, repeated for each text on each call. The connection
    // stays the caller's.
    for (const std::string& sql : statements) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "bare SQLite: %s\n  %s\n", sqlite3_errmsg(db), sql.c_str());
            std::exit(1);
        }
        const int columns = sqlite3_column_count(stmt);
        // Asking for the text makes SQLite extract the value and convert numbers, so that fetching
        // is counted and not just stepping.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        sqlite3_finalize(stmt);
    }
}

// The captured statements on a bare connection: each prepared once, then reset and stepped.
class BareReplay {
public:
    BareReplay(const QString& folder, std::vector<std::string> statements)
        : m_db(qm::data::openSqliteFile(qm::data::databaseFile(folder), false)), m_sql(std::move(statements))
    {
        for (std::string& sql : m_sql) {
            // Leading blanks go first, because the commit record is recognised by its prefix at
            // position 0. The text is changed in place, so run looks up the same key that is
            // prepared here.
            sql.erase(0, sql.find_first_not_of(" \t\r\n"));
            // The commit record's token is new for every save: bound, as the layer binds it.
            if (sql.rfind(kCommitRecord, 0) == 0)
                sql = kBoundCommitRecord;
            // A text that occurs again finds its statement already there; all commit records share
            // one, having been rewritten to the same text.
            auto& stmt = m_prepared[sql];
            if (!stmt && sqlite3_prepare_v2(m_db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "bare SQLite: %s\n  %s\n", sqlite3_errmsg(m_db), sql.c_str());
                std::exit(1);
            }
        }
    }
    ~BareReplay()
    {
        // Statements are finalized before closing, since sqlite3_close refuses a connection that
        // still has some.
        for (auto& [sql, stmt] : m_prepared)
            sqlite3_finalize(stmt);
        sqlite3_close(m_db);
    }
    void run()
    {
        for (const std::string& sql : m_sql) {
            sqlite3_stmt* stmt = m_prepared[sql];
            if (sql.rfind(kCommitRecord, 0) == 0) {
                // Counts on over all runs of this object: bench-1, bench-2 and so on, so no token
                // repeats within it.
                const std::string token = "bench-" + std::to_string(++m_saves);
                // SQLITE_TRANSIENT makes SQLite copy the token, which is destroyed at the end of
                // this block, before the statement is stepped.
                sqlite3_bind_text(stmt, 1, token.c_str(), int(token.size()), SQLITE_TRANSIENT);
            }
            const int columns = sqlite3_column_count(stmt);
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            if (rc != SQLITE_DONE) {
                std::fprintf(stderr, "bare SQLite: %s\n  %s\n", sqlite3_errmsg(m_db), sql.c_str());
                std::exit(1);
            }
            // Rewinds the statement for its next use, which may come in this same run if the text
            // is listed twice.
            sqlite3_reset(stmt);
        }
    }
    // Statements per run, repeated texts counted each time.
    size_t size() const { return m_sql.size(); }

private:
    static constexpr const char* kCommitRecord = "INSERT INTO sys_commits (token, made) ";
    // Must begin with kCommitRecord, as run uses that prefix to decide whether to bind a token.
    static constexpr const char* kBoundCommitRecord = "INSERT INTO sys_commits (token, made) VALUES (?, julianday('now'))";
    sqlite3* m_db;
    long m_saves = 0;
    std::vector<std::string> m_sql;
    std::map<std::string, sqlite3_stmt*> m_prepared;
};

} // namespace bench
