#pragma once
// The numeric subsystem's shared dialogs: one object each, made on first use and kept as long as
// the component, so that the values callers set and the last results stay between showings while
// each showing makes the window anew.
class frmSearchInstrument;
class frmCompute;

frmSearchInstrument& SharedSearchInstrument();
frmCompute& SharedCompute();

// Ends both (at the end of the component; the next use makes them anew). They are ended with the
// application object too, before the windowing system goes.
void ReleaseNumericDialogs();
