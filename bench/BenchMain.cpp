// The benchmarks' entry: the calculations' floating-point settings first.
#include <benchmark/benchmark.h>

#include "numbers/FloatSettings.h"

int main(int argc, char** argv) {
    borvanto::ResetFloatingPoint();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
