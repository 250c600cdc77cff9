/*
 * Runs a Qt combo box either with a typing box or as a plain list, and can put off that choice. A
 * combo built inside a LayoutScope stays undecided until setStyle is called or a method that
 * depends on the style calls Settle. The Qt signals connected here, activated and textEdited, come
 * from the user alone, so setListIndex and setText fire Click and Change themselves.
 */
#include "platform/forms/ComboBox.h"

#include "platform/forms/Events.h"
#include "platform/runtime/RuntimeError.h"

#include <QLineEdit>

namespace qm::forms {

namespace {
// A count and not a flag, so that scopes can nest: the delay ends with the outermost one.
int g_layoutDepth = 0;
} // namespace

ComboBox::LayoutScope::LayoutScope() { ++g_layoutDepth; }
ComboBox::LayoutScope::~LayoutScope() { --g_layoutDepth; }

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] { fire(this, Click); });
    if (g_layoutDepth > 0)
        m_styleChosen = false;
    else
        setStyle(vbComboDropdown);
}

// Const because the getters call it too. setStyle marks the style as chosen, so later calls do
// nothing. A new method that depends on isEditable() must call this first.
void ComboBox::Settle() const
{
    if (!m_styleChosen)
        const_cast<ComboBox*>(this)->setStyle(vbComboDropdown);
}

int ComboBox::Style() const
{
    Settle();
    return isEditable() ? vbComboDropdown : vbComboDropdownList;
}

void ComboBox::connectEditor()
{
    if (QLineEdit* edit = lineEdit())
        connect(edit, &QLineEdit::textEdited, this, [this] { fire(this, Change); });
}

void ComboBox::setStyle(int style)
{
    // Set before the early return below: an undecided combo given style 2 is already not editable,
    // and without the mark the next Settle would give it a typing box.
    m_styleChosen = true;
    const bool editable = style != vbComboDropdownList;
    if (editable == isEditable())
        return;
    if (editable) {
        // setEditable(true) would also build the drop-down list's popup, its list view and
        // scroll arrows, which a combo box otherwise builds when it first drops down.
        auto* edit = new QLineEdit(this);
        edit->setPalette(palette());
        setLineEdit(edit);
        // Only a combo that was given no size of its own is fitted to the new box.
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        setInsertPolicy(QComboBox::NoInsert);
        // Each switch to the typing style makes a new line edit, so the Change connection has to
        // be made again.
        connectEditor();
    } else {
        setEditable(false);
    }
}

void ComboBox::AddItem(const QString& item, int index)
{
    Settle();
    // Taken before the insert, because Qt makes the first item of an empty combo current and would
    // show its text in the box.
    const QString keep = isEditable() ? currentText() : QString();
    // An index outside the list appends: with 3 items, both -1 and 7 give position 3.
    const int at = index < 0 || index > count() ? count() : index;
    insertItem(at, item);
    // Adding an item neither selects it nor changes the typed text.
    if (count() == 1) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(keep);
    }
    m_newIndex = at;
}

void ComboBox::RemoveItem(int index)
{
    Settle();
    if (index < 0 || index >= count())
        rt::raise(rt::errInvalidCall, {}, objectName());
    removeItem(index);
}

void ComboBox::Clear()
{
    Settle();
    clear();
    m_newIndex = -1;
}

QString ComboBox::List(int index) const { return index >= 0 && index < count() ? itemText(index) : QString(); }

void ComboBox::setList(int index, const QString& item)
{
    Settle();
    if (index < 0 || index >= count())
        rt::raise(381, QStringLiteral("Invalid property array index"), objectName());
    setItemText(index, item);
}

void ComboBox::setListIndex(int index)
{
    Settle();
    if (index < -1 || index >= count())
        rt::raise(380, QStringLiteral("Invalid property value"), objectName());
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    if (index == -1 && isEditable())
        setEditText(QString());
    fire(this, Click);
}

int ComboBox::ItemData(int index) const
{
    if (index < 0 || index >= count())
        rt::raise(381, QStringLiteral("Invalid property array index"), objectName());
    return QComboBox::itemData(index).toInt();
}

void ComboBox::setItemData(int index, int value)
{
    if (index < 0 || index >= count())
        rt::raise(381, QStringLiteral("Invalid property array index"), objectName());
    QComboBox::setItemData(index, value);
}

QString ComboBox::Text() const
{
    Settle();
    return isEditable() ? currentText() : (currentIndex() >= 0 ? currentText() : QString());
}

void ComboBox::setText(const QString& text)
{
    Settle();
    if (isEditable()) {
        if (text != currentText()) {
            setEditText(text);
            fire(this, Change);
        }
        return;
    }
    // MatchFixedString ignores case, so "serum" selects an item "Serum". Empty text that is no
    // item passes the check below and gives -1, which clears the selection.
    const int found = findText(text, Qt::MatchFixedString);
    if (found < 0 && !text.isEmpty())
        rt::raise(383, QStringLiteral("'Text' property is read-only"), objectName());
    setListIndex(found);
}

void ComboBox::showPopup()
{
    Settle();
    // Fired before the list opens, so a handler can still fill it.
    fire(this, DropDown);
    QComboBox::showPopup();
}

} // namespace qm::forms
