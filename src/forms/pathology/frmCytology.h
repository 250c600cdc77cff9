#pragma once
// The cytology report: specimens, clinical diagnosis, three result lines (body fluids, FNAB site,
// CT scan guided), findings and cytologic diagnosis on two pages, the doctors and the conforming
// pathologist. A result line is kept as its tick, "|" and its text.
#include "forms/pathology/PathologyReportForm.h"

#include <memory>

namespace Ui { class frmCytology; }

class frmCytology : public PathologyReportForm {
    Q_OBJECT

public:
    frmCytology();
    ~frmCytology() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    static constexpr int kResultLines = 3;
    // "1|text": the tick, "|" and the text as typed.
    static QString Pack_ResultLine(int Value, const QString& Text);
    // Split at the first "|" only, so that the text may hold "|"; a first part that is no number
    // is a clear box, and a line without "|" is all text.
    static std::pair<int, QString> Unpack_ResultLine(const QString& Stored);

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    std::unique_ptr<Ui::frmCytology> m_ui;
};
