#pragma once
// Creatable objects by name, the way the original created classes by ProgID and windows by name,
// and the late-bound call of a public procedure by name. Objects are QObjects; their public
// procedures are Q_INVOKABLE and their properties Q_PROPERTY, so a caller needs no header of them.
#include "platform/runtime/Variant.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qm::com {

using Factory = std::function<std::unique_ptr<QObject>()>;

// Registers a creatable class (ProgID "Quenmoor.clsResultEntry") or a window ("frmMedTech").
// Names ignore case, as ProgIDs did. A second registration of one name replaces the first.
void RegisterClass(const QString& name, Factory factory);
// Removes a registration; nothing happens when there is none.
void UnregisterClass(const QString& name);
bool IsRegistered(const QString& name);
// The factory registered under `name`; empty when there is none.
Factory RegisteredFactory(const QString& name);
QStringList RegisteredNames();

// A new object of that name; error 429 when nothing is registered under it.
std::unique_ptr<QObject> CreateObject(const QString& name);

// Calls the public procedure `member` of `object` without arguments; error 91 for no object,
// 438 when it has no such procedure. Errors thrown by the procedure pass through unchanged.
void CallByName(QObject* object, const char* member);

// Registers a class at library load: `static qm::com::Registration r("frmX", [] {...});`
struct Registration {
    Registration(const QString& name, Factory factory) { RegisterClass(name, std::move(factory)); }
};

} // namespace qm::com

// The library's one C entry point for hosts: creates a registered class by name and hands it over
// (the caller deletes it), or returns null when no class has that name or its creation failed
// (the connection could not be opened ...). After a null, the two functions below tell why: the
// runtime's error number (0 when none) and its text, valid until the next call on this thread.
extern "C" QObject* Quenmoor_CreateObject(const char* progId);
extern "C" int Quenmoor_LastErrorNumber();
extern "C" const char* Quenmoor_LastErrorDescription();
