#pragma once
// The seam to the print dialog. Qt's print support stays out of a process that never prompts for
// a printer: the dialog lives in a library of its own, libquenmoor_print.so beside libquenmoor.so,
// loaded at the first prompted print.
#include <QString>

namespace qm::report {

// What the dialog library hands over, through its one C entry point.
struct PrintDialogModule {
    // Shows the print dialog for a document named `docName`, starting at `*printer`; false when the
    // user cancels, else the chosen printer and number of copies.
    bool (*choosePrinter)(const QString& docName, QString* printer, int* copies);
};

// The name of the entry point: `const PrintDialogModule* qm_print_dialog_module()`.
inline constexpr const char* kPrintDialogEntry = "qm_print_dialog_module";
inline constexpr const char* kPrintDialogFile = "libquenmoor_print.so";

} // namespace qm::report
