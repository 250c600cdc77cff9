/*
 * Keeps three forms in file-level holders that the accessors and the release share.
 * ReleaseSharedDialogs ends what the accessors handed out, so callers ask again rather than keep a
 * reference across it.
 */
#include "dialogs/SharedDialogs.h"

#include "dialogs/frmListMedTech.h"
#include "dialogs/frmMedTech.h"
#include "dialogs/frmSearchPatho.h"
#include "platform/forms/SharedForm.h"

namespace {
qm::forms::SharedForm<frmMedTech> medTech;
qm::forms::SharedForm<frmListMedTech> listMedTech;
qm::forms::SharedForm<frmSearchPatho> searchPatho;
} // namespace

frmMedTech& SharedMedTech() { return medTech.get(); }
frmListMedTech& SharedListMedTech() { return listMedTech.get(); }
frmSearchPatho& SharedSearchPatho() { return searchPatho.get(); }

void ReleaseSharedDialogs()
{
    medTech.release();
    listMedTech.release();
    searchPatho.release();
}
