// The benchmarks on the software implementation: this file and the core it
// links are compiled with the namespace renamed (see CMakeLists.txt), so both
// implementations run side by side in one program.
#include "BenchExtended.inc"
