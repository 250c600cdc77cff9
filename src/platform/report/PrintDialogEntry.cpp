// The print dialog library's entry point (built into libquenmoor_print.so, not libquenmoor.so).
#include "platform/report/PrintDialogModule.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The outputs are written only after the dialog is accepted, so cancelling leaves the caller's
// printer and copies unchanged.
bool choosePrinter(const QString& docName, QString* printer, int* copies)
{
    QPrinter chooser(QPrinterInfo::printerInfo(*printer), QPrinter::HighResolution);
    chooser.setDocName(docName);
    QPrintDialog dialog(&chooser);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *printer = chooser.printerName();
    *copies = chooser.copyCount();
    return true;
}

// Static storage keeps the pointer handed out below valid for as long as this library stays
// loaded.
const qm::report::PrintDialogModule module{choosePrinter};

} // namespace

// C linkage keeps the name unmangled, so that dlsym finds it under the text of kPrintDialogEntry.
extern "C" __attribute__((visibility("default"))) const qm::report::PrintDialogModule* qm_print_dialog_module()
{
    return &module;
}
