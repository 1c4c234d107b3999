// libFuzzer target comparing the x87 unit with the software emulation of the
// extended arithmetic: the input is a sequence of operations, each an
// operation byte and two 10-byte operand patterns. Any difference in result
// bits or raised flags prints both and aborts, which libFuzzer records as a
// crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "BothImplementations.h"
#include "numbers/FloatSettings.h"

namespace {

using namespace borvanto;
using namespace borvanto::differential;

constexpr std::size_t kStepBytes = 1 + 2 * kPatternBytes;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ResetFloatingPoint();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 0; at + kStepBytes <= size; at += kStepBytes) {
        const auto op = static_cast<Op>(data[at] % kOps);
        const ExtendedBits a = BitsOfBytes(data + at + 1);
        const ExtendedBits b = BitsOfBytes(data + at + 1 + kPatternBytes);
        Outcome hard, soft;
        Run(op, a, b, hard, soft);
        if (!(hard == soft)) {
            std::fprintf(stderr, "x87 and software differ: %s\n",
                         Describe(op, a, b, hard, soft).c_str());
            std::abort();
        }
    }
    return 0;
}
