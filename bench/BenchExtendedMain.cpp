// Both extended implementations side by side in one run: each operation,
// ScanReal, FormatNumber, CalculateVolume, and CalculateDeviation over a
// million texts.
#include <benchmark/benchmark.h>

#include <string>

#include "numbers/FloatSettings.h"

namespace borvanto::bench {
void Register(const std::string& backend);
}
namespace borvanto_software::bench {
void Register(const std::string& backend);
}

int main(int argc, char** argv) {
    borvanto::ResetFloatingPoint();
    borvanto::bench::Register("x87");
    borvanto_software::bench::Register("software");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
