/*
 * Runs the registered benchmarks with a TestProcess alive around them.
 */
#include "tests/support/TestProcess.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const TestProcess process(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
