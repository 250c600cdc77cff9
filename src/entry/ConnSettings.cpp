#include "entry/ConnSettings.h"

#include "platform/data/ConnectionString.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/Settings.h"

QString ConnSettings::connStr(int regType, const QString& regSQLdb) const
{
    using qm::settings::GetSetting;
    const QString app = QString::fromLatin1(kApplication);
    const QString section = QString::fromLatin1(kSection);
    const QString user = GetSetting(app, section, QStringLiteral("User"));
    const QString password = GetSetting(app, section, QStringLiteral("Password"));
    const QString server = GetSetting(app, section, QStringLiteral("Server"));
    const QString database = GetSetting(app, section, QStringLiteral("Database"));

    switch (regType) {
    case regUser: return user;
    case regPassword: return password;
    case regServer: return server;
    case regLabDB: return database;
    case regString: {
        // A value holding ';' or quotes would otherwise end its part early or lose its blanks.
        using qm::data::quoteConnectionValue;
        QString s = QStringLiteral("Provider=SQLOLEDB.8");
        // Only the exact empty text means integrated security; blanks are a user name.
        if (!user.isEmpty())
            s += QStringLiteral(";User ID=") + quoteConnectionValue(user) + QStringLiteral(";Password =")
                + quoteConnectionValue(password);
        else
            s += QStringLiteral(";Integrated Security=SSPI");
        s += QStringLiteral(";Persist Security Info=False;Initial Catalog=") + quoteConnectionValue(regSQLdb);
        s += QStringLiteral(";Data Source=") + quoteConnectionValue(server);
        // Only when set: whether a server connection must use TLS ("yes", "strict").
        const QString encrypt = GetSetting(app, section, QStringLiteral("Encrypt"));
        if (!encrypt.isEmpty())
            s += QStringLiteral(";Encrypt=") + quoteConnectionValue(encrypt);
        return s;
    }
    default:
        qm::rt::raise(qm::rt::errSubscript);
    }
}
