#include "numbers/FloatSettings.h"

#include <cfenv>

namespace borvanto {

namespace {

#if defined(__x86_64__) || defined(__i386__)
// Control word: every exception masked, 64-bit precision, round to nearest.
constexpr unsigned short kControlWord = 0x037F;
#endif
#if (defined(__x86_64__) || defined(__i386__)) && !BORVANTO_EXTENDED_SOFTWARE
// The bits that matter: exception masks, precision and rounding control.
constexpr unsigned short kControlBits = 0x0F3F;
#endif

}  // namespace

void ResetFloatingPoint() {
    std::fesetenv(FE_DFL_ENV);
#if defined(__x86_64__) || defined(__i386__)
    unsigned short control = kControlWord;
    asm volatile("fninit\n\tfldcw %0" : : "m"(control));
#endif
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

void EnsureFloatSettings() {
#if !BORVANTO_EXTENDED_SOFTWARE
    unsigned short control;
    asm volatile("fnstcw %0" : "=m"(control));
    if ((control & kControlBits) != (kControlWord & kControlBits)) {
        control =
            static_cast<unsigned short>((control & ~kControlBits) | (kControlWord & kControlBits));
        asm volatile("fldcw %0" : : "m"(control));
    }
#endif
}

}  // namespace borvanto
