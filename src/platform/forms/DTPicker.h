#pragma once
// Date and time picker. Value is the language's date value. Format: 0 long date, 1 short date
// ("MM/dd/yyyy"), 2 time ("hh:mm:ss tt"), 3 custom, with CustomFormat written in the original's
// tokens (d dd ddd dddd M MM MMM MMMM yy yyyy h hh H HH m mm s ss t tt, text in single quotes).
// The text is always in the C locale, whatever the machine's locale. Change runs when the value
// changes.
#include "platform/forms/Control.h"
#include "platform/runtime/Date.h"

#include <QDateTimeEdit>

namespace qm::forms {

class DTPicker : public QDateTimeEdit, public ControlBase {
    Q_OBJECT
    Q_PROPERTY(int TabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(int Index READ Index WRITE setIndex)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(int Format READ Format WRITE setFormat)
    Q_PROPERTY(QString CustomFormat READ CustomFormat WRITE setCustomFormat)

public:
    enum { dtpLongDate = 0, dtpShortDate = 1, dtpTime = 2, dtpCustom = 3 };
    explicit DTPicker(QWidget* parent = nullptr);

    rt::Date Value() const;
    void setValue(const rt::Date& value);
    int Format() const { return m_format; }
    void setFormat(int format);
    QString CustomFormat() const { return m_customFormat; }
    void setCustomFormat(const QString& format);
    QString Text() const { return text(); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // The Qt display format for one of the original's formats.
    static QString qtFormat(const QString& original);

    std::function<void()> Change;

private:
    void applyFormat();
    int m_format = dtpShortDate;
    QString m_customFormat;
};

} // namespace qm::forms
