#include "dialogs/SharedDialogs.h"

#include "dialogs/frmListMedTech.h"
#include "dialogs/frmMedTech.h"
#include "dialogs/frmSearchPatho.h"

#include <QCoreApplication>
#include <memory>

namespace {

struct Shared {
    std::unique_ptr<frmMedTech> medTech;
    std::unique_ptr<frmListMedTech> listMedTech;
    std::unique_ptr<frmSearchPatho> searchPatho;
    bool endsWithApplication = false;

    ~Shared()
    {
        // Windows outliving the application object cannot be deleted any more.
        if (!QCoreApplication::instance()) {
            (void)medTech.release();
            (void)listMedTech.release();
            (void)searchPatho.release();
        }
    }
};

Shared& shared()
{
    static Shared s;
    if (!s.endsWithApplication && QCoreApplication::instance()) {
        qAddPostRoutine(ReleaseSharedDialogs);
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

frmMedTech& SharedMedTech() { return made(shared().medTech); }
frmListMedTech& SharedListMedTech() { return made(shared().listMedTech); }
frmSearchPatho& SharedSearchPatho() { return made(shared().searchPatho); }

void ReleaseSharedDialogs()
{
    Shared& s = shared();
    s.medTech.reset();
    s.listMedTech.reset();
    s.searchPatho.reset();
}
