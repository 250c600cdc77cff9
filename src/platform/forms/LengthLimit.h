#pragma once
// The most characters an editor takes, as the database column behind it holds (a server refuses
// longer text). Typing past the maximum is refused, key by key. A paste or drop longer than the
// room left shows one message and inserts nothing: a result or remark cut to what fits would read
// as complete and be saved unnoticed, while a refused paste leaves the user to shorten it.
//
// Text that code assigns (a value loaded from the database) is never cut: a box holding more than
// its maximum shows it whole and lets the user shorten it, never lengthen it, so a save writes
// back what was stored unless the user changed it.
//
// Works on a QLineEdit, QPlainTextEdit or QTextEdit. In the multi-line editors a line break counts
// as the two characters of CR LF, as the saved text holds it.
#include <QObject>
#include <QString>

class QWidget;

namespace qm::forms {

class LengthLimit : public QObject {
public:
    // The limit of `editor`, made on first use and owned by it; maximum 0 is no limit.
    static LengthLimit& of(QWidget* editor);

    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);

    // The length of a text as the editor's Text would hand it back.
    int lengthOf(const QString& text) const;
    // Whether `text` fits in place of the selection; when it does not, shows the message (a paste
    // refused) or nothing (a key refused).
    bool admitsPaste(const QString& text) const;
    bool admitsKey(const QString& text) const;

    // Call before code assigns `text`: the box may then hold it whole.
    void admit(const QString& text);
    // For what came in by a road no key or paste takes (an input method, undo): removes the
    // characters before the cursor that lie beyond the maximum. True when it removed any.
    bool trimExcess() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LengthLimit(QWidget* editor);
    int room() const;
    int ceiling() const; // the maximum, or more while the box holds a longer assigned text
    void applyToLineEdit();
    void textChanged();
    bool multiLine() const;
    void showContextMenu(const QPoint& globalPos, const QPoint& localPos);

    QWidget* m_editor;
    int m_maximum = 0;
    int m_assigned = 0; // the length of the assigned text, lowered as the user shortens it
};

// The message a refused paste shows.
QString tooLongMessage(int pasted, int maximum, int room);

} // namespace qm::forms
