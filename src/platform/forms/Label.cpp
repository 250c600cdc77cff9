/*
 * Keeps the caption twice: the raw string, which Caption() hands back, and the stripped one that
 * QLabel draws. Plain text format is forced so that a caption holding markup is drawn as it
 * stands. A release of the left button and a double click run the Click and DblClick handlers,
 * after QLabel has had the event.
 */
#include "platform/forms/Label.h"

#include "platform/forms/Events.h"
#include "platform/forms/Units.h"

#include <QMouseEvent>

namespace qm::forms {

Label::Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QString Label::shownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                shown += QLatin1Char('&');
            // Steps onto the character after the mark: "&Save" gives "Save", "A&&B" gives "A&B",
            // and a lone "&" at the end shows nothing.
            ++i;
            if (i < caption.size() && caption[i] != QLatin1Char('&'))
                shown += caption[i];
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

void Label::setCaption(const QString& caption)
{
    m_caption = caption;
    QLabel::setText(shownCaption(caption));
}

long Label::BackColor() const { return longFromColor(palette().color(QPalette::Window)); }

void Label::setBackColor(long bgr) { setPaletteColor(*this, QPalette::Window, bgr); }

long Label::ForeColor() const { return longFromColor(palette().color(QPalette::WindowText)); }

void Label::setForeColor(long bgr) { setPaletteColor(*this, QPalette::WindowText, bgr); }

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        fire(this, Click);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    fire(this, DblClick);
}

} // namespace qm::forms
