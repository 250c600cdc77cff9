#pragma once
// Whether a window's captions fit their controls at the windows' font: a label's, button's, check
// box's, option's and frame's text, each tab's caption, each date or time picker's text and a
// grid's label columns, against the room the control's style leaves for it; and whether the window
// has a title of its own.
#include "platform/forms/DTPicker.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/ScriptedUser.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTabBar>
#include <gtest/gtest.h>

namespace forms_support::test {

namespace captions_detail {

// The path of a control inside its window, for the messages.
inline QString pathOf(const QWidget* w, const qm::forms::Form& window)
{
    QStringList names;
    for (; w && w != &window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    return names.join(QLatin1Char('/'));
}

inline QString clipped(const QWidget* w, const qm::forms::Form& window, const QString& text, QSize need, QSize room)
{
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(pathOf(w, window), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

inline bool fits(QSize need, QSize room) { return need.width() <= room.width() && need.height() <= room.height(); }

// The room the text's ink takes: blanks at a line's ends show nothing, and a last line without
// descenders needs no room below its base line. A button's "&" marks an access key; a label's
// text is shown as it is.
enum class Marks { AccessKeys, Plain };
inline QSize inkSize(const QFontMetrics& fm, const QString& text, Marks marks, int wrapWidth = 0)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.trimmed();
    const int flags = (marks == Marks::AccessKeys ? Qt::TextShowMnemonic : 0) | (wrapWidth > 0 ? Qt::TextWordWrap : 0);
    const QRect laid = fm.boundingRect(QRect(0, 0, wrapWidth > 0 ? wrapWidth : 100000, 100000), flags, lines.join('\n'));
    const int rows = std::max(1, (laid.height() + fm.leading()) / fm.lineSpacing());
    static const QRegularExpression descender(QStringLiteral("[gjpqyQ,;()\\[\\]{}|_@/$]"));
    const bool below = rows > 1 || descender.match(lines.last()).hasMatch();
    const int height = (rows - 1) * fm.lineSpacing() + fm.ascent() + (below ? fm.descent() : 0);
    return {laid.width(), height};
}

// A button's, check box's or option's caption against the room its style gives the text.
template <class B>
inline void checkButtonText(const B* b, const qm::forms::Form& window, QStyle::SubElement contents, QStyle::SubElement indicator,
                     QStringList& out)
{
    if (b->text().isEmpty())
        return;
    const QSize need = inkSize(b->fontMetrics(), b->text(), Marks::AccessKeys);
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

inline void checkLabel(const QLabel* l, const qm::forms::Form& window, QStringList& out)
{
    if (l->text().isEmpty())
        return;
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QSize need = inkSize(l->fontMetrics(), l->text(), Marks::Plain, l->wordWrap() ? room.width() : 0);
    if (l->wordWrap()) {
        // A word longer than the line is cut, not wrapped.
        for (const QString& word : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            need.setWidth(std::max(need.width(), l->fontMetrics().horizontalAdvance(word)));
    }
    if (!fits(need, room.size()))
        out << clipped(l, window, l->text(), need, room.size());
}

inline void checkPicker(const qm::forms::DTPicker* p, const qm::forms::Form& window, QStringList& out)
{
    const QLineEdit* edit = p->findChild<QLineEdit*>();
    if (!edit || edit->text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0); // the line edit's own margin
    const QSize need = inkSize(edit->fontMetrics(), edit->text(), Marks::Plain);
    if (!fits(need, room.size()))
        out << clipped(p, window, edit->text(), need, room.size());
}

inline void checkTabs(const qm::forms::SSTab* t, const qm::forms::Form& window, QStringList& out)
{
    const QTabBar* bar = t->tabBar();
    int need = 0;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            need = std::max(need, bar->tabRect(i).right() + 1);
    if (need > t->width())
        out << clipped(t, window, QStringLiteral("tabs"), {need, bar->height()}, {t->width(), bar->height()});
}

// A frame's caption within the frame's width.
inline void checkFrame(const QGroupBox* f, const qm::forms::Form& window, QStringList& out)
{
    if (f->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(f);
    option.text = f->title();
    option.textAlignment = f->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    const QRect label = f->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, f);
    const QSize need = inkSize(f->fontMetrics(), f->title(), Marks::AccessKeys);
    const QSize room(std::min(label.right(), f->rect().right()) - std::max(label.left(), 0) + 1, label.height());
    if (need.width() > room.width())
        out << clipped(f, window, f->title(), need, room);
}

// A grid's label columns (its fixed columns: codes and names) against the room the grid's style
// leaves for a cell's text; a cell in a symbol font shows one glyph. The heading rows are left
// out: several windows bind their grids to rows whose field names head columns of set widths.
inline void checkGrid(const qm::forms::FlexGrid* g, const qm::forms::Form& window, QStringList& out)
{
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    for (int r = 0; r < g->rowCount(); ++r) {
        if (g->isRowHidden(r) || g->rowHeight(r) <= 1)
            continue;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QTableWidgetItem* item = g->item(r, c);
            if (!item || c >= g->FixedCols() || g->isColumnHidden(c) || g->columnWidth(c) <= 1)
                continue;
            const QString text = item->text().trimmed();
            const QVariant cellFont = item->data(Qt::FontRole);
            const QFont font = cellFont.isValid() ? cellFont.value<QFont>() : g->font();
            if (text.isEmpty() || text.contains(QLatin1Char('\n')) ||
                qm::forms::FlexGrid::shownText(text, font.family()) != text)
                continue;
            QStyleOptionViewItem option;
            option.initFrom(g);
            option.rect = g->visualRect(g->model()->index(r, c));
            option.features = QStyleOptionViewItem::HasDisplay;
            option.text = text;
            option.font = font;
            option.fontMetrics = QFontMetrics(font);
            const QRect room =
                g->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, g).adjusted(margin, 0, -margin, 0);
            const int need = option.fontMetrics.horizontalAdvance(text);
            if (need > room.width())
                out << clipped(g, window, QStringLiteral("(%1, %2) %3").arg(r).arg(c).arg(text), {need, 0}, {room.width(), 0});
        }
    }
}

// What does not fit on the window's page as it stands.
inline void checkShown(const qm::forms::Form& window, QStringList& out)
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
        else if (auto* f = qobject_cast<const QGroupBox*>(w))
            checkFrame(f, window, out);
        else if (auto* g = qobject_cast<const qm::forms::FlexGrid*>(w))
            checkGrid(g, window, out);
    }
}

} // namespace captions_detail

// The window's own title, and what does not fit of what it shows now.
inline QStringList ShownCaptionFaults(qm::forms::Form& window)
{
    QStringList out;
    const QString title = window.windowTitle().trimmed();
    if (title.isEmpty() || title == QCoreApplication::applicationName())
        out << QStringLiteral("no title of its own");
    qm::forms::ScriptedUser::settle();
    captions_detail::checkShown(window, out);
    return out;
}

// The same on each page of each of its tab controls in turn.
inline QStringList CaptionFaults(qm::forms::Form& window)
{
    QStringList out = ShownCaptionFaults(window);
    for (auto* tabs : window.findChildren<qm::forms::SSTab*>()) {
        if (!tabs->isVisibleTo(&window))
            continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            qm::forms::ScriptedUser::settle();
            captions_detail::checkShown(window, out);
        }
        tabs->setCurrentIndex(shown);
    }
    out.removeDuplicates();
    return out;
}

// Expects that what the window shows now fits, with the window's name in the message.
inline void ExpectShownCaptionsFit(qm::forms::Form& window)
{
    const QStringList faults = ShownCaptionFaults(window);
    EXPECT_TRUE(faults.isEmpty()) << window.Name().toStdString() << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace forms_support::test
