#pragma once
// A tiny result window for the entry's tests: it has the by-name controls of every result window
// and Fill_Results, records what ran in which order and what it saw of the request context, and
// can be registered under the name of a real window.
#include "entry/modMain.h"
#include "platform/com/Registry.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/TextBox.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace entry::test {

struct WindowEvent {
    QString window;
    QString what;       // "Load", "Fill_Results", "Modal", "Destroyed"
    bool visible = false;
    int top = 0;
    int left = 0;
    QString patientName; // the request context's patient at that moment
    QString examCode;
};

class TestResultWindow : public qm::forms::Form {
    Q_OBJECT
public:
    explicit TestResultWindow(const QString& name) { setObjectName(name); }
    ~TestResultWindow() override { record(QStringLiteral("Destroyed")); }

    static std::vector<WindowEvent>& events()
    {
        static std::vector<WindowEvent> e;
        return e;
    }
    // What the next windows run in their Form_Load (the rights check, a failure ...).
    static std::function<void(TestResultWindow&)>& onLoad()
    {
        static std::function<void(TestResultWindow&)> f;
        return f;
    }

    Q_INVOKABLE void Fill_Results() { record(QStringLiteral("Fill_Results")); }

    void record(const QString& what)
    {
        const RequestContext& c = modMain::ctx();
        // Top and Left touch a window only once it is loaded; after its unload they would load it.
        const bool loaded = IsLoaded();
        events().push_back({objectName(), what, isVisible(), loaded ? Top() : 0, loaded ? Left() : 0,
                            c.strPatientName, c.strExamCode});
    }

protected:
    void SetupUi() override
    {
        auto* save = new qm::forms::CommandButton(this);
        save->setObjectName(QStringLiteral("cmdSave"));
        auto* verify = new qm::forms::CommandButton(this);
        verify->setObjectName(QStringLiteral("cmdVerify"));
        auto* print = new qm::forms::CommandButton(this);
        print->setObjectName(QStringLiteral("cmdPrint"));
        auto* frame = new qm::forms::Frame(this);
        frame->setObjectName(QStringLiteral("fraMedTech"));
        auto* box = new qm::forms::TextBox(frame);
        box->setObjectName(QStringLiteral("txtMedTech"));
    }
    void Form_Load() override
    {
        record(QStringLiteral("Load"));
        if (onLoad())
            onLoad()(*this);
    }
};

// Registers `factory` under `name` (none: takes the name's registration away) for the life of the
// object, and gives back what was registered before, so that later tests find the real windows.
class ScopedRegistration {
public:
    ScopedRegistration(const QString& name, qm::com::Factory factory)
        : m_name(name), m_previous(qm::com::RegisteredFactory(name))
    {
        if (factory)
            qm::com::RegisterClass(name, std::move(factory));
        else
            qm::com::UnregisterClass(name);
    }
    ~ScopedRegistration()
    {
        if (m_previous)
            qm::com::RegisterClass(m_name, m_previous);
        else
            qm::com::UnregisterClass(m_name);
    }
    ScopedRegistration(const ScopedRegistration&) = delete;
    ScopedRegistration& operator=(const ScopedRegistration&) = delete;

private:
    QString m_name;
    qm::com::Factory m_previous;
};

// The test window under `name` for the life of the object.
class ScopedWindow : public ScopedRegistration {
public:
    explicit ScopedWindow(const QString& name)
        : ScopedRegistration(name, [name] { return std::make_unique<TestResultWindow>(name); })
    {
    }
};

} // namespace entry::test
