#include "platform/forms/DTPicker.h"

#include "platform/forms/Events.h"

#include <QLocale>

namespace qm::forms {

DTPicker::DTPicker(QWidget* parent) : QDateTimeEdit(parent)
{
    setLocale(QLocale::c());
    // The picker holds a wall-clock value: as UTC, no value consults the machine's time zone.
    setTimeSpec(Qt::UTC);
    setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC));
    applyFormat();
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { fire(this, Change); });
}

rt::Date DTPicker::Value() const { return rt::Date::fromQDateTime(dateTime()); }

void DTPicker::setValue(const rt::Date& value)
{
    const QDateTime dt = value.toQDateTime();
    if (dt != dateTime())
        setDateTime(dt);
}

void DTPicker::setFormat(int format)
{
    m_format = format;
    applyFormat();
}

void DTPicker::setCustomFormat(const QString& format)
{
    m_customFormat = format;
    applyFormat();
}

void DTPicker::applyFormat()
{
    QString original;
    switch (m_format) {
    case dtpLongDate: original = QStringLiteral("dddd, MMMM dd, yyyy"); break;
    case dtpTime: original = QStringLiteral("hh:mm:ss tt"); break;
    case dtpCustom: original = m_customFormat.isEmpty() ? QStringLiteral("MM/dd/yyyy") : m_customFormat; break;
    default: original = QStringLiteral("MM/dd/yyyy"); break;
    }
    // A layout sets the format and the custom format one after the other: only a change is applied,
    // since every display format set makes the editor parse its text again.
    const QString format = qtFormat(original);
    if (format != displayFormat())
        setDisplayFormat(format);
    if (calendarPopup() != (m_format != dtpTime))
        setCalendarPopup(m_format != dtpTime);
}

QString DTPicker::qtFormat(const QString& original)
{
    // The original's h/hh are a 12-hour clock, Qt's only beside an AM/PM mark: the windows always
    // pair hh with tt, and a format with h and no t shows 24-hour time here.
    QString out;
    for (qsizetype i = 0; i < original.size();) {
        const QChar c = original[i];
        qsizetype run = 1;
        while (i + run < original.size() && original[i + run] == c)
            ++run;
        if (c == QLatin1Char('\'')) {
            const qsizetype end = original.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? original.size() : end + 1;
            out += original.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('t'))
            out += QStringLiteral("AP");
        else if (c == QLatin1Char('y'))
            out += run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
        else if (c.isLetter() && QStringLiteral("dMhHms").contains(c))
            out += QString(run, c);
        else if (c.isLetter())
            out += QLatin1Char('\'') + QString(run, c) + QLatin1Char('\'');
        else
            out += QString(run, c);
        i += run;
    }
    return out;
}

} // namespace qm::forms
