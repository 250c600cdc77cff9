#pragma once
// Per-user application settings, (application, section, key) -> text, the way the original's
// GetSetting read them. One INI file per application in the settings folder:
//   $QUENMOOR_CONFIG_DIR, else $XDG_CONFIG_HOME/quenmoor, else ~/.config/quenmoor
// e.g. ~/.config/quenmoor/Halvek Current User.ini with a [Connection] section.
// A value is everything after the first "=" on its line, blanks included, so a user name made of
// blanks stays one; lines starting with ";" or "#" are comments. Section and key names ignore case.
#include <QString>

namespace qm::settings {

// The folder the INI files live in (it need not exist).
QString SettingsFolder();
// The INI file of one application.
QString SettingsFile(const QString& application);

// The stored value, or `defaultValue` when the file, section or key is missing.
QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue = {});

// Writes one value, creating the file and folder when needed, readable by their owner only (a
// file holds the password). The component itself never writes settings; the host stand-in and
// tests do.
void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

// While one lives, each settings file is read at most once: the work of one request reads its
// settings afresh at the start and then from memory. Saves go to the file and to the copy.
class ReadOnce {
public:
    ReadOnce();
    ~ReadOnce();
    ReadOnce(const ReadOnce&) = delete;
    ReadOnce& operator=(const ReadOnce&) = delete;
};

} // namespace qm::settings
