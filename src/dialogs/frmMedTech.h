#pragma once
// The signatories dialog that a result window shows after a successful save: the medical
// technologist who performed the result, the pathologist line, the verifier when the result is
// being verified, and, where the caller asks for it, the paper size of the report. Finish records
// the signatories of RequestNum in one transaction; Cancel records them the same way and tells
// the caller not to print. The close box records nothing and counts as cancelled.
//
// One object for the life of the component (SharedMedTech() in SharedDialogs.h); each showing
// makes the window anew and runs the start-up (Form_Load) with the options as the caller set
// them before touching a control or showing it. RequestNum, PaperSize and VerifierID keep their
// values between showings. Verify, Pathologist, ShowPaperSizeOption and NewFormat are options of
// one showing: the dialog clears them when the window closes, so a caller that does not set one
// never gets the one an earlier caller set for another request. Verify also holds only for the
// request that was current when it was set; a caller that sets it and then shows no dialog
// clears it (setVerify(false)).
#include "platform/forms/Form.h"

#include <memory>
#include <optional>

namespace Ui { class frmMedTech; }
namespace qm::forms { class TextBox; }

class frmMedTech : public qm::forms::Form {
    Q_OBJECT
    Q_PROPERTY(QString VerifierID MEMBER VerifierID)
    Q_PROPERTY(QString RequestNum READ RequestNum WRITE setRequestNum)
    Q_PROPERTY(QString Pathologist READ Pathologist WRITE setPathologist)
    Q_PROPERTY(QString PaperSize READ PaperSize WRITE setPaperSize)
    Q_PROPERTY(bool ShowPaperSizeOption READ showPaperSizeOption WRITE setShowPaperSizeOption)
    Q_PROPERTY(QString Cancelled READ Cancelled)
    Q_PROPERTY(bool Cancel READ cancelFlag WRITE setCancel)
    Q_PROPERTY(bool NewFormat READ newFormat WRITE setNewFormat)
    Q_PROPERTY(bool Verify READ verify WRITE setVerify)
    Q_PROPERTY(bool DeferRecording READ deferRecording WRITE setDeferRecording)

public:
    frmMedTech();
    ~frmMedTech() override;

    // The verifier's employee code: of the request at start-up, or as picked; read after closing.
    QString VerifierID;

    QString RequestNum() const { return m_requestNum; }
    void setRequestNum(const QString& requestNum) { m_requestNum = requestNum; }
    QString Pathologist() const { return m_pathologist; }
    void setPathologist(const QString& text) { m_pathologist = text; }
    // "H" half page, "W" whole page, "N" new format.
    QString PaperSize() const { return m_paperSize; }
    void setPaperSize(const QString& letter) { m_paperSize = letter; }
    void setShowPaperSizeOption(bool on);
    // "True" or "False".
    QString Cancelled() const;
    void setCancel(bool on) { m_cancelled = on; }
    void setNewFormat(bool on) { m_newFormat = on; }
    void setVerify(bool on);
    // For one showing: Finish and Cancel keep the signatories for Record_Signatories instead of
    // writing them, so that a caller writes them in the transaction of its own statements.
    void setDeferRecording(bool on) { m_defer = on; }
    // Writes what a deferred showing kept, inside the caller's transaction; nothing when the
    // showing kept nothing (closed by its close box). Errors reach the caller.
    Q_INVOKABLE void Record_Signatories();

    // The medical technologist's employee code as held now (start-up or pick).
    QString MedTechID() const { return m_medTechID; }

    // The window's picture for looking at it (tests, documentation).
    using Form::Picture;

protected:
    void SetupUi() override;
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    // The write-only members read back, for the property system only.
    bool showPaperSizeOption() const { return m_showPaperSizeOption == QStringLiteral("True"); }
    bool cancelFlag() const { return m_cancelled; }
    bool newFormat() const { return m_newFormat; }
    bool verify() const { return m_verify; }
    bool deferRecording() const { return m_defer; }

    void StartUp();
    bool VerifyInForce() const;
    void Load_DefaultPathologist(const QString& requestNum);
    void Pick_MedTech();
    void Pick_Verifier();
    void Pick_Person(qm::forms::TextBox& box, QString& id, QString& shown);
    void Pick_Pathologist();
    void Check_NameBox(qm::forms::TextBox& box, QString& id, const QString& shown, bool& Cancel);
    void Finish(bool cancelled);
    void Set_PaperSize();
    static QString ShownName(const QString& name, int minimumLength);

    std::unique_ptr<Ui::frmMedTech> ui;
    QString m_requestNum;
    QString m_pathologist;
    QString m_paperSize;
    QString m_showPaperSizeOption;
    bool m_cancelled = false;
    bool m_newFormat = false;
    bool m_verify = false;
    QString m_verifyRequest;   // the request that was current when Verify was set
    bool m_defer = false;
    struct KeptSignatories {
        QString request, medTechID, verifierID, pathologist;
        bool verify = false;
    };
    std::optional<KeptSignatories> m_kept;
    QString m_medTechID;
    // The texts the dialog put into the name boxes for the people it holds: a box showing
    // anything else was typed over and names nobody chosen.
    QString m_medTechShown;
    QString m_verifierShown;
};
