#include "platform/data/ServerBackendModule.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace qm::data {

namespace {

// The folder this library was loaded from: the backend library is built and installed beside it.
QString ownFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&LoadServerBackend), &info) || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

const ServerBackendModule* LoadServerBackend(QString* error)
{
    static const ServerBackendModule* loaded = nullptr;
    if (loaded)
        return loaded;
    QStringList tried;
    const QString folder = ownFolder();
    const QStringList candidates{folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kServerBackendFile),
                                 QString::fromLatin1(kServerBackendFile)};
    for (const QString& file : candidates) {
        if (file.isEmpty())
            continue;
        // Never unloaded: backends made by it may live until the process ends.
        void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            tried << QString::fromLocal8Bit(dlerror());
            continue;
        }
        using Entry = const ServerBackendModule* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, kServerBackendEntry));
        if (!entry) {
            tried << QString::fromLocal8Bit(dlerror());
            continue;
        }
        loaded = entry();
        return loaded;
    }
    if (error)
        *error = tried.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace qm::data
