#include "numbers/FloatSettings.h"

#include <cfenv>

namespace borvanto {

void ResetFloatingPoint() {
    std::fesetenv(FE_DFL_ENV);
#if defined(__x86_64__) || defined(__i386__)
    // Control word: every exception masked, 64-bit precision, round to nearest.
    unsigned short control = 0x037F;
    asm volatile("fninit\n\tfldcw %0" : : "m"(control));
#endif
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace borvanto
