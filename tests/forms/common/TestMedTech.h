#pragma once
// A stand-in for the signatories dialog with the members and row controls the driver uses. Its
// start-up takes the verifier the test says the user will pick; Finish and Cancel record the
// paper size, clear Verify and close, Cancel also sets Cancelled. Each showing is recorded as
// the user saw it.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"

#include <vector>

namespace forms_common::test {

class TestMedTech : public qm::forms::Form {
    Q_OBJECT
    Q_PROPERTY(QString RequestNum MEMBER RequestNum)
    Q_PROPERTY(bool Verify MEMBER Verify)
    Q_PROPERTY(bool ShowPaperSizeOption MEMBER ShowPaperSizeOption)
    Q_PROPERTY(QString Pathologist MEMBER Pathologist)
    Q_PROPERTY(QString Cancelled READ Cancelled)
    Q_PROPERTY(QString PaperSize MEMBER PaperSize)
    Q_PROPERTY(QString VerifierID MEMBER VerifierID)
    Q_PROPERTY(bool DeferRecording MEMBER DeferRecording)

public:
    TestMedTech() { setObjectName(QStringLiteral("frmMedTech")); }

    struct Showing {
        QString request;
        bool verify = false;
        bool paperShown = false;
        QString pathologist;
        bool verifierRow = true;
        bool medTechRow = true;
        bool newFormat = false;
        int paperOption = -1;
    };

    QString RequestNum, Pathologist, PaperSize, VerifierID;
    bool Verify = false;
    bool ShowPaperSizeOption = false;
    bool DeferRecording = false;
    int deferredRecords = 0; // Record_Signatories calls after a deferred showing
    bool cancelled = false;
    QString pickVerifier; // the verifier the user chooses at the next showing
    std::vector<Showing> showings;

    QString Cancelled() const { return cancelled ? QStringLiteral("True") : QStringLiteral("False"); }
    Q_INVOKABLE void Record_Signatories() { ++deferredRecords; }

    // What the user sees now; the scripted user's action calls it before pressing a button.
    void recordShowing()
    {
        Showing s{RequestNum, Verify, ShowPaperSizeOption, Pathologist};
        s.verifierRow = Control("txtVerified").isVisibleTo(this) && Control("Label1", 2).isVisibleTo(this);
        s.medTechRow = Control("txtMedTech").isVisibleTo(this) && Control("Label1", 0).isVisibleTo(this);
        s.newFormat = Control("optPaperSize", 2).isVisibleTo(this);
        for (int i = 0; i < 3; ++i)
            if (Control<qm::forms::OptionButton>("optPaperSize", i).Value())
                s.paperOption = i;
        showings.push_back(s);
    }

protected:
    void SetupUi() override
    {
        auto make = [this]<class T>(T* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            return w;
        };
        make(new qm::forms::TextBox(this), "txtMedTech");
        make(new qm::forms::CommandButton(this), "cmdMedTech");
        make(new qm::forms::TextBox(this), "txtVerified");
        make(new qm::forms::CommandButton(this), "cmdMedtect2");
        for (const char* n : {"Label1_0", "Label1_1", "Label1_2"})
            make(new qm::forms::Label(this), n);
        for (const char* n : {"optPaperSize_0", "optPaperSize_1", "optPaperSize_2"})
            make(new qm::forms::OptionButton(this), n);
        make(new qm::forms::CommandButton(this), "cmdFinish")->Click = [this] { finish(false); };
        make(new qm::forms::CommandButton(this), "FlatBttn1")->Click = [this] { finish(true); };
    }
    void Form_Load() override
    {
        cancelled = false;
        VerifierID = pickVerifier;
        Control<qm::forms::OptionButton>("optPaperSize", 0).setValue(true);
        Control("optPaperSize", 2).setVisible(false);
    }

private:
    void finish(bool cancel)
    {
        const char* letters[] = {"H", "W", "N"};
        for (int i = 0; i < 3; ++i)
            if (Control<qm::forms::OptionButton>("optPaperSize", i).Value())
                PaperSize = QLatin1String(letters[i]);
        Unload();
        Verify = false;
        DeferRecording = false;
        cancelled = cancel;
    }
};

} // namespace forms_common::test
