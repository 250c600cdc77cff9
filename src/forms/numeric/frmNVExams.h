#pragma once
// The exam-entry grid window: the request's tests in one Quindle grid, which loads its own lines
// and saved results; canned results on F1 to F4 with their legend, the key filter of the numeric
// layouts and the LOW / HIGH flag; one procedure call per line, saved in one transaction behind
// a progress bar; the pre-formatted report chosen by section, format and paper size.
//
// The layout code is the exam's FormType, or its ValueType when the FormType is "P":
//   "2", "3"  text results          "9"  number with its limits (flagged)
//   "6"       nothing is stored for the lines
#include "forms/common/ResultForm.h"
#include "platform/runtime/Variant.h"

#include <memory>
#include <vector>

namespace Ui { class frmNVExams; }

class frmNVExams : public ResultForm {
    Q_OBJECT

public:
    frmNVExams();
    ~frmNVExams() override;

    Q_INVOKABLE void Setup_Exam();
    Q_INVOKABLE void Fill_Results();

    // The number of exam lines less one, fixed when the window loads.
    int LastStatement() const { return mLastStatement; }

protected:
    void SetupUi() override;
    void Form_Load() override;
    bool Save_Step() override;
    void Print_Step() override { Print_SpecificResult(); }

private:
    void Quindle_KeyDown(int& KeyCode, int Shift);
    void Quindle_KeyPress(int& KeyAscii);
    void Quindle_CellChanged();
    QString Get_ResultFlag(const QString& value, const QString& minimum, const QString& maximum);
    QString LayoutCode() const;

    bool Build_ResultStatements();
    bool Save_ResultStatements();
    void Print_SpecificResult();

    std::unique_ptr<Ui::frmNVExams> m_ui;
    Ui::frmNVExams& ui;
    int mLastStatement = -1;
    // One call a line: its 26 values, or none where the layout stores nothing.
    std::vector<qm::rt::VariantList> mStatements;
    QStringList mLineRequestNums;
};
