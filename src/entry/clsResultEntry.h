#pragma once
// The class through which the host drives the component (ProgID "Quenmoor.clsResultEntry"):
// it is told who works and in which mode through write-only properties, and Show_ResultEntry
// loads one request into the request context, picks the result window for the exam's format
// codes, fills it and shows it modally. Nothing is returned to the host.
//
// Every instance shares the one connection, the connection settings and the exam search
// component; the first instance opens them and the last one to go closes them, so an instance
// never loses its connection to another one's end.
//
// Errors are qm::rt::RuntimeError: of the constructor (the connection could not be opened, the
// search component could not be created) and of Show_ResultEntry (a statement, a Null where none
// is allowed, a window's loading). The host shows them.
#include "entry/Dispatch.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>

class clsResultEntry : public QObject {
    Q_OBJECT
    // Write-only, like the host's properties always were: each only copies its value into the
    // request context, where it stays until set again.
    Q_PROPERTY(bool CanVerify WRITE setCanVerify)
    Q_PROPERTY(bool VerifyMode WRITE setVerifyMode)
    Q_PROPERTY(bool EditMode WRITE setEditMode)
    Q_PROPERTY(int EntryMode WRITE setEntryMode)
    Q_PROPERTY(QString EmployeeCode WRITE setEmployeeCode)
    Q_PROPERTY(QString EmployeeName WRITE setEmployeeName)
    Q_PROPERTY(bool Clerk WRITE setClerk)

public:
    // Class_Initialize.
    explicit clsResultEntry(QObject* parent = nullptr);
    // Class_Terminate.
    ~clsResultEntry() override;

    void setCanVerify(bool value);
    void setVerifyMode(bool value);
    void setEditMode(bool value);
    void setEntryMode(int value); // error 6 outside the 16-bit range
    void setEmployeeCode(const QString& value);
    void setEmployeeName(const QString& value);
    void setClerk(bool value);

    // Top and Left are twips; Left may be any number or numeric text (an invalid QVariant is the
    // default 100). Returns when the window has closed, or at once after a message when the
    // request is not found or its exam has no window.
    Q_INVOKABLE void Show_ResultEntry(const QString& RequestNum, int intResult, int Top = 2350,
                                      const QVariant& Left = 100);
    // The same for a registered window named by the caller, whatever the exam's format codes
    // name: the one way to a window that no format code opens.
    Q_INVOKABLE void Show_ResultWindow(const QString& RequestNum, const QString& WindowName);
    // Stores the exam identifier that the panel window reads.
    Q_INVOKABLE void Get_ExamID(const QString& strGetExamID);

    // How many instances are alive (they share one connection).
    static int LiveInstances();

private:
    // An empty `named`: the window the format codes name.
    void Open_Request(const QString& RequestNum, int intResult, int Top, const QVariant& Left, const QString& named);
};
