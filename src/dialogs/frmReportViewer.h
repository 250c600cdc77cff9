#pragma once
// The report preview: the open report (modMain::rptCurrent) in the report viewer, fitted to the
// window. Esc closes it; the viewer's print button prints and closes it; closing releases the
// report. Created by name ("frmReportViewer") by Show_Report.
#include "platform/forms/Form.h"

#include "ui_frmReportViewer.h"

class frmReportViewer : public qm::forms::Form {
    Q_OBJECT
    // Accepted from the caller and not used: the viewer shows no group tree, and a direct print
    // never reaches this window.
    Q_PROPERTY(bool ShowGroupTree READ showGroupTree WRITE setShowGroupTree)
    Q_PROPERTY(bool DirectPrint READ directPrint WRITE setDirectPrint)

public:
    frmReportViewer();

    void setShowGroupTree(bool on) { m_showGroupTree = on; }
    void setDirectPrint(bool on) { m_directPrint = on; }

protected:
    void SetupUi() override;
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool showGroupTree() const { return m_showGroupTree; }
    bool directPrint() const { return m_directPrint; }
    void Form_Resize();
    void crViewer1_PrintButtonClicked();

    Ui::frmReportViewer ui{};
    bool m_showGroupTree = false;
    bool m_directPrint = false;
};
