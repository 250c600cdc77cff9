#pragma once
// The database settings of the current user turned into a single value or a whole connection
// string. Nothing is cached: every call reads the settings afresh.
#include <QString>

// Which value connStr returns.
enum regSQLval : int {
    regUser = 1,
    regPassword = 2,
    regServer = 3,
    regString = 4,
    regLabDB = 5
};

class ConnSettings {
public:
    static constexpr const char* kApplication = "Halvek Current User";
    static constexpr const char* kSection = "Connection";

    // regType outside 1..5 fails with error 9. regSQLdb counts only for regString.
    QString connStr(int regType, const QString& regSQLdb = {}) const;
};
