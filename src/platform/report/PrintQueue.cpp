#include "platform/report/PrintQueue.h"

#include "platform/report/Report.h"
#include "platform/runtime/RuntimeError.h"

#include <cups/cups.h>

#include <memory>

namespace qm::report {

namespace {

const QString kNothingPrinted = QStringLiteral(" Nothing was printed.");

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;

struct Dests {
    int count = 0;
    cups_dest_t* list = nullptr;
    ~Dests() { cupsFreeDests(count, list); }
};

QString lastError() { return QString::fromUtf8(cupsLastErrorString()); }

// A connection to the print service; a service that does not answer is said so, not taken for a
// machine without printers.
Http connectService()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 10000, nullptr);
    if (!http)
        rt::raise(errReport, QStringLiteral("The print service (CUPS) is not running on this computer, or does "
                                            "not answer.") + kNothingPrinted);
    return Http(http);
}

void loadDests(http_t* http, Dests& dests)
{
    dests.count = cupsGetDests2(http, &dests.list);
    if (dests.count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        rt::raise(errReport, QStringLiteral("The print service cannot list its printers: %1.").arg(lastError())
                                 + kNothingPrinted);
}

QString option(const cups_dest_t* dest, const char* name)
{
    return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
}

// The state of a job, asked of the service.
ipp_jstate_t jobState(http_t* http, const QByteArray& printer, int job, QString* reasons)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[1024];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     printer.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* response = cupsDoRequest(http, request, "/");
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    if (response) {
        if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
            state = ipp_jstate_t(ippGetInteger(a, 0));
        if (ipp_attribute_t* a = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD)) {
            QStringList all;
            for (int i = 0; i < ippGetCount(a); ++i)
                all << QString::fromUtf8(ippGetString(a, i, nullptr));
            *reasons = all.join(QStringLiteral(", "));
        }
        ippDelete(response);
    }
    return state;
}

} // namespace

QString DefaultPrinterName()
{
    Http http = connectService();
    Dests dests;
    loadDests(http.get(), dests);
    const cups_dest_t* dest = cupsGetDest(nullptr, nullptr, dests.count, dests.list);
    if (!dest)
        rt::raise(errReport, QStringLiteral("No default printer is set up on this computer."));
    return QString::fromUtf8(dest->name);
}

int SubmitPdf(const QString& printer, const QByteArray& pdf, const QString& jobName, int copies)
{
    Http http = connectService();
    Dests dests;
    loadDests(http.get(), dests);
    const QByteArray name = printer.toUtf8();
    const cups_dest_t* dest = cupsGetDest(name.constData(), nullptr, dests.count, dests.list);
    if (!dest)
        rt::raise(errReport, QStringLiteral("The printer \"%1\" is not known to the print service.").arg(printer)
                                 + kNothingPrinted);
    const QString accepting = option(dest, "printer-is-accepting-jobs");
    if (accepting == QLatin1String("false") || accepting == QLatin1String("0"))
        rt::raise(errReport, QStringLiteral("The printer \"%1\" is not accepting jobs.").arg(printer) + kNothingPrinted);
    const bool paused = option(dest, "printer-state") == QLatin1String("5");

    cups_option_t* options = nullptr;
    int optionCount = 0;
    if (copies > 1)
        optionCount = cupsAddOption("copies", QByteArray::number(copies).constData(), optionCount, &options);
    const QByteArray title = jobName.toUtf8();
    const int job = cupsCreateJob(http.get(), name.constData(), title.constData(), optionCount, options);
    if (job == 0) {
        cupsFreeOptions(optionCount, options);
        rt::raise(errReport, QStringLiteral("The printer \"%1\" did not take the print: %2.").arg(printer, lastError())
                                 + kNothingPrinted);
    }
    bool sent = cupsStartDocument(http.get(), name.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE;
    sent = sent && cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = sent ? cupsFinishDocument(http.get(), name.constData()) : cupsLastError();
    cupsFreeOptions(optionCount, options);
    if (!sent || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const QString error = lastError();
        cupsCancelJob2(http.get(), name.constData(), job, 0);
        rt::raise(errReport, QStringLiteral("The printer \"%1\" did not take the print: %2.").arg(printer, error)
                                 + kNothingPrinted);
    }

    QString reasons;
    const ipp_jstate_t state = jobState(http.get(), name, job, &reasons);
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED)
        rt::raise(errReport, QStringLiteral("The print service stopped the print on \"%1\" (%2).").arg(printer, reasons)
                                 + kNothingPrinted);
    if (state == IPP_JSTATE_HELD)
        rt::raise(errPrintHeld, QStringLiteral("The print is held in the queue of \"%1\": it prints once the job is "
                                               "released.").arg(printer));
    if (paused)
        rt::raise(errPrintHeld, QStringLiteral("The printer \"%1\" is paused: the print waits in its queue and prints "
                                               "once the printer is resumed.").arg(printer));
    return job;
}

} // namespace qm::report
