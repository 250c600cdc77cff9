#pragma once
// Start-up and closing line shared by the benchmarks that open windows: offscreen platform,
// private settings, and "window ... us, ... directly ... us, ratio ..." after the runs.
#include "BenchRounds.h"
#include "entry/modMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

inline int RunWindowBenchmarks(int argc, char** argv, const char* what, const char* directLabel,
                               const std::function<std::pair<double, double>()>& windowAndDirect)
{
    return bench::RunBenchmarks(argc, argv, [&] {
        const auto [window, direct] = windowAndDirect();
        if (window > 0 && direct > 0)
            std::printf("%s: window %.1f us, %s %.1f us, ratio %.2f\n", what, window * 1e6, directLabel,
                        direct * 1e6, window / direct);
        modMain::SetConnection(nullptr);
    });
}
