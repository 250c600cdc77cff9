#pragma once
// The computation dialog of the numeric-results window: creatinine clearance (exam code 1) from
// the urine and serum creatinine and the 24-hour urine volume, or total urine protein (any other
// code) from the urine result and the volume. The analyser values are fetched by specimen ID
// (sample number & "U" / "S") or typed. The caller sets intExamID before the first use of a
// control (which loads the window), fills lblExam, lblSpecimenID, txtResult1 (and txtResult2),
// shows it modally and then reads the result:
//
//   frmCompute& dlg = SharedCompute();
//   dlg.setintExamID(examID);
//   dlg.Show_Sample(examName, sampleNumber);   // loads the window
//   dlg.ShowModal();
//   if (dlg.Computed()) cell = (dlg.intRepeated() == 1 ? "*" : "") + Format(dlg.dblResult(), "0.00");
//
// Each opening starts with dblResult 0, intRepeated 0 and Computed false; closing through the
// window frame computes nothing, and the caller then keeps the cell as it was.
#include "platform/forms/Form.h"

#include <memory>
#include <optional>

namespace qm::forms { class TextBox; }

namespace Ui { class frmCompute; }

class frmCompute : public qm::forms::Form {
    Q_OBJECT
    Q_PROPERTY(double dblResult READ dblResult WRITE setdblResult)
    Q_PROPERTY(int intRepeated READ intRepeated WRITE setintRepeated)
    Q_PROPERTY(int intExamID READ intExamID WRITE setintExamID)
    Q_PROPERTY(bool Computed READ Computed)

public:
    frmCompute();
    ~frmCompute() override;

    // The computed result, unrounded (the caller formats it).
    double dblResult() const { return m_dblResult; }
    void setdblResult(double value) { m_dblResult = value; }
    // 1 when a fetch in this opening found repeated analyser results, else 0.
    int intRepeated() const { return m_intRepeated; }
    void setintRepeated(int value) { m_intRepeated = value; }
    // The grid row's exam code: 1 = creatinine clearance, others = urine protein.
    int intExamID() const { return m_intExamID; }
    void setintExamID(int value) { m_intExamID = value; }
    // Compute ran in this opening (a close through the window frame leaves it false).
    bool Computed() const { return m_computed; }
    // The exam's name and the sample number shown, and the specimen IDs the analyser values are
    // fetched by: the sample number & "U", and & "S" for the creatinine clearance. Set
    // intExamID first: this loads the window.
    void Show_Sample(const QString& examName, const QString& sample);

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    struct ResultBox;
    ResultBox box(int which) const; // 1 urine, 2 serum
    void ChkManual_Click();
    void chkManual2_Click();
    void ResultBox_Enter(int which);
    void Get_MachineResult(int which);
    void txtVolume_Enter();
    void txtVolume_Validate(bool& Cancel);
    std::optional<double> NumberIn(qm::forms::TextBox& text, bool divides);
    void btnCompute_Click();
    QString MachineExam() const;

    std::unique_ptr<Ui::frmCompute> ui;
    double m_dblResult = 0;
    int m_intRepeated = 0;
    int m_intExamID = 0;
    bool m_computed = false;
};
