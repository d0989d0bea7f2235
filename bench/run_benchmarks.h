#pragma once

#include <benchmark/benchmark.h>

// The body of a benchmark program's main() once its Qt application object
// exists (QPixmap, QImageReader and widgets need one).
inline int run_benchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
