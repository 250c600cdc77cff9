#pragma once
// The signatories dialog as the result windows' driver uses it: the component's one frmMedTech,
// reached late bound (its properties by name, its rows' controls by name), so the windows need
// no header of it. Properties are set before a control is touched: the first touch creates the
// dialog's window and runs its start-up, which reads them.
//
// The dialog's VerifierID is the verifier of its last showing, whatever request that was for.
// Verifier_For keeps a save from recording a verifier chosen for another request.
#include <QString>
#include <memory>

class QObject;
namespace qm::forms { class Form; }

class Signatories {
public:
    explicit Signatories(QObject& dialog) : m_dialog(&dialog) {}

    void setRequestNum(const QString& RequestNum);
    void setVerify(bool Verify);
    void setShowPaperSizeOption(bool Show);
    void setPathologist(const QString& Pathologist);
    // For the next showing: Finish and Cancel keep the signatories for RecordDeferred.
    void setDeferRecording(bool Defer);
    // Writes the signatories a deferred showing kept, in the caller's transaction.
    void RecordDeferred();

    // A hidden row: its text box and search button disabled and invisible, its label invisible.
    void HideVerifierRow();
    void HideMedTechRow();
    // optPaperSize(2), "New Format", made visible.
    void OfferNewFormat();
    // optPaperSize(index) selected, the other two not.
    void SelectPaperOption(int index);

    // Modal; returns when the dialog has closed. Notes the request and verifier of this showing.
    void Show();

    bool Cancelled() const;
    QString PaperSize() const;
    QString VerifierID() const;

    qm::forms::Form& Window() const;

private:
    void set(const char* property, const QVariant& value);
    QVariant get(const char* property) const;
    void hideRow(const QString& box, const QString& button, int label);

    QObject* m_dialog;
};

// The component's one frmMedTech (SharedMedTech).
Signatories MedTechDialog();

// Puts another dialog object in place of the component's (a test's); null: the component's again.
void SetSignatoriesDialog(std::shared_ptr<QObject> dialog);

// The verifier a save records for RequestNum: the one chosen in the dialog when its last showing
// was for this request and named one, else the signed-in employee.
QString Verifier_For(const QString& RequestNum);
// Forgets the last showing (a new component, or a test).
void Forget_Signatories();
