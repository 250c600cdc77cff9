#pragma once
// The arterial blood gas window: the patient's physical examination at sampling, the measured
// values beside their normal values, the signatory doctor and comments, all free text.
//
// Boxes txtResults(0) to (22): 0 to 7 the physical examination (BP, HR, PR, WEIGHT, TEMP, FI02,
// O2FLOW, SITE), 8 to 14 the actual PH, PCO2, PO2, HCO2, BE, O2Sat, O2CT, 15 to 21 their normal
// values, 22 the signatory doctor. The saved row keeps the comments in Result20, between boxes 18
// and 19.
#include "forms/common/GenericRowForm.h"

#include <memory>

namespace Ui { class frmABG; }

class frmABG : public GenericRowForm {
    Q_OBJECT

public:
    static constexpr int kBoxes = 23;
    static constexpr int kFirstNormal = 15, kLastNormal = 21;

    frmABG();
    ~frmABG() override;

    Q_INVOKABLE bool Save_Entries() override;
    Q_INVOKABLE void Print_Result() override;

    // The saved row's position of box `index`.
    static int ResultColumn(int index) { return index < 19 ? index + 1 : index + 2; }

protected:
    void SetupUi() override;
    void Form_Load() override;

private:
    void Load_DefaultValues();

    std::unique_ptr<Ui::frmABG> m_ui;
};
