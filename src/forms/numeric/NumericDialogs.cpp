/*
 * Holds two dialogs as file-local objects and lends them out by reference; a reference taken
 * before ReleaseNumericDialogs must not be used after it.
 */
#include "forms/numeric/NumericDialogs.h"

#include "forms/numeric/frmCompute.h"
#include "forms/numeric/frmSearchInstrument.h"
#include "platform/forms/SharedForm.h"

namespace {
qm::forms::SharedForm<frmSearchInstrument> searchInstrument;
qm::forms::SharedForm<frmCompute> compute;
} // namespace

frmSearchInstrument& SharedSearchInstrument() { return searchInstrument.get(); }
frmCompute& SharedCompute() { return compute.get(); }

void ReleaseNumericDialogs()
{
    searchInstrument.release();
    compute.release();
}
