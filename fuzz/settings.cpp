// A settings file as an administrator or another program left it: reading never fails, and a
// value saved into it is read back while the file's other values stay as they were.
#include "FuzzSupport.h"
#include "platform/settings/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace qm::fuzz;
using qm::settings::GetSetting;
using qm::settings::SaveSetting;

namespace {

QTemporaryDir* folder = nullptr;
const QString app = QStringLiteral("Fuzz");
const QString section = QStringLiteral("Connection");

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = new QTemporaryDir;
    qputenv("QUENMOOR_CONFIG_DIR", folder->path().toUtf8());
    // libFuzzer ends the process with exit(): the folder goes then, not with a destructor.
    std::atexit([] { delete folder; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile f(qm::settings::SettingsFile(app));
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the settings file");
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString text = textOf(data, size);
    const QString server = GetSetting(app, section, QStringLiteral("Server"), QStringLiteral("<none>"));
    (void)GetSetting(app, QStringLiteral("Reports"), QStringLiteral("Folder"));

    // The first line of the input as the value: a setting holds no line break.
    QString value = text.section(QLatin1Char('\n'), 0, 0);
    value.remove(QLatin1Char('\r'));
    check(ownErrorsOnly([&] { SaveSetting(app, section, QStringLiteral("UserName"), value); }), "a value is not saved", value);
    check(GetSetting(app, section, QStringLiteral("UserName")) == value, "a saved value is not read back", value);
    check(GetSetting(app, section, QStringLiteral("Server"), QStringLiteral("<none>")) == server,
          "saving one value changed another", server);
    return 0;
}
