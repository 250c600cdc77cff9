#pragma once
// The window base of the forms layer. A window object exists before its controls do: the first
// touch (Top/Left/Width/Height/Caption/KeyPreview, a control looked up by name, Show) loads it,
// which makes its controls (SetupUi, usually the .ui class) and runs Form_Load once. Unload runs
// QueryUnload and Form_Unload, hides the window and ends a modal Show; the controls are made anew
// at the next load, while the object's own members keep their values.
//
// Unload may be called inside the window's own handler: the code after it still runs, the
// controls stay alive until the next load, and the modal Show returns after the handler.
//
// Keys: with KeyPreview on, Form_KeyDown/Form_KeyPress run before the control's KeyDown/KeyPress.
// KeyCode/KeyAscii are by reference: 0 swallows the key; a changed KeyAscii is the character the
// control receives. A letter typed with Alt or Ctrl is no character: KeyDown sees it, KeyPress does
// not, and no box types it. Tab moves along TabIndex, skipping hidden and disabled controls (also
// those in a disabled frame); Enter and Escape press only a button marked Default or Cancel.
//
// Form_Activate runs when the window is shown and again each time a modal window it opened closes.
//
// Geometry is in twips; Width and Height are the client area.
//
// A window is a Designer file with this layer's controls as promoted widgets (class
// qm::forms::TextBox, header "platform/forms/TextBox.h"; TabIndex, Index, Caption ... set as
// properties) and a subclass that holds the behaviour:
//
//   class frmExample : public qm::forms::Form {
//   public:
//       frmExample() { setObjectName("frmExample"); }   // the name is known before loading
//   protected:
//       void SetupUi() override
//       {
//           ui.setupUi(this);
//           ui.cmdSave->Click = [this] { Save_And_Print(false); };
//       }
//       void Form_Load() override { ... }
//   private:
//       Ui::frmExample ui{};   // null until the window loads
//   };
//
// Handlers are the controls' std::function members; the control layer runs them inside
// RunEvent (Events.h), so an error in one is shown and the window stays.
#include "platform/forms/Constants.h"
#include "platform/runtime/RuntimeError.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <vector>

namespace qm::forms {

class ControlBase;

class Form : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE setKeyPreview)

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString Name() const { return objectName(); }
    bool IsLoaded() const { return m_loaded; }
    // Loads the window when it is not loaded: SetupUi, then Form_Load.
    void EnsureLoaded();

    int Top();
    void setTop(int twips);
    int Left();
    void setLeft(int twips);
    int Width();
    void setWidth(int twips);
    int Height();
    void setHeight(int twips);
    QString Caption();
    void setCaption(const QString& caption);
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);
    // The pointer over this window (vbDefault, vbHourglass); the screen's is MousePointer.h.
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);

    // vbModal returns when the window has unloaded (or hidden itself); it goes through the
    // Interaction seam, so a test's scripted user answers it.
    void Show(int style = vbModeless);
    void ShowModal() { Show(vbModal); }
    void Hide() { hide(); }
    // Unloads the window (Form_QueryUnload, Form_Unload; either may cancel).
    void Unload();

    // The control named `name` (`name_index` in a control array); error 438 when the window has
    // none, 13 when it is of another kind.
    template <class T = QWidget>
    T& Control(const QString& name, int index = -1)
    {
        QWidget* w = findControl(name, index);
        T* typed = dynamic_cast<T*>(w);
        if (!typed)
            rt::raise(rt::errTypeMismatch, {}, name);
        return *typed;
    }
    bool HasControl(const QString& name, int index = -1);

    // The control that has the focus (or the widget, when it is no control of ours).
    QWidget* ActiveControl() const;
    // The original's sent Tab: queued, it moves the focus after the running handler returns.
    void SendTab(bool backwards = false);
    // Moves the focus to the next (previous) control in TabIndex order now; Validate of the
    // control that has the focus may keep it there. Returns whether the focus moved.
    bool MoveFocus(bool backwards = false);
    // The controls that can take the focus now, in tab order.
    QList<QWidget*> TabOrder() const;

    // A picture of the window as it would be drawn, also offscreen.
    QImage Picture();

    // The window `w` is in, when it is a Form.
    static Form* of(QWidget* w);
    // The window on top: the innermost modal window, or the active one.
    static Form* ActiveForm();

    // For the Interaction seam: runs the modal loop; `whenShown` runs once the window is up and
    // its Form_Activate has run.
    void RunModalLoop(const std::function<void()>& whenShown = {});
    // For the seam's failure path: unloads without asking the window.
    void ForceUnload();

protected:
    virtual void SetupUi() {}
    // After SetupUi, before Form_Load: every control made and its handlers set.
    virtual void Controls_Ready() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel, (void)UnloadMode; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_KeyDown(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
    virtual void Form_KeyUp(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }

    // For a window shown again and again (a shared dialog): the controls SetupUi made are kept
    // after an unload, and the next load puts them back as SetupUi made them (each control's own
    // properties, hidden, enabled, geometry; no event fires; no control has the focus) instead
    // of making them anew. Form_Load still runs at every load. Call it in the constructor.
    void KeepControlsBetweenShowings() { m_keepControls = true; }

    void setVisible(bool visible) override; // showing loads the window first
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    friend class KeyRouter;
    QWidget* findControl(const QString& name, int index);
    void discardControls();
    void prepareControls();
    void rememberControls();
    bool restoreControls();
    bool unload(int mode);
    void activate();

    bool m_loaded = false;
    bool m_loading = false;
    bool m_keyPreview = false;
    int m_mousePointer = vbDefault;
    bool m_keepControls = false;
    struct ControlState;
    std::vector<ControlState> m_madeControls; // as SetupUi made them, when they are kept
    QString m_madeTitle;
    QSize m_madeSize;
};

} // namespace qm::forms
