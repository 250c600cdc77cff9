#pragma once
// The dispatch table as a host reaches it (ProgID "Quenmoor.clsDispatch"): which result window a
// request of an exam's format codes opens in, without opening anything or any connection.
#include <QObject>
#include <QString>

class clsDispatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The window's name, or the empty text when no window serves the codes (see DispatchWindow).
    Q_INVOKABLE QString Result_Window(const QString& FormType, const QString& ValueType, int intResult) const;
};
