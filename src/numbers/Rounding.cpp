/*
 * Scales a value up, rounds it to a 64-bit integer and divides back, so the scaled value must fit
 * that integer.
 */
#include "numbers/CheckedOps.h"
#include "numbers/Writers.h"

namespace borvanto {

std::int64_t RoundHalfEven(Extended x) {
    return ToInt64(x);
}

Extended RoundToDecimals(Extended x, Extended factor, Extended divisor) {
    const Extended p = Mul(x, factor);
    const std::int64_t i = RoundHalfEven(p);
    return Div(FromInt(i), divisor);
}

}  // namespace borvanto
