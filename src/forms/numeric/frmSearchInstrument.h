#pragma once
// The instrument picker: lists the laboratory's instruments (analysers) and hands back the one
// chosen with Select or a double-click. Each showing starts with the three values empty and
// reloads the list; Close leaves them empty, so the caller sees no pick. A pick counts only when
// InstrumentID is not blank:
//
//   frmSearchInstrument& picker = SharedSearchInstrument();
//   picker.ShowModal();
//   if (!picker.InstrumentID().trimmed().isEmpty()) use(picker.InstrumentName());
#include "platform/forms/Form.h"

#include <memory>

namespace Ui { class frmSearchInstrument; }

class frmSearchInstrument : public qm::forms::Form {
    Q_OBJECT
    Q_PROPERTY(QString InstrumentID READ InstrumentID)
    Q_PROPERTY(QString InstrumentName READ InstrumentName)
    Q_PROPERTY(QString ReagentCode READ ReagentCode)

public:
    frmSearchInstrument();
    ~frmSearchInstrument() override;

    // The chosen instrument's identifier, trimmed; empty when nothing was chosen.
    QString InstrumentID() const { return m_instrumentID; }
    // Its name as stored (not trimmed).
    QString InstrumentName() const { return m_instrumentName; }
    // Its reagent code as stored; empty when it has none.
    QString ReagentCode() const { return m_reagentCode; }

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_InstrumentList();
    void Format_InstrumentGrid();
    void Choose();

    std::unique_ptr<Ui::frmSearchInstrument> ui;
    QString m_instrumentID;
    QString m_instrumentName;
    QString m_reagentCode;
};
