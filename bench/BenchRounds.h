#pragma once
// Measuring sides against each other in rounds: every round runs each side once, in an order that
// turns from round to round, so that none always runs first on a warm or a cold cache. Times are
// kept per round; the medians, and the median of the per-round ratios, are what gets printed.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Wall and CPU seconds of one call.
struct Spent {
    double wall = 0;
    double cpu = 0;
};

// This process's CPU time and that of its children waited for (a side that runs a program).
inline double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto seconds = [](const timeval& v) { return double(v.tv_sec) + double(v.tv_usec) * 1e-6; };
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9 + seconds(children.ru_utime) + seconds(children.ru_stime);
}

template <typename F>
Spent measure(F&& body)
{
    const double cpu0 = cpuNow();
    const auto wall0 = std::chrono::steady_clock::now();
    body();
    const auto wall1 = std::chrono::steady_clock::now();
    return Spent{std::chrono::duration<double>(wall1 - wall0).count(), cpuNow() - cpu0};
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The rounds of one measurement: per side, the time of every round.
class Rounds {
public:
    // Runs one round: each side once, starting with a different side each round. Returns the
    // wall time of the first side (the one under test), for the benchmark's manual timing.
    // A side's `before`, when given, runs untimed just before it.
    double run(const std::vector<std::pair<std::string, std::function<void()>>>& sides,
               const std::function<void(const std::string& side)>& before = {})
    {
        std::vector<Spent> spent(sides.size());
        for (size_t k = 0; k < sides.size(); ++k) {
            const size_t i = (k + m_round) % sides.size();
            if (before)
                before(sides[i].first);
            spent[i] = measure(sides[i].second);
        }
        for (size_t i = 0; i < sides.size(); ++i) {
            m_wall[sides[i].first].push_back(spent[i].wall);
            m_cpu[sides[i].first].push_back(spent[i].cpu);
        }
        ++m_round;
        return spent.front().wall;
    }

    double wall(const std::string& side) const { return median(at(m_wall, side)); }
    double cpu(const std::string& side) const { return median(at(m_cpu, side)); }

    // The median over the rounds of a / (b1 + b2 + ...), wall or CPU time.
    double ratio(const std::string& a, const std::vector<std::string>& b, bool cpuTime = false) const
    {
        return median(ratios(a, b, cpuTime));
    }

    // The quartiles of the per-round ratios: how far one round's ratio strays from another's.
    std::pair<double, double> spread(const std::string& a, const std::vector<std::string>& b, bool cpuTime = false) const
    {
        std::vector<double> r = ratios(a, b, cpuTime);
        if (r.empty())
            return {0, 0};
        std::sort(r.begin(), r.end());
        const auto at = [&](double q) { return r[static_cast<size_t>(q * double(r.size() - 1) + 0.5)]; };
        return {at(0.25), at(0.75)};
    }

    // One line: "<what>: <a> x us, <b> y us; ratio r (spread lo-hi, n rounds)".
    void print(const char* what, const std::string& a, const std::vector<std::string>& b, double scale = 1e6,
               const char* unit = "us") const
    {
        std::string below;
        double belowTime = 0;
        for (const std::string& s : b) {
            below += (below.empty() ? "" : " + ") + s;
            belowTime += wall(s);
        }
        const auto [lo, hi] = spread(a, b);
        const auto [clo, chi] = spread(a, b, true);
        std::printf("%s: %s %.1f %s, %s %.1f %s; ratio %.2f wall (spread %.2f-%.2f), %.2f CPU (spread %.2f-%.2f); "
                    "medians of %zu interleaved rounds\n",
                    what, a.c_str(), wall(a) * scale, unit, below.c_str(), belowTime * scale, unit, ratio(a, b), lo, hi,
                    ratio(a, b, true), clo, chi, count());
    }

private:
    std::vector<double> ratios(const std::string& a, const std::vector<std::string>& b, bool cpuTime) const
    {
        const auto& times = cpuTime ? m_cpu : m_wall;
        const std::vector<double>& top = at(times, a);
        std::vector<double> r;
        for (size_t i = 0; i < top.size(); ++i) {
            double below = 0;
            for (const std::string& s : b)
                below += at(times, s).at(i);
            if (below > 0)
                r.push_back(top[i] / below);
        }
        return r;
    }

public:
    size_t count() const { return m_round; }

private:
    static const std::vector<double>& at(const std::map<std::string, std::vector<double>>& m, const std::string& k)
    {
        static const std::vector<double> none;
        const auto it = m.find(k);
        return it == m.end() ? none : it->second;
    }
    std::map<std::string, std::vector<double>> m_wall, m_cpu;
    size_t m_round = 0;
};

// All measurements of a program by name, printed at its end.
inline std::map<std::string, Rounds>& allRounds()
{
    static std::map<std::string, Rounds> rounds;
    return rounds;
}

// A benchmark program's run: the offscreen platform, private settings, the benchmarks, then
// `report` prints what they measured.
inline int RunBenchmarks(int argc, char** argv, const std::function<void()>& report)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("QUENMOOR_CONFIG_DIR", config.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    report();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
