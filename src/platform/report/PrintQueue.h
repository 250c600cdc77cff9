#pragma once
// The print system (CUPS) as a direct print and the preview's Print reach it: the printer's state
// is checked before anything is sent, and the system's answer after, so that a print is never
// taken for printed when it is not on its way to paper.
//
// Errors are rt::RuntimeError errReport with a sentence for the user: the print service not
// running, no default printer, a printer that is not accepting jobs, a job refused or cancelled.
// errPrintHeld: the job was taken but waits (a paused printer, a held job); it prints once the
// printer is resumed or the job released, so it is no failure of the print, only news.
#include <QByteArray>
#include <QString>

namespace qm::report {

constexpr int errPrintHeld = 20501;

// The default printer's name; errReport when the service is down or none is set up.
QString DefaultPrinterName();

// Sends `pdf` to `printer` as one job of `copies` copies named `jobName`, after checking that the
// printer accepts jobs; then asks for the job's state. Returns the job's number.
int SubmitPdf(const QString& printer, const QByteArray& pdf, const QString& jobName, int copies = 1);

} // namespace qm::report
