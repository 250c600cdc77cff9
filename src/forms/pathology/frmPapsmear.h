#pragma once
// The Pap smear report in the Bethesda layout: specimen type and sites, adequacy, general
// category, clinical diagnosis and the descriptive interpretation, the doctors of the request and
// the conforming pathologist. Each check-box group is kept as one text of its digits joined by
// "|" (the category text with a trailing bar).
#include "forms/pathology/PathologyForm.h"

#include <memory>
#include <vector>

namespace Ui { class frmPapsmear; }

class frmPapsmear : public PathologyForm {
    Q_OBJECT

public:
    frmPapsmear();
    ~frmPapsmear() override;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;

    static QString Pack_Group(const std::vector<int>& values, bool trailingBar);
    // One value a box: part i of the text as a whole number; a missing part, one that is no
    // number, or a Null text gives clear boxes.
    static std::vector<int> Unpack_Group(const qm::rt::Variant& stored, int boxes);

protected:
    void SetupUi() override;
    void Form_Load() override;
    void Print_Step() override { Print_PapsmearReport(); }

private:
    QString Pack_Checks(const char* group, int boxes, bool trailingBar);
    void Unpack_Checks(const char* group, int boxes, const qm::rt::Variant& stored);
    QString Get_SpecimenType();
    void Print_PapsmearReport();

    std::unique_ptr<Ui::frmPapsmear> m_ui;
};
