#pragma once
// The component's shared dialogs: one object each, made on first use and kept as long as the
// component, so that the values callers set and the last results stay between showings while
// each showing makes the window anew. Windows that sign results include this header:
//
//   frmMedTech& dlg = SharedMedTech();
//   dlg.setRequestNum(modMain::ctx().strRequestNum);
//   dlg.ShowModal();
//   if (!qm::rt::CBool(dlg.Cancelled())) Print_Result();
class frmMedTech;
class frmListMedTech;
class frmSearchPatho;

frmMedTech& SharedMedTech();
frmListMedTech& SharedListMedTech();
frmSearchPatho& SharedSearchPatho();

// Ends the shared dialogs (at the end of the component; the next use makes them anew). They are
// ended with the application object too, before the windowing system goes.
void ReleaseSharedDialogs();
