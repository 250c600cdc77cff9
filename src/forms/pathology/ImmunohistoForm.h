#pragma once
// What the immunohistochemistry windows (receptor scores, C-erbB-2) share: the band with the case
// number and the four date pairs, the specimen, the pathologist list, and the one stored result
// row of a request with its nine result texts.
#include "forms/common/ResultForm.h"

#include <array>

class ImmunohistoForm : public ResultForm {
    Q_OBJECT

public:
    explicit ImmunohistoForm(const QString& name);

    using Results = std::array<QString, 9>;

    Q_INVOKABLE void Fill_Results();
    Q_INVOKABLE bool Save_Entries() override;

    // A pathologist as the list shows him: the first name, a blank, the middle initial with ". "
    // when there is a middle name, a blank, the last name and ", M.D.".
    static QString Pathologist_Entry(const qm::rt::Variant& FirstName, const qm::rt::Variant& MiddleName,
                                     const qm::rt::Variant& LastName);

protected:
    void Form_Load() override;
    // The window's part of the load: Result1 to Result9 of a saved row.
    virtual void Show_Results(const Results& stored) = 0;
    // The window's nine result texts as they are saved.
    virtual Results Entered_Results() = 0;
    // The report file ("\LabPrint_....RPT") with its single parameter, the request number.
    void Show_ImmunohistoReport(const QString& file);
};
