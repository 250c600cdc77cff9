#pragma once
// Start-up and closing line shared by the benchmarks that open windows: offscreen platform,
// private settings, and "window ... us, ... directly ... us, ratio ..." after the runs.
#include "entry/modMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

inline int RunWindowBenchmarks(int argc, char** argv, const char* what, const char* directLabel,
                               const std::function<std::pair<double, double>()>& windowAndDirect)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("QUENMOOR_CONFIG_DIR", config.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const auto [window, direct] = windowAndDirect();
    if (window > 0 && direct > 0)
        std::printf("%s: window %.1f us, %s %.1f us, ratio %.2f\n", what, window * 1e6, directLabel,
                    direct * 1e6, window / direct);
    benchmark::Shutdown();
    modMain::SetConnection(nullptr);
    return 0;
}
