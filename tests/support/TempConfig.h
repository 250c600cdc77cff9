#pragma once
// Points the per-user settings at a fresh temporary folder for the life of the object.
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

class TempConfig {
public:
    TempConfig() : m_old(qgetenv("QUENMOOR_CONFIG_DIR")), m_had(qEnvironmentVariableIsSet("QUENMOOR_CONFIG_DIR"))
    {
        qputenv("QUENMOOR_CONFIG_DIR", m_dir.path().toUtf8());
    }
    ~TempConfig()
    {
        if (m_had)
            qputenv("QUENMOOR_CONFIG_DIR", m_old);
        else
            qunsetenv("QUENMOOR_CONFIG_DIR");
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_had;
};
