#include <cmath>

#include "numbers/CheckedOps.h"
#include "numbers/Writers.h"

namespace borvanto {

std::int64_t RoundHalfEven(Extended x) {
    // fistp stores the nearest integer (ties to even) or flags an invalid
    // operation for an infinity, a NaN or a value outside the 64-bit range.
    std::int64_t result;
    x87::ClearFlags();
    x87::Pin(x);
    asm volatile("fistpll %0" : "=m"(result) : "t"(x) : "st");
    x87::Check();
    return result;
}

Extended RoundToDecimals(Extended x, Extended factor, Extended divisor) {
    const Extended p = Mul(x, factor);
    const std::int64_t i = RoundHalfEven(p);
    return Div(FromInt(i), divisor);
}

}  // namespace borvanto
