#include "numbers/PowersOfTen.h"

#include "numbers/CheckedOps.h"

namespace borvanto {

namespace {

// The extended value significand × 2^exponent, for a significand with its
// leading bit set.
constexpr Extended P(std::uint64_t significand, int exponent) {
    return FromBits({SignExponent(false, kExponentBias + 63 + exponent), significand});
}

}  // namespace

// Each entry is the extended value nearest to the power (ties to even),
// written as its exact 64-bit significand and binary exponent.
constexpr std::array<Extended, 32> kPowersOfTen1 = {
    P(0x8000000000000000, -63),  // 1E0
    P(0xA000000000000000, -60),  // 1E1
    P(0xC800000000000000, -57),  // 1E2
    P(0xFA00000000000000, -54),  // 1E3
    P(0x9C40000000000000, -50),  // 1E4
    P(0xC350000000000000, -47),  // 1E5
    P(0xF424000000000000, -44),  // 1E6
    P(0x9896800000000000, -40),  // 1E7
    P(0xBEBC200000000000, -37),  // 1E8
    P(0xEE6B280000000000, -34),  // 1E9
    P(0x9502F90000000000, -30),  // 1E10
    P(0xBA43B74000000000, -27),  // 1E11
    P(0xE8D4A51000000000, -24),  // 1E12
    P(0x9184E72A00000000, -20),  // 1E13
    P(0xB5E620F480000000, -17),  // 1E14
    P(0xE35FA931A0000000, -14),  // 1E15
    P(0x8E1BC9BF04000000, -10),  // 1E16
    P(0xB1A2BC2EC5000000, -7),   // 1E17
    P(0xDE0B6B3A76400000, -4),   // 1E18
    P(0x8AC7230489E80000, 0),    // 1E19
    P(0xAD78EBC5AC620000, 3),    // 1E20
    P(0xD8D726B7177A8000, 6),    // 1E21
    P(0x878678326EAC9000, 10),   // 1E22
    P(0xA968163F0A57B400, 13),   // 1E23
    P(0xD3C21BCECCEDA100, 16),   // 1E24
    P(0x84595161401484A0, 20),   // 1E25
    P(0xA56FA5B99019A5C8, 23),   // 1E26
    P(0xCECB8F27F4200F3A, 26),   // 1E27
    P(0x813F3978F8940984, 30),   // 1E28
    P(0xA18F07D736B90BE5, 33),   // 1E29
    P(0xC9F2C9CD04674EDF, 36),   // 1E30
    P(0xFC6F7C4045812296, 39),   // 1E31
};

constexpr std::array<Extended, 16> kPowersOfTen2 = {
    0,                            // unused
    P(0x9DC5ADA82B70B59E, 43),    // 1E32
    P(0xC2781F49FFCFA6D5, 149),   // 1E64
    P(0xEFB3AB16C59B14A3, 255),   // 1E96
    P(0x93BA47C980E98CE0, 362),   // 1E128
    P(0xB616A12B7FE617AA, 468),   // 1E160
    P(0xE070F78D3927556B, 574),   // 1E192
    P(0x8A5296FFE33CC930, 681),   // 1E224
    P(0xAA7EEBFB9DF9DE8E, 787),   // 1E256
    P(0xD226FC195C6A2F8C, 893),   // 1E288
    P(0x81842F29F2CCE376, 1000),  // 1E320
    P(0x9FA42700DB900AD2, 1106),  // 1E352
    P(0xC4C5E310AEF8AA17, 1212),  // 1E384
    P(0xF28A9C07E9B09C59, 1318),  // 1E416
    P(0x957A4AE1EBF7F3D4, 1425),  // 1E448
    P(0xB83ED8DC0795A262, 1531),  // 1E480
};

constexpr std::array<Extended, 10> kPowersOfTen3 = {
    0,                             // unused
    P(0xE319A0AEA60E91C7, 1637),   // 1E512
    P(0xC976758681750C17, 3338),   // 1E1024
    P(0xB2B8353B3993A7E4, 5039),   // 1E1536
    P(0x9E8B3B5DC53D5DE5, 6740),   // 1E2048
    P(0x8CA554C020A1F0A6, 8441),   // 1E2560
    P(0xF9895D25D88B5A8B, 10141),  // 1E3072
    P(0xDD5DC8A2BF27F3F8, 11842),  // 1E3584
    P(0xC46052028A20979B, 13543),  // 1E4096
    P(0xAE3511626ED559F0, 15244),  // 1E4608
};

Extended ScaleByPowerOfTen(const Extended& value, std::int64_t e) {
    Extended v = value;
    if (e == 0) return v;
    if (e >= 5120) return v == 0 ? v : std::numeric_limits<Extended>::infinity();
    if (e <= -5120) return 0;
    const std::int64_t n = e < 0 ? -e : e;
    const auto k1 = static_cast<std::size_t>(n % 32);
    const auto k2 = static_cast<std::size_t>((n / 32) % 16);
    const auto k3 = static_cast<std::size_t>(n / 512);
    // Multiplying for a positive exponent, dividing for a negative one. A
    // branch, not a pointer to Mul or Div: called through a pointer, the
    // value would travel through memory in two integer halves, and loading
    // it back into the x87 unit stalls on every step.
    const bool up = e > 0;
    const auto step = [up](Extended a, Extended b) { return up ? Mul(a, b) : Div(a, b); };
    v = step(v, kPowersOfTen1[k1]);
    if (k2 != 0) v = step(v, kPowersOfTen2[k2]);
    if (k3 != 0) v = step(v, kPowersOfTen3[k3]);
    return v;
}

}  // namespace borvanto
