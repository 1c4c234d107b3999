// The benchmarks on the x87 implementation.
#include "BenchExtended.inc"
