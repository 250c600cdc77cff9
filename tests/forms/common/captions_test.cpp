// Every registered window, opened on each demo request that reaches it (the dialogs on their own),
// has a title of its own, and every caption it shows fits its control at the windows' font: a
// label's, button's, check box's and option's text, each tab's caption, and each date or time
// picker's text.
#include "support/ResultWindowTest.h"

#include "dialogs/SharedDialogs.h"
#include "dialogs/frmListMedTech.h"
#include "dialogs/frmMedTech.h"
#include "dialogs/frmSearchPatho.h"
#include "entry/Dispatch.h"
#include "forms/microscopy/frmUrinalysisRefRange.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/DialogFont.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/SSTab.h"

#include <QLineEdit>
#include <QStyleOption>
#include <QTabBar>
#include <map>

namespace {

using qm::forms::Form;
using qm::forms::ScriptedUser;

// The path of a control inside its window, for the messages.
QString pathOf(const QWidget* w, const Form& window)
{
    QStringList names;
    for (; w && w != &window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    return names.join(QLatin1Char('/'));
}

QString clipped(const QWidget* w, const Form& window, const QString& text, QSize need, QSize room)
{
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(pathOf(w, window), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

bool fits(QSize need, QSize room) { return need.width() <= room.width() && need.height() <= room.height(); }

// The room the text's ink takes: blanks at a line's ends show nothing, and a last line without
// descenders needs no room below its base line.
QSize inkSize(const QFontMetrics& fm, const QString& text, int wrapWidth = 0)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.trimmed();
    const int flags = Qt::TextShowMnemonic | (wrapWidth > 0 ? Qt::TextWordWrap : 0);
    const QRect laid = fm.boundingRect(QRect(0, 0, wrapWidth > 0 ? wrapWidth : 100000, 100000), flags, lines.join('\n'));
    const int rows = std::max(1, (laid.height() + fm.leading()) / fm.lineSpacing());
    static const QRegularExpression descender(QStringLiteral("[gjpqyQ,;()\\[\\]{}|_@/$]"));
    const bool below = rows > 1 || descender.match(lines.last()).hasMatch();
    const int height = (rows - 1) * fm.lineSpacing() + fm.ascent() + (below ? fm.descent() : 0);
    return {laid.width(), height};
}

// A button's, check box's or option's caption against the room its style gives the text.
template <class B>
void checkButtonText(const B* b, const Form& window, QStyle::SubElement contents, QStyle::SubElement indicator,
                     QStringList& out)
{
    if (b->text().isEmpty())
        return;
    const QSize need = inkSize(b->fontMetrics(), b->text());
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    QRect room = b->style()->subElementRect(contents, &option, b);
    if (indicator != contents) {
        // The style's contents rectangle of a check box or option lies right of the indicator.
        const QRect mark = b->style()->subElementRect(indicator, &option, b);
        room.setLeft(std::max(room.left(), mark.right() + 1));
        room.setRight(std::min(room.right(), b->rect().right()));
    }
    if (!fits(need, room.size()))
        out << clipped(b, window, b->text(), need, room.size());
}

void checkLabel(const QLabel* l, const Form& window, QStringList& out)
{
    if (l->text().isEmpty())
        return;
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QSize need = inkSize(l->fontMetrics(), l->text(), l->wordWrap() ? room.width() : 0);
    if (l->wordWrap()) {
        // A word longer than the line is cut, not wrapped.
        for (const QString& word : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            need.setWidth(std::max(need.width(), l->fontMetrics().horizontalAdvance(word)));
    }
    if (!fits(need, room.size()))
        out << clipped(l, window, l->text(), need, room.size());
}

void checkPicker(const qm::forms::DTPicker* p, const Form& window, QStringList& out)
{
    const QLineEdit* edit = p->findChild<QLineEdit*>();
    if (!edit || edit->text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0); // the line edit's own margin
    const QSize need = inkSize(edit->fontMetrics(), edit->text());
    if (!fits(need, room.size()))
        out << clipped(p, window, edit->text(), need, room.size());
}

void checkTabs(const qm::forms::SSTab* t, const Form& window, QStringList& out)
{
    const QTabBar* bar = t->tabBar();
    int need = 0;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            need = std::max(need, bar->tabRect(i).right() + 1);
    if (need > t->width())
        out << clipped(t, window, QStringLiteral("tabs"), {need, bar->height()}, {t->width(), bar->height()});
}

// What does not fit on the window's page as it stands.
void checkShown(const Form& window, QStringList& out)
{
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (auto* l = qobject_cast<const QLabel*>(w); l && dynamic_cast<const qm::forms::ControlBase*>(w))
            checkLabel(l, window, out);
        else if (auto* c = qobject_cast<const QCheckBox*>(w))
            checkButtonText(c, window, QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxIndicator, out);
        else if (auto* o = qobject_cast<const QRadioButton*>(w))
            checkButtonText(o, window, QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonIndicator, out);
        else if (auto* b = qobject_cast<const QPushButton*>(w))
            checkButtonText(b, window, QStyle::SE_PushButtonContents, QStyle::SE_PushButtonContents, out);
        else if (auto* p = qobject_cast<const qm::forms::DTPicker*>(w))
            checkPicker(p, window, out);
        else if (auto* t = qobject_cast<const qm::forms::SSTab*>(w))
            checkTabs(t, window, out);
    }
}

// The window's own title, and what does not fit on each of its tab pages.
QStringList captionFaults(Form& window)
{
    QStringList out;
    const QString title = window.windowTitle().trimmed();
    if (title.isEmpty() || title == QCoreApplication::applicationName())
        out << QStringLiteral("no title of its own");
    ScriptedUser::settle();
    checkShown(window, out);
    for (auto* tabs : window.findChildren<qm::forms::SSTab*>()) {
        if (!tabs->isVisibleTo(&window))
            continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            ScriptedUser::settle();
            checkShown(window, out);
        }
        tabs->setCurrentIndex(shown);
    }
    out.removeDuplicates();
    return out;
}

void closeWindow(Form& f)
{
    for (const char* exit : {"cmdExam_1", "cmdExam", "cmdClose", "cmdCancel"})
        if (f.HasControl(QLatin1String(exit)) && f.Control(QLatin1String(exit)).isVisible() &&
            f.Control(QLatin1String(exit)).isEnabled() && ScriptedUser::click(f, QLatin1String(exit)) && !f.IsLoaded())
            return;
    if (f.IsLoaded())
        f.Unload();
}

struct DemoOpening {
    QString request;
    int resultIndex = 0;
    QString windowName; // opened by name where no format code opens the window
};

class CaptionsTest : public forms_support::test::ResultWindowTest {
protected:
    void SetUp() override { buildSignedIn({}); }

    // The window each demo request opens in, as the host's demo list opens it.
    std::map<QString, std::vector<DemoOpening>> demoOpenings()
    {
        std::map<QString, std::vector<DemoOpening>> out;
        auto rs = cn().Execute(QStringLiteral(
            "SELECT r.RequestNum, e.FormType, e.ValueType, h.ResultIndex, h.WindowName FROM tbLabRequest r "
            "JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode "
            "LEFT JOIN tbHostDemoRequest h ON h.RequestNum = r.RequestNum ORDER BY r.RequestNum"));
        for (; !rs->EOF_(); rs->MoveNext()) {
            DemoOpening o{qm::rt::TextOf(rs->Fields(0))};
            if (!rs->Fields(3).isNull())
                o.resultIndex = qm::rt::CInt(rs->Fields(3));
            o.windowName = qm::rt::TextOf(rs->Fields(4));
            const QString window = o.windowName.isEmpty()
                                       ? DispatchWindow(qm::rt::TextOf(rs->Fields(1)), qm::rt::TextOf(rs->Fields(2)), o.resultIndex)
                                       : o.windowName;
            out[window.toLower()].push_back(o);
        }
        rs->Close();
        return out;
    }

    // Every window that the opening shows, by name, with what does not fit in it.
    std::map<QString, QStringList> open(const DemoOpening& o)
    {
        std::map<QString, QStringList> seen;
        ScriptedUser user;
        std::function<void(Form&)> look = [&](Form& f) {
            seen[f.Name()] += captionFaults(f);
            if (f.Name() == QLatin1String("frmBethesda")) {
                // The chooser shows the chosen window over itself, and closes when that closes.
                user.onModal(look);
                ScriptedUser::click(f, QStringLiteral("cmdUse"));
                return;
            }
            closeWindow(f);
        };
        user.onModal(look);
        if (!o.windowName.isEmpty())
            entry->Show_ResultWindow(o.request, o.windowName);
        else
            entry->Show_ResultEntry(o.request, o.resultIndex);
        for (const QString& f : user.failures())
            seen[QStringLiteral("(scripted user)")] << f;
        return seen;
    }

    // A dialog as it shows over the first demo request; the preview with a report open.
    void checkDialog(Form& dialog, QStringList& faults)
    {
        modMain::Get_PatientInformation(QStringLiteral("LAB-0001"));
        if (dialog.Name() == QLatin1String("frmReportViewer"))
            modMain::Open_Report(QStringLiteral("\\GramStain.rpt"), QStringLiteral("LABORATORY"),
                                 {ctx().strAddress, QStringLiteral("LAB-0001")});
        dialog.Show();
        for (const QString& f : captionFaults(dialog))
            faults << QStringLiteral("%1: %2").arg(dialog.Name(), f);
        closeWindow(dialog);
        dialog.Unload();
    }
};

TEST_F(CaptionsTest, EveryWindowHasATitleAndItsCaptionsFitAtTheWindowsFont)
{
    ASSERT_TRUE(qm::forms::HasDialogFont())
        << "the windows' font \"" << qm::forms::kDialogFontFamily << "\" is missing: run scripts/install-deps";
    const auto openings = demoOpenings();
    QStringList faults;
    QStringList checked;
    QStringList unreached;
    for (const QString& name : qm::com::RegisteredNames()) {
        std::unique_ptr<QObject> object = qm::com::CreateObject(name);
        auto* form = qobject_cast<Form*>(object.get());
        if (!form)
            continue;
        const bool resultWindow = form->metaObject()->indexOfMethod("Fill_Results()") >= 0;
        const auto it = openings.find(name.toLower());
        if (!resultWindow) {
            // A dialog: as it loads over the first demo request.
            checkDialog(*form, faults);
            continue;
        }
        object.reset();
        if (it == openings.end()) {
            unreached << name;
            continue;
        }
        for (const DemoOpening& o : it->second)
            for (const auto& [window, found] : open(o)) {
                checked << window;
                for (const QString& f : found)
                    faults << QStringLiteral("%1 (%2): %3").arg(window, o.request, f);
            }
    }
    // The dialogs that the component keeps one of, and those a window makes for itself.
    checkDialog(SharedMedTech(), faults);
    checkDialog(SharedListMedTech(), faults);
    checkDialog(SharedSearchPatho(), faults);
    frmUrinalysisRefRange ranges;
    checkDialog(ranges, faults);
    for (const QString& name : unreached)
        if (!checked.contains(name, Qt::CaseInsensitive))
            faults << name + QStringLiteral(": no demo request opens it");
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
