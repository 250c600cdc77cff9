// Opening a request in the real result windows, from Show_ResultEntry to the window drawn once:
// frmWithNormalValues (a numeric exam) and frmNVExams (a blood count), on databases of 10,000
// and 1,000,000 requests. Beside it, in interleaved rounds over the same requests:
//  - qt:   Qt alone building the same widgets (the stock class each control derives from, with
//          its name, place, font, palette and visibility), filling them with the values the real
//          window showed (texts, list items, grid cells) and drawing the window once: the floor
//          Qt allows for that window;
//  - sql:  the statements the opening ran, as SQLite saw them, run again on bare SQLite (one
//          connection, each statement prepared, stepped to its end and every column read).
// Prints per window and size the medians, entry / qt, entry / (qt + sql), and the entry's time
// at 1,000,000 against 10,000 requests.
//   build/bench/bench_entry
#include "BenchDatabase.h"
#include "BenchRounds.h"
#include "entry/clsResultEntry.h"
#include "entry/modMain.h"
#include "platform/data/SqliteBackend.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractSpinBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRequestsPerRound = 10;

// ---- the widgets of a window, as Qt alone would build them ----

struct WidgetShot {
    int parent = -1; // index in the list; -1: the window
    std::function<QWidget*(QWidget*)> make;
    QString kind, name, text;
    QRect geometry;
    bool hidden = false, enabled = true, editable = false;
    bool ownFont = false, ownPalette = false;
    QFont font;
    QPalette palette;
    QStringList items;
    int current = -1, checked = 0, rows = 0, columns = 0;
    QStringList cells;
    std::vector<int> widths;
    QString displayFormat;
    QDateTime moment;
    bool tabPage = false; // a page of the tab widget above, added with `text` as its caption
};

struct WindowShot {
    QString title;
    QSize size;
    std::vector<WidgetShot> widgets;
};

// The stock classes a control may derive from, the most derived first.
const std::vector<std::pair<const QMetaObject*, std::function<QWidget*(QWidget*)>>>& stockClasses()
{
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
bool makesItsOwnParts(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QScrollBar*>(w);
}

void shootOne(QWidget* c, int parent, WindowShot& shot);

// Every widget of the window, named or not, and every page of its tab widgets.
void shoot(QWidget* w, int parent, WindowShot& shot)
{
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
            const int me = static_cast<int>(shot.widgets.size());
            shot.widgets.push_back(std::move(page));
            shoot(tabs->widget(i), me, shot);
        }
        return;
    }
    if (makesItsOwnParts(w) && parent >= 0)
        return;
    for (QObject* child : w->children()) {
        auto* c = qobject_cast<QWidget*>(child);
        if (c && !c->isWindow() && !c->objectName().startsWith(QLatin1String("qt_")))
            shootOne(c, parent, shot);
    }
}

void shootOne(QWidget* c, int parent, WindowShot& shot)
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
        s.hidden = c->isHidden();
        s.enabled = c->isEnabled();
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

WindowShot shootWindow(QWidget& window)
{
    WindowShot shot;
    shot.title = window.windowTitle();
    shot.size = window.size();
    shoot(&window, -1, shot);
    return shot;
}

// Qt alone: the same widgets built, filled and drawn once.
void buildWithQt(const WindowShot& shot)
{
    QDialog window;
    window.setWindowTitle(shot.title);
    window.resize(shot.size);
    std::vector<QWidget*> made;
    made.reserve(shot.widgets.size());
    for (const WidgetShot& s : shot.widgets) {
        QWidget* parent = s.parent < 0 ? &window : made[static_cast<size_t>(s.parent)];
        QWidget* w = s.make(parent);
        if (s.tabPage) {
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
            x->setEditable(s.editable);
            x->addItems(s.items);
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
    benchmark::DoNotOptimize(window.grab().width());
}

// ---- the statements, again on bare SQLite ----

void runBare(sqlite3* db, const std::vector<std::string>& statements)
{
    for (const std::string& sql : statements) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "bare SQLite: %s\n  %s\n", sqlite3_errmsg(db), sql.c_str());
            std::exit(1);
        }
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        sqlite3_finalize(stmt);
    }
}

// ---- the real window ----

// The modal display draws the window once and closes it; the capture keeps what it showed.
class DrawOnce final : public qm::forms::Interaction {
public:
    std::function<void(qm::forms::Form&)> onShown;
    int messageBox(const qm::forms::MessageRequest&) override { return qm::forms::vbOK; }
    void showModal(qm::forms::Form& form) override
    {
        benchmark::DoNotOptimize(form.grab().width());
        if (onShown)
            onShown(form);
        form.ForceUnload();
    }
};

struct Case {
    const char* window;
    int kind; // the exam kind of the database's requests
};
const Case kCases[] = {{"frmWithNormalValues", 0}, {"frmNVExams", 3}};

// The requests of one round, what their windows showed and the statements they ran.
struct Captured {
    std::vector<QString> requests;
    std::vector<WindowShot> shots;
    std::vector<std::vector<std::string>> statements;
    size_t floorWidgets = 0, windowWidgets = 0; // of the first request's window
};

clsResultEntry* newEntry()
{
    auto* entry = new clsResultEntry;
    entry->setEmployeeCode(QStringLiteral("E1002"));
    entry->setCanVerify(true);
    return entry;
}

Captured capture(const bench::Database& db, const Case& c, DrawOnce& seam)
{
    Captured out;
    std::vector<std::string>* current = nullptr;
    qm::data::SetStatementObserver([&](const char* sql) {
        if (current)
            current->emplace_back(sql);
    });
    std::unique_ptr<clsResultEntry> entry(newEntry());
    WindowShot shot;
    bool shown = false;
    seam.onShown = [&](qm::forms::Form& form) {
        shown = form.objectName() == QLatin1String(c.window);
        shot = shootWindow(form);
        if (out.floorWidgets == 0) {
            out.floorWidgets = shot.widgets.size();
            out.windowWidgets = static_cast<size_t>(form.findChildren<QWidget*>().size());
        }
    };
    for (int k = 0; k < kRequestsPerRound; ++k) {
        out.requests.push_back(db.request(k, c.kind));
        out.statements.emplace_back();
        current = &out.statements.back();
        shown = false;
        entry->Show_ResultEntry(out.requests.back(), 0);
        current = nullptr;
        if (!shown) {
            std::fprintf(stderr, "%s did not open for %s\n", c.window, qPrintable(out.requests.back()));
            std::exit(1);
        }
        out.shots.push_back(shot);
    }
    seam.onShown = nullptr;
    entry.reset();
    qm::data::SetStatementObserver({});
    return out;
}

std::map<std::string, std::pair<size_t, size_t>>& widgetCounts()
{
    static std::map<std::string, std::pair<size_t, size_t>> counts;
    return counts;
}

std::string key(const Case& c, int n)
{
    return std::string(c.window) + "/" + std::to_string(n);
}

void BM_Open(benchmark::State& state, Case c)
{
    const int n = static_cast<int>(state.range(0));
    bench::Database& db = bench::database(n);
    bench::useDatabase(db);
    DrawOnce seam;
    qm::forms::Interaction* previous = qm::forms::setInteraction(&seam);
    const Captured cap = capture(db, c, seam);
    widgetCounts()[c.window] = {cap.floorWidgets, cap.windowWidgets};
    sqlite3* bare = qm::data::openSqliteFile(qm::data::databaseFile(db.folder), false);
    std::unique_ptr<clsResultEntry> entry(newEntry());
    bench::Rounds& rounds = bench::allRounds()[key(c, n)];
    for (auto _ : state) {
        const double seconds = rounds.run({
            {"entry", [&] { for (const QString& r : cap.requests) entry->Show_ResultEntry(r, 0); }},
            {"qt", [&] { for (const WindowShot& s : cap.shots) buildWithQt(s); }},
            {"sql", [&] { for (const auto& s : cap.statements) runBare(bare, s); }},
        });
        state.SetIterationTime(seconds / kRequestsPerRound);
    }
    entry.reset();
    sqlite3_close(bare);
    qm::forms::setInteraction(previous);
}

BENCHMARK_CAPTURE(BM_Open, frmWithNormalValues, kCases[0])->Arg(10000)->Arg(1000000)->UseManualTime()->Iterations(15)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Open, frmNVExams, kCases[1])->Arg(10000)->Arg(1000000)->UseManualTime()->Iterations(15)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarks(argc, argv, [] {
        auto& all = bench::allRounds();
        for (const Case& c : kCases) {
            const auto [floorCount, windowCount] = widgetCounts()[c.window];
            std::printf("%s: the Qt floor builds %zu widgets; the window holds %zu (the rest are the inner parts of "
                        "stock widgets, which the floor's widgets make themselves)\n", c.window, floorCount, windowCount);
            for (int n : {10000, 1000000}) {
                auto it = all.find(key(c, n));
                if (it == all.end() || it->second.count() == 0)
                    continue;
                const bench::Rounds& r = it->second;
                const double per = 1e6 / kRequestsPerRound;
                const auto [lo, hi] = r.spread("entry", {"qt", "sql"});
                std::printf("%s, %d requests: entry %.0f us, qt %.0f us, sql %.0f us; entry / qt %.2f, "
                            "entry / (qt + sql) ratio %.2f (spread %.2f-%.2f, medians of %zu interleaved rounds)\n",
                            c.window, n, r.wall("entry") * per, r.wall("qt") * per, r.wall("sql") * per,
                            r.ratio("entry", {"qt"}), r.ratio("entry", {"qt", "sql"}), lo, hi, r.count());
            }
            auto small = all.find(key(c, 10000)), large = all.find(key(c, 1000000));
            if (small != all.end() && large != all.end() && small->second.wall("entry") > 0)
                // Also against Qt's side of the same run, which a machine busy with other work slows alike.
                std::printf("%s: entry at 1,000,000 / 10,000 requests %.2f (%.2f measured against Qt's side)\n",
                            c.window, large->second.wall("entry") / small->second.wall("entry"),
                            large->second.ratio("entry", {"qt"}) / small->second.ratio("entry", {"qt"}));
        }
    });
}
