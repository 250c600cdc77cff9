// Stand-in for the host program: hands the component the signed-in employee and the working
// modes, and opens requests in it; --demo sets up the embedded demo database and lists its
// requests to open one after another.
#include "DemoDatabase.h"
#include "DemoLauncher.h"
#include "ResultEntry.h"

#include "platform/forms/DialogFont.h"
#include "platform/runtime/RuntimeError.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <unistd.h>

namespace {

void print(FILE* to, const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), to);
    std::fflush(to);
}

// For measurements and scripted checks: once the first window has been drawn, says which it
// was and ends the process at once, without running its windows' closing code.
class ExitWhenShown : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!m_done && w && w->isWindow() && event->type() == QEvent::Paint) {
            m_done = true;
            print(stdout, QStringLiteral("shown: %1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                  w->windowTitle()));
            QTimer::singleShot(0, [] { ::_exit(0); });
        }
        return false;
    }

private:
    bool m_done = false;
};

// What needs no window (the help, the version, the list of demo requests) runs without a
// display too.
bool needsNoDisplay(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--help" || a == "-h" || a == "-?" || a == "--help-all" || a == "--version" || a == "-v"
            || a == "--list-demo")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<QCoreApplication> application =
        needsNoDisplay(argc, argv) ? std::make_unique<QCoreApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    QCoreApplication& app = *application;
    if (qobject_cast<QApplication*>(&app)) {
        // The host's windows are in the result windows' font. Qt lays a new line edit's empty
        // text out in the application's font before the control takes its own, so another
        // font here would be loaded by every window for that alone.
        QApplication::setFont(qm::forms::DialogFont());
        // One window at a time: Qt would start a thread per core to paint a tall frame in
        // parallel, each with a stack and a heap arena of its own, for a few hundred pixels.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    QCoreApplication::setApplicationName(QStringLiteral("quenmoor-host"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens laboratory requests in the Quenmoor result-entry component."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption employeeCode(QStringLiteral("employee-code"), QStringLiteral("The signed-in employee's code."), QStringLiteral("CODE"));
    const QCommandLineOption employeeName(QStringLiteral("employee-name"), QStringLiteral("The signed-in employee's name."), QStringLiteral("NAME"));
    const QCommandLineOption clerk(QStringLiteral("clerk"), QStringLiteral("The employee is a clerk."));
    const QCommandLineOption verifyMode(QStringLiteral("verify-mode"), QStringLiteral("Open requests for verification."));
    const QCommandLineOption canVerify(QStringLiteral("can-verify"), QStringLiteral("The employee may verify results."));
    const QCommandLineOption editMode(QStringLiteral("edit-mode"), QStringLiteral("Open saved results for editing."));
    const QCommandLineOption entryMode(QStringLiteral("entry-mode"), QStringLiteral("The entry mode handed to the component (EntryMode), a whole number from -32768 to 32767 that the windows pass to the database with the request; a request with a saved result uses the saved entry mode instead. Default 0."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption resultIndex(QStringLiteral("result-index"), QStringLiteral("The result layout index (intResult), a whole number from -32768 to 32767: which of a window's layouts a request opens in, where the window has several (a package's layout, a normal-range layout). Default 0."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption examId(QStringLiteral("exam-id"), QStringLiteral("The exam ID named to the component (Get_ExamID) before the request opens."), QStringLiteral("ID"));
    const QCommandLineOption request(QStringLiteral("request"), QStringLiteral("Open this request and end when its window closes."), QStringLiteral("NUM"));
    const QCommandLineOption window(QStringLiteral("window"), QStringLiteral("Open the request in this registered window, whatever its exam's format codes name."), QStringLiteral("NAME"));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Use the demo database (built when there is none), point private settings at it and list its requests to open."));
    const QCommandLineOption listDemo(QStringLiteral("list-demo"), QStringLiteral("Print the demo database's requests (building it when there is none); needs no display."));
    const QCommandLineOption rebuildDemo(QStringLiteral("rebuild-demo"), QStringLiteral("With --demo or --list-demo: build the demo database afresh. A demo still running keeps its own."));
    QCommandLineOption exitWhenShown(QStringLiteral("exit-when-shown"), QStringLiteral("End as soon as the first window is drawn."));
    exitWhenShown.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({employeeCode, employeeName, clerk, verifyMode, canVerify, editMode, entryMode, resultIndex, examId, window,
                       request, demo, listDemo, rebuildDemo, exitWhenShown});
    parser.process(app);

    host::HostProperties props;
    props.employeeCode = parser.value(employeeCode);
    props.employeeName = parser.value(employeeName);
    props.clerk = parser.isSet(clerk);
    props.verifyMode = parser.isSet(verifyMode);
    props.canVerify = parser.isSet(canVerify);
    props.editMode = parser.isSet(editMode);
    if (parser.isSet(examId))
        props.examId = parser.value(examId);
    if (parser.isSet(window))
        props.window = parser.value(window);
    // The component keeps both as 16-bit whole numbers.
    for (const auto& [option, value] : {std::pair{&entryMode, &props.entryMode}, std::pair{&resultIndex, &props.resultIndex}}) {
        bool ok = false;
        *value = parser.value(*option).trimmed().toInt(&ok);
        if (!ok || *value < std::numeric_limits<std::int16_t>::min() || *value > std::numeric_limits<std::int16_t>::max()) {
            print(stderr, QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\".")
                              .arg(option->names().constFirst())
                              .arg(std::numeric_limits<std::int16_t>::min())
                              .arg(std::numeric_limits<std::int16_t>::max())
                              .arg(parser.value(*option)));
            return 2;
        }
    }
    const bool usesDemo = parser.isSet(demo) || parser.isSet(listDemo);
    if (parser.isSet(rebuildDemo) && !usesDemo) {
        print(stderr, QStringLiteral("--rebuild-demo goes with --demo or --list-demo."));
        return 2;
    }
    if (!parser.isSet(request) && !usesDemo) {
        print(stderr, QStringLiteral("Nothing to open: give --request NUM, --demo or --list-demo (--help lists the options)."));
        return 2;
    }

    ExitWhenShown exiter;
    if (parser.isSet(exitWhenShown))
        app.installEventFilter(&exiter);

    host::DemoPaths paths;
    std::vector<host::DemoRequest> requests;
    std::optional<QString> demoWindow;
    if (usesDemo) {
        try {
            paths = host::BuildDemo(host::defaultDemoFolder(), parser.isSet(rebuildDemo));
            // A single request needs only the window the demo names for it.
            if (parser.isSet(request) && !parser.isSet(listDemo)) {
                if (!parser.isSet(window))
                    demoWindow = host::DemoWindowName(parser.value(request));
            } else {
                requests = host::ListDemoRequests();
            }
        } catch (const qm::rt::RuntimeError& e) {
            print(stderr, QStringLiteral("The demo database could not be built: %1").arg(e.description()));
            return 1;
        }
        FILE* info = parser.isSet(listDemo) ? stderr : stdout;
        print(info, QStringLiteral("Demo database: %1").arg(paths.database));
        print(info, QStringLiteral("Settings: %1").arg(paths.config));
        print(info, QStringLiteral("Printed reports: %1").arg(paths.prints));
    }
    if (parser.isSet(listDemo)) {
        print(stdout, QStringLiteral("Request\tPatient\tExam\tFormat\tWindow\tHost passes"));
        for (const auto& r : requests) {
            const QStringList fields{r.requestNum, r.patient, r.exam, r.formType + QLatin1Char('/') + r.valueType,
                                     r.window.isEmpty() ? QStringLiteral("(no window)") : r.window, r.HostCall()};
            print(stdout, fields.join(QLatin1Char('\t')));
        }
        return 0;
    }

    if (parser.isSet(demo) && !parser.isSet(employeeCode)) {
        props.employeeCode = QString::fromLatin1(host::kDemoEmployeeCode);
        if (!parser.isSet(employeeName))
            props.employeeName = QString::fromLatin1(host::kDemoEmployeeName);
        props.canVerify = true;
    }
    // A host that signs in by code alone still names the employee, as the signatories show it.
    if (!props.employeeCode.trimmed().isEmpty() && props.employeeName.isEmpty() && !parser.isSet(employeeName)) {
        try {
            props.employeeName = host::EmployeeName(props.employeeCode.trimmed());
        } catch (const qm::rt::RuntimeError&) {
            // No connection: the component says so when it opens its own.
        }
    }
    host::ResultEntry entry(props);
    if (parser.isSet(request)) {
        // A demo request opens as the demo list opens it, in the window the demo names for it,
        // unless --window names another.
        return entry.Open(parser.value(request), {}, {}, demoWindow) ? 0 : 1;
    }
    host::DemoLauncher launcher(std::move(requests), paths.database, entry);
    launcher.exec();
    return entry.Failed() ? 1 : 0;
}
