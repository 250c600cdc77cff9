// Start-up time and peak memory of quenmoor-host with a result window shown, beside a bare Qt
// program showing a dialog with a label in the same font. Each is run as a child process that ends
// as soon as its first window is drawn, the two in interleaved rounds: the time from fork to its
// end, and its peak resident set from wait4. Offscreen, and under X when Xvfb is installed (a
// private display of its own). Prints both ratios with their spread.
//   build/bench/bench_host_memory                         the host with a numeric result window
//   build/bench/bench_host_memory -- --request LAB-0601   the host with another request's window
//   build/bench/bench_host_memory --                      the host's demo list of requests
// The host's demo database goes to a temporary data folder, never the user's.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchRounds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <csignal>
#include <map>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {


std::string selfPath()
{
    std::vector<char> buf(4096);
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? std::string(buf.data(), size_t(n)) : std::string();
}

// build/bench/bench_host_memory -> build/bench/bare/bench_bare_dialog: a program of its own, so the
// floor loads Qt alone, not this benchmark's libraries.
std::string barePath()
{
    std::string self = selfPath();
    const auto slash = self.rfind('/');
    return slash == std::string::npos ? std::string() : self.substr(0, slash) + "/bare/bench_bare_dialog";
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

std::string g_display; // empty: offscreen

// Runs the program to its end; its peak resident set in KiB, or -1 when it failed.
long runChild(const std::string& program, const std::vector<std::string>& args)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        unsetenv("WAYLAND_DISPLAY");
        if (g_display.empty()) {
            unsetenv("DISPLAY");
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        } else {
            setenv("DISPLAY", g_display.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
        }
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

struct Peaks {
    long host = 0, bare = 0;
};
std::map<std::string, Peaks>& peaks()
{
    static std::map<std::string, Peaks> p;
    return p;
}

// Each round: the host and the bare program, started in turn.
void BM_StartUp(benchmark::State& state, const std::string& platform)
{
    if (platform == "x" && g_display.empty()) {
        state.SkipWithError("no Xvfb");
        return;
    }
    const std::string saved = g_display;
    if (platform != "x")
        g_display.clear();
    bench::Rounds& rounds = bench::allRounds()[platform];
    Peaks& peak = peaks()[platform];
    bool failed = false;
    const auto child = [&](const std::string& program, const std::vector<std::string>& args, long& out) {
        const long kib = runChild(program, args);
        failed = failed || kib < 0;
        out = std::max(out, kib);
    };
    for (auto _ : state)
        state.SetIterationTime(rounds.run({
            {"quenmoor-host", [&] { child(hostPath(), g_hostArgs, peak.host); }},
            {"bare Qt", [&] { child(barePath(), {}, peak.bare); }},
        }));
    g_display = saved;
    if (failed)
        state.SkipWithError("a child program failed");
}
BENCHMARK_CAPTURE(BM_StartUp, offscreen, std::string("offscreen"))->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, x, std::string("x"))->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A private X display for the run, when Xvfb is there; ended with the program.
struct PrivateX {
    pid_t pid = -1;
    PrivateX()
    {
        if (access("/usr/bin/Xvfb", X_OK) != 0)
            return;
        const std::string display = ":" + std::to_string(90 + getpid() % 100);
        pid = fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
        for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i)
            usleep(50000);
        if (access(socket.c_str(), F_OK) == 0)
            g_display = display;
    }
    ~PrivateX()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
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
    // The demo database is built before the rounds, so that no round's time or peak holds its
    // building, which a host's start-up never does.
    if (runChild(hostPath(), {"--list-demo"}) < 0) {
        std::fprintf(stderr, "quenmoor-host could not build its demo database\n");
        return 1;
    }
    PrivateX x;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* platform : {"offscreen", "x"}) {
        const auto it = bench::allRounds().find(platform);
        if (it == bench::allRounds().end() || it->second.count() == 0)
            continue;
        const std::string what = std::string("start-up to a shown window, ") + platform;
        it->second.print(what.c_str(), "quenmoor-host", {"bare Qt"}, 1e3, "ms");
        const Peaks& p = peaks()[platform];
        if (p.host > 0 && p.bare > 0)
            std::printf("peak memory with a window shown, %s: quenmoor-host %.1f MiB, bare Qt dialog %.1f MiB, ratio %.2f\n",
                        platform, p.host / 1024.0, p.bare / 1024.0, double(p.host) / double(p.bare));
    }
    return 0;
}
