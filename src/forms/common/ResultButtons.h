#pragma once
// The button panel of every result window: the frame fraMedTech "For Med Tech" with cmdVerify and
// cmdPrint, then cmdSave and the Exit button cmdExam, with the captions, tool tips and tab order
// all the windows share. A window's .ui file places it as a promoted widget (class ResultButtons,
// header "forms/common/ResultButtons.h") and sets what differs:
//   Horizontal     the four side by side (a strip under the entries) instead of one above another
//   FlatButtons    cmdSave and cmdExam as flat buttons
//   MedTechCaption the frame's caption ("For MT" on one window)
//   ExitIndex      cmdExam as element N of a one-element control array (cmdExam_1); -1: no array
//   FirstTabIndex  the TabIndex of cmdVerify; the others follow it
// The controls keep their own names, so the shared procedures find them on the window by name.
#include <QWidget>

namespace qm::forms {
class CommandButton;
class Frame;
} // namespace qm::forms

class ResultButtons : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Horizontal READ Horizontal WRITE setHorizontal)
    Q_PROPERTY(bool FlatButtons READ FlatButtons WRITE setFlatButtons)
    Q_PROPERTY(QString MedTechCaption READ MedTechCaption WRITE setMedTechCaption)
    Q_PROPERTY(int ExitIndex READ ExitIndex WRITE setExitIndex)
    Q_PROPERTY(int FirstTabIndex READ FirstTabIndex WRITE setFirstTabIndex)

public:
    explicit ResultButtons(QWidget* parent = nullptr);

    bool Horizontal() const { return m_horizontal; }
    void setHorizontal(bool on);
    bool FlatButtons() const { return m_flat; }
    void setFlatButtons(bool on);
    QString MedTechCaption() const;
    void setMedTechCaption(const QString& caption);
    int ExitIndex() const { return m_exitIndex; }
    void setExitIndex(int index);
    int FirstTabIndex() const { return m_firstTab; }
    void setFirstTabIndex(int tabIndex);

    qm::forms::Frame& fraMedTech() const { return *m_frame; }
    qm::forms::CommandButton& cmdVerify() const { return *m_verify; }
    qm::forms::CommandButton& cmdPrint() const { return *m_print; }
    qm::forms::CommandButton& cmdSave() const { return *m_save; }
    qm::forms::CommandButton& cmdExam() const { return *m_exit; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeOuterButtons();
    void arrange();

    qm::forms::Frame* m_frame = nullptr;
    qm::forms::CommandButton* m_verify = nullptr;
    qm::forms::CommandButton* m_print = nullptr;
    qm::forms::CommandButton* m_save = nullptr;
    qm::forms::CommandButton* m_exit = nullptr;
    bool m_horizontal = false;
    bool m_flat = false;
    int m_exitIndex = -1;
    int m_firstTab = 0;
};
