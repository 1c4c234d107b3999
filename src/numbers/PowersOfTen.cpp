#include "numbers/PowersOfTen.h"

#include "numbers/CheckedOps.h"

namespace borvanto {

// Each entry is the extended value nearest to the power (ties to even),
// written as its exact 64-bit significand and binary exponent.
const std::array<Extended, 32> kPowersOfTen1 = {
    0x8000000000000000P-63L,  // 1E0
    0xA000000000000000P-60L,  // 1E1
    0xC800000000000000P-57L,  // 1E2
    0xFA00000000000000P-54L,  // 1E3
    0x9C40000000000000P-50L,  // 1E4
    0xC350000000000000P-47L,  // 1E5
    0xF424000000000000P-44L,  // 1E6
    0x9896800000000000P-40L,  // 1E7
    0xBEBC200000000000P-37L,  // 1E8
    0xEE6B280000000000P-34L,  // 1E9
    0x9502F90000000000P-30L,  // 1E10
    0xBA43B74000000000P-27L,  // 1E11
    0xE8D4A51000000000P-24L,  // 1E12
    0x9184E72A00000000P-20L,  // 1E13
    0xB5E620F480000000P-17L,  // 1E14
    0xE35FA931A0000000P-14L,  // 1E15
    0x8E1BC9BF04000000P-10L,  // 1E16
    0xB1A2BC2EC5000000P-7L,   // 1E17
    0xDE0B6B3A76400000P-4L,   // 1E18
    0x8AC7230489E80000P+0L,   // 1E19
    0xAD78EBC5AC620000P+3L,   // 1E20
    0xD8D726B7177A8000P+6L,   // 1E21
    0x878678326EAC9000P+10L,  // 1E22
    0xA968163F0A57B400P+13L,  // 1E23
    0xD3C21BCECCEDA100P+16L,  // 1E24
    0x84595161401484A0P+20L,  // 1E25
    0xA56FA5B99019A5C8P+23L,  // 1E26
    0xCECB8F27F4200F3AP+26L,  // 1E27
    0x813F3978F8940984P+30L,  // 1E28
    0xA18F07D736B90BE5P+33L,  // 1E29
    0xC9F2C9CD04674EDFP+36L,  // 1E30
    0xFC6F7C4045812296P+39L,  // 1E31
};

const std::array<Extended, 16> kPowersOfTen2 = {
    0.0L,                       // unused
    0x9DC5ADA82B70B59EP+43L,    // 1E32
    0xC2781F49FFCFA6D5P+149L,   // 1E64
    0xEFB3AB16C59B14A3P+255L,   // 1E96
    0x93BA47C980E98CE0P+362L,   // 1E128
    0xB616A12B7FE617AAP+468L,   // 1E160
    0xE070F78D3927556BP+574L,   // 1E192
    0x8A5296FFE33CC930P+681L,   // 1E224
    0xAA7EEBFB9DF9DE8EP+787L,   // 1E256
    0xD226FC195C6A2F8CP+893L,   // 1E288
    0x81842F29F2CCE376P+1000L,  // 1E320
    0x9FA42700DB900AD2P+1106L,  // 1E352
    0xC4C5E310AEF8AA17P+1212L,  // 1E384
    0xF28A9C07E9B09C59P+1318L,  // 1E416
    0x957A4AE1EBF7F3D4P+1425L,  // 1E448
    0xB83ED8DC0795A262P+1531L,  // 1E480
};

const std::array<Extended, 10> kPowersOfTen3 = {
    0.0L,                        // unused
    0xE319A0AEA60E91C7P+1637L,   // 1E512
    0xC976758681750C17P+3338L,   // 1E1024
    0xB2B8353B3993A7E4P+5039L,   // 1E1536
    0x9E8B3B5DC53D5DE5P+6740L,   // 1E2048
    0x8CA554C020A1F0A6P+8441L,   // 1E2560
    0xF9895D25D88B5A8BP+10141L,  // 1E3072
    0xDD5DC8A2BF27F3F8P+11842L,  // 1E3584
    0xC46052028A20979BP+13543L,  // 1E4096
    0xAE3511626ED559F0P+15244L,  // 1E4608
};

Extended ScaleByPowerOfTen(Extended v, std::int64_t e) {
    if (e == 0) return v;
    if (e >= 5120) return v == 0 ? v : std::numeric_limits<Extended>::infinity();
    if (e <= -5120) return 0.0L;
    const std::int64_t n = e < 0 ? -e : e;
    const int k1 = static_cast<int>(n % 32);
    const int k2 = static_cast<int>((n / 32) % 16);
    const int k3 = static_cast<int>(n / 512);
    // Multiplying for a positive exponent, dividing for a negative one.
    Extended (*const step)(Extended, Extended) = e > 0 ? Mul : Div;
    v = step(v, kPowersOfTen1[k1]);
    if (k2 != 0) v = step(v, kPowersOfTen2[k2]);
    if (k3 != 0) v = step(v, kPowersOfTen3[k3]);
    return v;
}

}  // namespace borvanto
