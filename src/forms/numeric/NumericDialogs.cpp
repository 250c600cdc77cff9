#include "forms/numeric/NumericDialogs.h"

#include "forms/numeric/frmCompute.h"
#include "forms/numeric/frmSearchInstrument.h"

#include <QCoreApplication>
#include <memory>

namespace {

struct Shared {
    std::unique_ptr<frmSearchInstrument> searchInstrument;
    std::unique_ptr<frmCompute> compute;
    bool endsWithApplication = false;

    ~Shared()
    {
        // Windows outliving the application object cannot be deleted any more.
        if (!QCoreApplication::instance()) {
            (void)searchInstrument.release();
            (void)compute.release();
        }
    }
};

Shared& shared()
{
    static Shared s;
    if (!s.endsWithApplication && QCoreApplication::instance()) {
        qAddPostRoutine(ReleaseNumericDialogs);
        s.endsWithApplication = true;
    }
    return s;
}

template <class T>
T& made(std::unique_ptr<T>& slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}

} // namespace

frmSearchInstrument& SharedSearchInstrument() { return made(shared().searchInstrument); }
frmCompute& SharedCompute() { return made(shared().compute); }

void ReleaseNumericDialogs()
{
    Shared& s = shared();
    s.searchInstrument.reset();
    s.compute.reset();
}
