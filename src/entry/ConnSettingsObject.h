#pragma once
// ConnSettings as the host creates it by name (ProgID "Quenmoor.ConnSettings").
#include "entry/ConnSettings.h"

#include <QObject>

class ConnSettingsObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // See ConnSettings::connStr; error 9 for a regType outside 1..5.
    Q_INVOKABLE QString connStr(int regType, const QString& regSQLdb = QString()) const
    {
        return ConnSettings().connStr(regType, regSQLdb);
    }
};
