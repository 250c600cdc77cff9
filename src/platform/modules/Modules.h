#pragma once
// Libraries of the component that load late: built and installed beside libquenmoor.so, each with
// one C entry point, loaded with dlopen the first time a process needs what they bring (and with
// them their own chain of libraries).
#include <QString>

namespace qm::modules {

// The entry point `entryName` of the library `fileName`, loaded beside libquenmoor.so, else by the
// loader's search; never unloaded, since what it made may live until the process ends. On failure
// returns nullptr and says why in `error`.
void* LoadModuleEntry(const char* fileName, const char* entryName, QString* error);

} // namespace qm::modules
