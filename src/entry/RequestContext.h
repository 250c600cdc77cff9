#pragma once
// What the entry class, the shared procedures and every result window know about the request
// being worked on. One set serves all: every window is modal, so one request is handled at a time.
// Field names are the ones the windows use.
#include "platform/runtime/Date.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

class ConnSettings;
class QObject;
namespace qm::data { class Connection; }
namespace qm::report { class Report; }

// Report heading.
struct HospitalHeader {
    QString strTitle;
    QString strCompany;
    QString strAddress;
};

// The request's patient and exam row, as Lab_Get_PatientInformation returns it.
struct PatientRequestInfo {
    QString strHospNum, strIDNum, strPatientName, strSex, strAge, strCivilStatus, strRoomID, strClass,
        strWard;
    qm::rt::Date dtRequestDate;
    QString strDoctor, strRush, strRefNum, strTransplant, strDialysis, strORNum, strExamName,
        strLabSection, strSectionID, strExamCode, strFormType, strValueType, strPathologist,
        strSpecimenID, strSpecimen, strReader, strReaderID, strPhysician, strPhysicianID,
        strSupExamID, strSupExam, strResidentID, strResident;
    bool blnWithReagent = false;
    QString strPatientType, strMethod, strBloodType;
    qm::rt::Date dtDateFinished;
    QString strLabExamID;
};

// The saved-result header, as Lab_FormMaker_GetResult returns it (entry mode: intEntryMode). A
// moment saved as Null reads as Date(): no moment.
struct ResultHeader {
    qm::rt::Date dtLRALogbookTime;
    qm::rt::Date dtSampleSubmitted;
    qm::rt::Date dtResultDate;
    QString strRemarks;
    QString strAccessionNum;
    QString strResultMethod;
    qm::rt::Date dtResultFinished;
    QString strInstrumentID;
};

// The exam's reagent setting; an empty strReagentID means the exam consumes no reagent.
struct ExamReagentSetting {
    QString strLocationID;
    double dblReagentQty = 0;
    QString strReagentID;
};

// The records are bases so that windows read ctx.strSex directly and a loader can clear one
// record as a whole.
struct RequestContext : HospitalHeader, PatientRequestInfo, ResultHeader, ExamReagentSetting {
    // Host settings and call arguments.
    QString strRequestNum;
    std::int16_t intResultIndex = 0;
    QString strEmployeeCode;
    QString strEmployeeName;
    bool blnClerk = false;
    bool blnEditMode = false;
    bool blnCanVerify = false;
    bool blnVerifyMode = false;
    std::int16_t intEntryMode = 0;
    // The host's EntryMode as set, restored when a request has no saved header.
    std::int16_t intHostEntryMode = 0;
    QString strExamID;

    // Report engine log-on. The password goes to the engine's log-on only.
    QString strUser;
    QString strPassword;
    QString strServer;

    // Values shared between windows and dialogs.
    bool blnSearchFound = false;
    qm::rt::Variant varSearchItem;
    QString strPackageExamID;
    QString strSendOutsSQL;
    bool blnRemarksDone = false;
    bool blnViewerPrinted = false;
    bool blnViewerVerified = false;
    // The request's save count when its window opened it (tbLabResultSave), and whether the user
    // chose to open the request afresh after another workstation's save refused this one.
    std::int32_t lngLoadedSaveCount = 0;
    bool blnReopenRequest = false;

    // Never assigned: they always hold the empty text.
    static inline const QString strLogbookExtra;
    static inline const QString strReagentFilter;
    static inline const QString strReagentName;
};
