/*
 * Sends a finished PDF to CUPS as one job and turns failures into sentences for the user. CUPS is
 * called through a table of function pointers that cups() fills on first use. SubmitPdf connects,
 * lists the destinations, checks the printer, creates the job, streams the document and finally
 * asks for the job's state. Http and Dests own the connection and the list, so both are released
 * when an error leaves a function early.
 */
#include "platform/report/PrintQueue.h"

#include "platform/report/Report.h"
#include "platform/runtime/RuntimeError.h"

#include <QStringList>

#include <cups/cups.h>
#include <dlfcn.h>

#include <memory>
#include <type_traits>

namespace qm::report {

namespace {

const QString kNothingPrinted = QStringLiteral(" Nothing was printed.");

// The functions of the print service's library that printing calls.
#define QM_CUPS_FUNCTIONS(X) \
    X(cupsServer) X(ippPort) X(cupsEncryption) X(httpConnect2) \
    X(httpClose) X(cupsGetDests2) X(cupsFreeDests) X(cupsGetDest) \
    X(cupsGetOption) X(cupsAddOption) X(cupsFreeOptions) X(cupsLastError) \
    X(cupsLastErrorString) X(cupsUser) X(cupsCreateJob) X(cupsStartDocument) \
    X(cupsWriteRequestData) X(cupsFinishDocument) X(cupsCancelJob2) X(cupsDoRequest) \
    X(httpAssembleURIf) X(ippNewRequest) X(ippAddString) X(ippAddInteger) \
    X(ippFindAttribute) X(ippGetInteger) X(ippGetCount) X(ippGetString) \
    X(ippDelete)

// The print service's library, loaded at the first print: a window shown without printing
// loads neither it nor its chain of some twenty libraries (Kerberos, GnuTLS, Avahi ...).
struct CupsLibrary {
// decltype takes each pointer's type from the CUPS header without using the function itself, so
// calls through the table are type-checked yet need no link against the library.
#define QM_CUPS_SLOT(name) decltype(&::name) name = nullptr;
    QM_CUPS_FUNCTIONS(QM_CUPS_SLOT)
#undef QM_CUPS_SLOT
    QString failure;
};

constexpr const char* kCupsLibrary = "libcups.so.2";

// Failures are recorded in `failure` and not raised here; cups() raises them.
CupsLibrary loadCups()
{
    CupsLibrary c;
    // Never unloaded: the library keeps its state (the server set, the last error) per process.
    void* handle = dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        c.failure = error ? QString::fromLocal8Bit(error) : QString::fromLatin1(kCupsLibrary) + QStringLiteral(" is not there");
        return c;
    }
    QStringList missing;
    // Collects the absent names instead of stopping at the first, so one message lists them
    // together.
    const auto symbol = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
        if (!slot)
            missing << QString::fromLatin1(name);
    };
#define QM_CUPS_LOAD(name) symbol(c.name, #name);
    QM_CUPS_FUNCTIONS(QM_CUPS_LOAD)
#undef QM_CUPS_LOAD
    if (!missing.isEmpty())
        c.failure = QStringLiteral("%1 has no %2").arg(QString::fromLatin1(kCupsLibrary), missing.join(QStringLiteral(", ")));
    return c;
}

// The loaded library; errReport, and nothing sent, when it cannot be loaded.
const CupsLibrary& cups()
{
    // Loaded once per process. A failed load is kept as well, so later calls raise the same
    // message without trying again.
    static const CupsLibrary c = loadCups();
    if (!c.failure.isEmpty())
        rt::raise(errReport, QStringLiteral("The print service's library could not be loaded (%1; Debian package "
                                            "libcups2).").arg(c.failure)
                                 + kNothingPrinted);
    return c;
}

struct HttpClose {
    void operator()(http_t* http) const { cups().httpClose(http); }
};
using Http = std::unique_ptr<http_t, HttpClose>;

// Owns the destination list. Pointers from cupsGetDest lead into it, so they are valid only while
// this object lives, and a copy would free the same list twice.
struct Dests {
    int count = 0;
    cups_dest_t* list = nullptr;
    ~Dests() { cups().cupsFreeDests(count, list); }
};

// CUPS keeps just the latest error, so read this before making another request.
QString lastError() { return QString::fromUtf8(cups().cupsLastErrorString()); }

// A connection to the print service; a service that does not answer is said so, not taken for a
// machine without printers.
Http connectService()
{
    const CupsLibrary& c = cups();
    // The 1 asks for a blocking connection, and 10000 is the time limit for connecting in
    // milliseconds.
    http_t* http = c.httpConnect2(c.cupsServer(), c.ippPort(), nullptr, AF_UNSPEC, c.cupsEncryption(), 1, 10000, nullptr);
    if (!http)
        rt::raise(errReport, QStringLiteral("The print service (CUPS) is not running on this computer, or does "
                                            "not answer.") + kNothingPrinted);
    return Http(http);
}

void loadDests(http_t* http, Dests& dests)
{
    const CupsLibrary& c = cups();
    dests.count = c.cupsGetDests2(http, &dests.list);
    // A count of 0 can mean an empty list or a failed request, and only the status tells them
    // apart. Not-found is how CUPS reports that there are no destinations, so it passes as an
    // empty list.
    if (dests.count == 0 && c.cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && c.cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        rt::raise(errReport, QStringLiteral("The print service cannot list its printers: %1.").arg(lastError())
                                 + kNothingPrinted);
}

QString option(const cups_dest_t* dest, const char* name)
{
    // An option the printer does not report gives a null pointer and so an empty string. SubmitPdf
    // then treats the printer as accepting jobs and not paused.
    return QString::fromUtf8(cups().cupsGetOption(name, dest->num_options, dest->options));
}

// The state of a job, asked of the service.
ipp_jstate_t jobState(http_t* http, const QByteArray& printer, int job, QString* reasons)
{
    const CupsLibrary& c = cups();
    ipp_t* request = c.ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[1024];
    // The URI encoding escapes characters in the printer's name that a URI cannot hold as they
    // are.
    c.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", c.ippPort(), "/printers/%s",
                     printer.constData());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    c.ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.cupsUser());
    // cupsDoRequest frees the request itself, so only the response is deleted below.
    ipp_t* response = c.cupsDoRequest(http, request, "/");
    // Without a response or a job-state attribute the job counts as pending: the document has
    // already been accepted, so a failed query must not be reported as a failed print.
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    if (response) {
        if (ipp_attribute_t* a = c.ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
            state = ipp_jstate_t(c.ippGetInteger(a, 0));
        if (ipp_attribute_t* a = c.ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD)) {
            QStringList all;
            // The attribute can carry several keywords; they go into the message as one list.
            for (int i = 0; i < c.ippGetCount(a); ++i)
                all << QString::fromUtf8(c.ippGetString(a, i, nullptr));
            *reasons = all.join(QStringLiteral(", "));
        }
        c.ippDelete(response);
    }
    return state;
}

} // namespace

QString DefaultPrinterName()
{
    const CupsLibrary& c = cups();
    Http http = connectService();
    Dests dests;
    loadDests(http.get(), dests);
    // A null name asks for the default destination.
    const cups_dest_t* dest = c.cupsGetDest(nullptr, nullptr, dests.count, dests.list);
    if (!dest)
        rt::raise(errReport, QStringLiteral("No default printer is set up on this computer."));
    // The name is copied into the QString before `dests` frees the list it points into.
    return QString::fromUtf8(dest->name);
}

int SubmitPdf(const QString& printer, const QByteArray& pdf, const QString& jobName, int copies)
{
    const CupsLibrary& c = cups();
    Http http = connectService();
    Dests dests;
    loadDests(http.get(), dests);
    // Kept in a variable because the calls below use its bytes through constData().
    const QByteArray name = printer.toUtf8();
    const cups_dest_t* dest = c.cupsGetDest(name.constData(), nullptr, dests.count, dests.list);
    if (!dest)
        rt::raise(errReport, QStringLiteral("The printer \"%1\" is not known to the print service.").arg(printer)
                                 + kNothingPrinted);
    const QString accepting = option(dest, "printer-is-accepting-jobs");
    if (accepting == QLatin1String("false") || accepting == QLatin1String("0"))
        rt::raise(errReport, QStringLiteral("The printer \"%1\" is not accepting jobs.").arg(printer) + kNothingPrinted);
    // 5 is the IPP printer state "stopped". It is remembered here but raised only at the end,
    // since a paused printer still queues jobs.
    const bool paused = option(dest, "printer-state") == QLatin1String("5");

    cups_option_t* options = nullptr;
    int optionCount = 0;
    // For 1 or less no option is sent; for 3 the list holds the single option copies=3.
    if (copies > 1)
        optionCount = c.cupsAddOption("copies", QByteArray::number(copies).constData(), optionCount, &options);
    const QByteArray title = jobName.toUtf8();
    const int job = c.cupsCreateJob(http.get(), name.constData(), title.constData(), optionCount, options);
    // Job number 0 means that no job was created, so there is nothing to cancel, but the options
    // are a raw allocation and must be freed before raising.
    if (job == 0) {
        c.cupsFreeOptions(optionCount, options);
        rt::raise(errReport, QStringLiteral("The printer \"%1\" did not take the print: %2.").arg(printer, lastError())
                                 + kNothingPrinted);
    }
    // The last argument marks this as the job's final document. HTTP_STATUS_CONTINUE means that
    // the service is ready for data; any other answer skips the write and the finish.
    bool sent = c.cupsStartDocument(http.get(), name.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE;
    sent = sent && c.cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = sent ? c.cupsFinishDocument(http.get(), name.constData()) : c.cupsLastError();
    c.cupsFreeOptions(optionCount, options);
    if (!sent || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // The error text is taken before the cancel request, which would overwrite it. The cancel
        // keeps a half-sent job from staying in the queue.
        const QString error = lastError();
        c.cupsCancelJob2(http.get(), name.constData(), job, 0);
        rt::raise(errReport, QStringLiteral("The printer \"%1\" did not take the print: %2.").arg(printer, error)
                                 + kNothingPrinted);
    }

    QString reasons;
    // This is the state just after sending; what happens to the job later is not followed.
    const ipp_jstate_t state = jobState(http.get(), name, job, &reasons);
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED)
        rt::raise(errReport, QStringLiteral("The print service stopped the print on \"%1\" (%2).").arg(printer, reasons)
                                 + kNothingPrinted);
    // From here on the job is in the queue although an error is raised, so a caller that sends
    // again on errPrintHeld would get a second print.
    if (state == IPP_JSTATE_HELD)
        rt::raise(errPrintHeld, QStringLiteral("The print is held in the queue of \"%1\": it prints once the job is "
                                               "released.").arg(printer));
    if (paused)
        rt::raise(errPrintHeld, QStringLiteral("The printer \"%1\" is paused: the print waits in its queue and prints "
                                               "once the printer is resumed.").arg(printer));
    return job;
}

} // namespace qm::report
