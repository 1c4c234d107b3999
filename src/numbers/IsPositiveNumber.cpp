#include <limits>

#include "numbers/CheckedOps.h"
#include "numbers/Readers.h"

namespace borvanto {

bool IsPositiveNumber(std::string_view text) {
    const IntegerScan integer = ScanInteger(text);
    if (integer.accepted) {
        // The calculations read hexadecimal forms as 0: refuse them here.
        return !integer.hexadecimal && integer.value > 0;
    }
    const RealScan real = ScanReal(text);
    if (!real.accepted) return false;
    // A text read as +infinity would turn every result into INF or an error.
    if (real.value == std::numeric_limits<Extended>::infinity()) return false;
    return ToDouble(real.value) > 0;
}

}  // namespace borvanto
