#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// The main of a benchmark program that makes widgets: Qt's offscreen platform, then every
// benchmark of the program.
inline int runOffscreenBenchmarks(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
