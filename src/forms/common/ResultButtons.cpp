/*
 * Builds and lays out the four result buttons, two in a titled frame and two below or beside it.
 * The framed pair stays for the panel's life, but Save and Exit are deleted and made anew when the
 * flat look changes. Their indexes are therefore kept in members and put on the new buttons, so
 * the properties can be set in any order. References to Save or Exit, and handlers set on them, do
 * not survive that change.
 */
#include "forms/common/ResultButtons.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/FlatButton.h"
#include "platform/forms/Frame.h"

using qm::forms::CommandButton;

namespace {

constexpr int kGap = 4;
constexpr int kFrameTitle = 18;

CommandButton* makeButton(QWidget* parent, bool flat, const char* name, const char* caption, const char* tip)
{
    CommandButton* b = flat ? new qm::forms::FlatButton(parent) : new CommandButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCaption(QString::fromUtf8(caption));
    if (tip)
        b->setToolTip(QString::fromUtf8(tip));
    // A child made after its parent is already on screen stays hidden until shown, as happens when
    // the outer pair is replaced later.
    b->show();
    return b;
}

} // namespace

ResultButtons::ResultButtons(QWidget* parent) : QWidget(parent)
{
    m_frame = new qm::forms::Frame(this);
    m_frame->setObjectName(QStringLiteral("fraMedTech"));
    m_frame->setCaption(QStringLiteral("For Med Tech"));
    m_verify = makeButton(m_frame, false, "cmdVerify", "&Verify && Save", "For Med Tech");
    m_print = makeButton(m_frame, false, "cmdPrint", "Verify, Save && &Print ", "For Med Tech");
    makeOuterButtons();
}

void ResultButtons::makeOuterButtons()
{
    delete m_save;
    delete m_exit;
    // A flat Save carries no tool tip on the windows that have one.
    m_save = makeButton(this, m_flat, "cmdSave", "&Save", m_flat ? nullptr : "For Clerk");
    m_exit = makeButton(this, m_flat, "cmdExam", "E&xit", nullptr);
    // Leaving by Exit must not first insist on what the window checks when the focus moves on.
    m_exit->setCausesValidation(false);
    setExitIndex(m_exitIndex);
    setFirstTabIndex(m_firstTab);
    arrange();
}

void ResultButtons::setHorizontal(bool on)
{
    m_horizontal = on;
    arrange();
}

void ResultButtons::setFlatButtons(bool on)
{
    // Setting the same value again must not replace the buttons, as that would drop the handlers
    // already set on them.
    if (on == m_flat)
        return;
    m_flat = on;
    makeOuterButtons();
}

QString ResultButtons::MedTechCaption() const { return m_frame->Caption(); }
void ResultButtons::setMedTechCaption(const QString& caption) { m_frame->setCaption(caption); }

void ResultButtons::setExitIndex(int index)
{
    m_exitIndex = index;
    m_exit->setObjectName(index >= 0 ? QStringLiteral("cmdExam_%1").arg(index) : QStringLiteral("cmdExam"));
    m_exit->setIndex(index);
}

void ResultButtons::setFirstTabIndex(int tabIndex)
{
    m_firstTab = tabIndex;
    int t = tabIndex;
    // A first index of 10 gives 10, 11, 12 and 13 in this order.
    for (CommandButton* b : {m_verify, m_print, m_save, m_exit})
        b->setTabIndex(t++);
}

void ResultButtons::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// Vertical: the frame takes the upper half, Save and Exit share the lower. Horizontal: the frame
// takes the left two thirds (its captions are the long ones), Save and Exit a sixth each.
void ResultButtons::arrange()
{
    const int w = width();
    const int h = height();
    if (m_horizontal) {
        // For a panel of 600 by 60 the frame is 396 wide and its two buttons 192 each, at 4 and
        // 200. Save and Exit get 96 each, at 400 and 500, which leaves a gap of 4 at the right
        // edge.
        const int frameW = w * 2 / 3 - kGap;
        m_frame->setGeometry(0, 0, frameW, h);
        const int bw = (frameW - 3 * kGap) / 2;
        // The minimum of 10 takes over once the panel is lower than 32.
        const int bh = qMax(h - kFrameTitle - kGap, 10);
        m_verify->setGeometry(kGap, kFrameTitle, bw, bh);
        m_print->setGeometry(2 * kGap + bw, kFrameTitle, bw, bh);
        const int outerW = (w - frameW - 3 * kGap) / 2;
        const int top = kFrameTitle / 2;
        m_save->setGeometry(frameW + kGap, top, outerW, h - top - kGap);
        m_exit->setGeometry(frameW + 2 * kGap + outerW, top, outerW, h - top - kGap);
        return;
    }
    // For a height of 200 the frame takes 100 and its buttons 37 each, at 18 and 59. Save and Exit
    // get 44 each, at 104 and 152, ending 4 above the lower edge.
    const int frameH = h / 2;
    m_frame->setGeometry(0, 0, w, frameH);
    const int bh = (frameH - kFrameTitle - 2 * kGap) / 2;
    m_verify->setGeometry(kGap, kFrameTitle, w - 2 * kGap, bh);
    m_print->setGeometry(kGap, kFrameTitle + bh + kGap, w - 2 * kGap, bh);
    const int outerH = (h - frameH - 3 * kGap) / 2;
    m_save->setGeometry(kGap, frameH + kGap, w - 2 * kGap, outerH);
    m_exit->setGeometry(kGap, frameH + 2 * kGap + outerH, w - 2 * kGap, outerH);
}
