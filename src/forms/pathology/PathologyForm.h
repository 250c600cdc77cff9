#pragma once
// What the anatomic-pathology windows share: the doctor boxes (reader, physician, resident) with
// their lookups, the conforming pathologist's check box with its search, and the stored conforme
// of a request. A window has the boxes it names; the handlers are wired for those it has:
//   reader     txtDoctorID, cmdBrowseDoctor, txtDoctorName
//   physician  txtPhysicianID, cmdPhysician, txtPhysician
//   resident   txtResidentId, cmdResident, txtResidentName
//   conforme   chkConforme, txtPathologist, chkScannedSignature
#include "forms/common/ResultForm.h"

class PathologyForm : public ResultForm {
    Q_OBJECT

public:
    using ResultForm::ResultForm;

    // First name, the middle initial with its point, last name and ", M.D."; a missing last name
    // drops the middle group, a missing first name counts as empty.
    static QString Conforme_DisplayName(const qm::rt::Variant& FirstName, const qm::rt::Variant& Middlename,
                                        const qm::rt::Variant& LastName);
    // A stored check value as the box takes it: Null, empty, not a number or 0 is clear.
    static int CheckValue(const qm::rt::Variant& stored);

protected:
    // Call from SetupUi after Setup_Template.
    void Setup_Doctors();
    // The doctor boxes from the request (a name only beside a code).
    void Fill_DoctorsFromRequest();

    void Lookup_Reader(QString Code);
    void Lookup_Physician(QString Code) { Lookup_Doctor(QStringLiteral("txtPhysicianID"), QStringLiteral("txtPhysician"), Code); }
    void Lookup_Resident(QString Code) { Lookup_Doctor(QStringLiteral("txtResidentId"), QStringLiteral("txtResidentName"), Code); }

    // A stored conforme into the boxes without opening the search.
    void Show_StoredConforme(const qm::rt::Variant& Conforme, const qm::rt::Variant& ConPathologist);
    void Show_StoredSignature(const qm::rt::Variant& Signature);
    // Lab_Get_Conforme of the request into the boxes.
    void Load_Conforme();
    // Lab_Save_Conforme with the boxes, inside the caller's transaction.
    void Save_Conforme();
    QString ConformeValue();
    QString SignatureValue();
    QString PathologistName();

    bool mLoadingConforme = false;
    QString mConformeCode;

private:
    void Lookup_Doctor(const QString& codeBox, const QString& nameBox, QString Code);
    // The doctor search (type 6): DoctorID empty when none was found or chosen.
    std::pair<QString, QString> Search_Doctor(const QString& Code);
    void chkConforme_Click();
};
