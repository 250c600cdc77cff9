/*
 * Keeps a table from class names to factories, so that objects can be created and their methods
 * called by name. Each access to the table holds one mutex, while the factories themselves run
 * outside it. The C functions at the end wrap creation: they turn exceptions into a null pointer
 * and keep the error for the calling thread to ask for.
 */
#include "platform/com/Registry.h"

#include "platform/runtime/RuntimeError.h"

#include <QMetaMethod>
#include <map>
#include <mutex>

namespace qm::com {

namespace {

struct Entry {
    QString name;
    Factory factory;
};

// Function-local so registrations from static objects of any translation unit find it ready.
std::map<QString, Entry>& registry()
{
    static std::map<QString, Entry> r;
    return r;
}

std::mutex& registryMutex()
{
    static std::mutex m;
    return m;
}

} // namespace

void RegisterClass(const QString& name, Factory factory)
{
    std::lock_guard lock(registryMutex());
    // The lower-case key makes lookups ignore case, while the entry keeps the spelling as given.
    // Registering a name again replaces its factory.
    registry()[name.toLower()] = Entry{name, std::move(factory)};
}

void UnregisterClass(const QString& name)
{
    std::lock_guard lock(registryMutex());
    registry().erase(name.toLower());
}

Factory RegisteredFactory(const QString& name)
{
    std::lock_guard lock(registryMutex());
    const auto it = registry().find(name.toLower());
    // An unknown name gives an empty factory, not an error, so callers must test it.
    return it == registry().end() ? Factory() : it->second.factory;
}

bool IsRegistered(const QString& name)
{
    std::lock_guard lock(registryMutex());
    return registry().count(name.toLower()) > 0;
}

QStringList RegisteredNames()
{
    std::lock_guard lock(registryMutex());
    QStringList names;
    for (const auto& [key, entry] : registry())
        names << entry.name;
    return names;
}

std::unique_ptr<QObject> CreateObject(const QString& name)
{
    Factory factory;
    {
        std::lock_guard lock(registryMutex());
        auto it = registry().find(name.toLower());
        if (it == registry().end())
            rt::raise(rt::errCannotCreate,
                      QStringLiteral("ActiveX component can't create object: ") + name);
        factory = it->second.factory;
    }
    // Runs after the lock is released: a constructor may itself use the registry, and a std::mutex
    // must not be locked twice by one thread.
    return factory();
}

void CallByName(QObject* object, const char* member)
{
    if (!object)
        rt::raise(rt::errObjectNotSet);
    const QMetaObject* meta = object->metaObject();
    // Finds only signals, slots and Q_INVOKABLE methods that can be called without arguments.
    // Unlike class names, the member's case counts.
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(
        (QByteArray(member) + "()").constData()));
    if (index < 0)
        rt::raise(rt::errNoSuchMember,
                  rt::standardErrorText(rt::errNoSuchMember) + QStringLiteral(": ")
                      + QString::fromLatin1(member));
    // A direct call, so an exception of the procedure reaches our caller.
    meta->method(index).invoke(object, Qt::DirectConnection);
}

} // namespace qm::com

namespace {

struct LastError {
    int number = 0;
    QByteArray description;
};

LastError& lastError()
{
    thread_local LastError e;
    return e;
}

} // namespace

extern "C" QObject* Quenmoor_CreateObject(const char* progId)
{
    LastError& last = lastError();
    last = LastError{};
    try {
        // The caller takes ownership of the object.
        return qm::com::CreateObject(QString::fromUtf8(progId)).release();
    } catch (const qm::rt::RuntimeError& e) {
        last.number = e.number();
        last.description = e.description().toUtf8();
    } catch (const std::exception& e) {
        last.number = qm::rt::errCannotCreate;
        last.description = QByteArray(e.what());
    } catch (...) {
        // No exception may leave through the C interface, so even an unknown type ends as an error
        // number.
        last.number = qm::rt::errCannotCreate;
        last.description = qm::rt::standardErrorText(qm::rt::errCannotCreate).toUtf8();
    }
    return nullptr;
}

extern "C" int Quenmoor_LastErrorNumber()
{
    return lastError().number;
}

extern "C" const char* Quenmoor_LastErrorDescription()
{
    // The pointer holds until the next Quenmoor_CreateObject on this thread, which clears the
    // text.
    return lastError().description.constData();
}
