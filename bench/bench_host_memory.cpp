// Peak memory of quenmoor-host with a window open beside that of a bare Qt program showing an
// empty dialog. Each is run as a child process that ends as soon as its first window is drawn;
// the child's peak resident set comes from wait4. Prints both and the ratio.
//   build/bench/bench_host_memory                         the host with a numeric result window
//   build/bench/bench_host_memory -- --request LAB-0601   the host with another request's window
//   build/bench/bench_host_memory --                      the host's demo list of requests
// The host's demo database goes to a temporary data folder, never the user's.
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kBareDialog = "--bare-dialog";

std::string selfPath()
{
    std::vector<char> buf(4096);
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? std::string(buf.data(), size_t(n)) : std::string();
}

// build/bench/bench_host_memory -> build/host/quenmoor-host
std::string hostPath()
{
    std::string self = selfPath();
    const auto bench = self.rfind("/bench/");
    return bench == std::string::npos ? std::string() : self.substr(0, bench) + "/host/quenmoor-host";
}

std::vector<std::string> g_hostArgs{"--demo", "--request", "LAB-0001", "--exit-when-shown"};
std::string g_dataHome;

// Runs the program to its end; its peak resident set in KiB, or -1 when it failed.
long peakKiB(const std::string& program, const std::vector<std::string>& args)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("XDG_DATA_HOME", g_dataHome.c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

double g_hostMiB = 0, g_bareMiB = 0;

void measure(benchmark::State& state, const std::string& program, const std::vector<std::string>& args, double& out)
{
    long peak = 0;
    for (auto _ : state) {
        const long kib = peakKiB(program, args);
        if (kib < 0) {
            state.SkipWithError("the child program failed");
            return;
        }
        peak = std::max(peak, kib);
    }
    out = double(peak) / 1024.0;
    state.counters["peak_MiB"] = out;
}

void BM_HostWithWindow(benchmark::State& state) { measure(state, hostPath(), g_hostArgs, g_hostMiB); }
void BM_BareQtDialog(benchmark::State& state) { measure(state, selfPath(), {kBareDialog}, g_bareMiB); }

BENCHMARK(BM_HostWithWindow)->Name("QuenmoorHost_WindowShown")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQtDialog)->Name("BareQt_EmptyDialog")->Iterations(3)->Unit(benchmark::kMillisecond);

// The bare program: an empty dialog, ended once it has been drawn, as the host's option does.
int bareDialog(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(400, 300);
    struct ExitOnPaint : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType())
                QTimer::singleShot(0, [] { ::_exit(0); });
            return false;
        }
    } exiter;
    app.installEventFilter(&exiter);
    dialog.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kBareDialog) == 0)
        return bareDialog(argc, argv);
    // Arguments after "--" go to the host instead of its demo list.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) {
            g_hostArgs.assign(argv + i + 1, argv + argc);
            g_hostArgs.insert(g_hostArgs.begin(), "--demo");
            g_hostArgs.push_back("--exit-when-shown");
            argc = i;
            break;
        }
    QTemporaryDir data;
    g_dataHome = data.path().toStdString();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_hostMiB > 0 && g_bareMiB > 0)
        std::printf("peak memory with a window shown: quenmoor-host %.1f MiB, bare Qt dialog %.1f MiB, ratio %.2f\n",
                    g_hostMiB, g_bareMiB, g_hostMiB / g_bareMiB);
    return 0;
}
