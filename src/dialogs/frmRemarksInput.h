#pragma once
// The remarks dialog of the saved-result header: the additional remarks, the report date and
// time, the sample number, the sample-submitted and LRA logbook moments. "&Finish" writes them
// into the request context, where the result window's save takes them; "&Back" writes nothing
// and tells the save to skip (blnRemarksDone). It keeps no values of its own. Created by name
// ("frmRemarksInput"); nothing of the component opens it yet.
#include "platform/forms/Form.h"

#include <memory>

namespace Ui { class frmRemarksInput; }

class frmRemarksInput : public qm::forms::Form {
    Q_OBJECT
public:
    frmRemarksInput();
    ~frmRemarksInput() override;

protected:
    void SetupUi() override;
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    void Search_MedTech();
    void cmdFinish_Click(int Index);

    std::unique_ptr<Ui::frmRemarksInput> ui;
};
