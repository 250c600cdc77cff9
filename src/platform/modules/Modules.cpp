/*
 * Finds a C entry point in a shared library opened at run time. LoadModuleEntry first tries the
 * folder that ownFolder reports, then the bare file name through the loader's search, and collects
 * the reason of each failed attempt.
 */
#include "platform/modules/Modules.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace qm::modules {

namespace {

// The folder this library was loaded from.
QString ownFolder()
{
    Dl_info info{};
    // The address of a function in this library makes dladdr report this library's path rather
    // than the program's.
    if (!dladdr(reinterpret_cast<void*>(&LoadModuleEntry), &info) || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

void* LoadModuleEntry(const char* fileName, const char* entryName, QString* error)
{
    QStringList tried;
    const QString folder = ownFolder();
    const QStringList candidates{folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(fileName),
                                 QString::fromLatin1(fileName)};
    for (const QString& file : candidates) {
        if (file.isEmpty())
            continue;
        // RTLD_NOW makes unresolved symbols fail here, where the next candidate can still be
        // tried, and not at a later call.
        void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            tried << QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (void* entry = dlsym(handle, entryName))
            return entry;
        // A library that opens but lacks the entry point counts as a failed candidate, and the
        // search goes on.
        tried << QString::fromLocal8Bit(dlerror());
    }
    if (error)
        *error = tried.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace qm::modules
