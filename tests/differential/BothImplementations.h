// Runs one operation on the x87 unit and on the software emulation and tells
// whether result bits and raised flags agree.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "numbers/SoftFloat80.h"
#include "numbers/X87Float80.h"

namespace borvanto::differential {

enum class Op { Add, Sub, Mul, Div, Sqrt, ToDouble, FromDouble, RoundToIntegral, ToInt64, Compare };
constexpr int kOps = 10;

inline const char* OpName(Op op) {
    static const char* const names[kOps] = {"Add",     "Sub",      "Mul",        "Div",
                                            "Sqrt",    "ToDouble", "FromDouble", "RoundToIntegral",
                                            "ToInt64", "Compare"};
    return names[static_cast<int>(op)];
}

// One result: the bits as text-comparable numbers, and the flags.
struct Outcome {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    unsigned flags = 0;
    bool operator==(const Outcome&) const = default;
};

inline Outcome Of(ExtendedBits b, unsigned flags) {
    return {b.signExponent, b.significand, flags};
}

// The operation on both; a and b are patterns (for FromDouble the low 64
// bits of a are the double).
inline void Run(Op op, ExtendedBits a, ExtendedBits b, Outcome& hard, Outcome& soft) {
    unsigned hf = 0, sf = 0;
    const long double x = NativeOfBits(a), y = NativeOfBits(b);
    switch (op) {
        case Op::Add: {
            const ExtendedBits h = BitsOfNative(x87::Add(x, y, hf));
            const ExtendedBits s = soft::Add(a, b, sf);
            hard = Of(h, hf);
            soft = Of(s, sf);
        } break;
        case Op::Sub: {
            const ExtendedBits h = BitsOfNative(x87::Sub(x, y, hf));
            const ExtendedBits s = soft::Sub(a, b, sf);
            hard = Of(h, hf);
            soft = Of(s, sf);
        } break;
        case Op::Mul: {
            const ExtendedBits h = BitsOfNative(x87::Mul(x, y, hf));
            const ExtendedBits s = soft::Mul(a, b, sf);
            hard = Of(h, hf);
            soft = Of(s, sf);
        } break;
        case Op::Div: {
            const ExtendedBits h = BitsOfNative(x87::Div(x, y, hf));
            const ExtendedBits s = soft::Div(a, b, sf);
            hard = Of(h, hf);
            soft = Of(s, sf);
        } break;
        case Op::Sqrt: {
            const ExtendedBits h = BitsOfNative(x87::Sqrt(x, hf));
            const ExtendedBits s = soft::Sqrt(a, sf);
            hard = Of(h, hf);
            soft = Of(s, sf);
        } break;
        case Op::ToDouble: {
            const double h = x87::ToDouble(x, hf);
            const double s = soft::ToDouble(a, sf);
            hard = {0, std::bit_cast<std::uint64_t>(h), hf};
            soft = {0, std::bit_cast<std::uint64_t>(s), sf};
            break;
        }
        case Op::FromDouble: {
            const double d = std::bit_cast<double>(a.significand);
            {
                const ExtendedBits h = BitsOfNative(x87::FromDouble(d, hf));
                const ExtendedBits s = soft::FromDouble(d, sf);
                hard = Of(h, hf);
                soft = Of(s, sf);
            }
            break;
        }
        case Op::RoundToIntegral: {
            const ExtendedBits h = BitsOfNative(x87::RoundToIntegral(x, hf));
            const ExtendedBits s = soft::RoundToIntegral(a, sf);
            hard = Of(h, hf);
            soft = Of(s, sf);
        } break;
        case Op::ToInt64: {
            const std::int64_t h = x87::ToInt64(x, hf);
            const std::int64_t s = soft::ToInt64(a, sf);
            hard = {0, static_cast<std::uint64_t>(h), hf};
            soft = {0, static_cast<std::uint64_t>(s), sf};
            break;
        }
        case Op::Compare:
            hard = {0, static_cast<std::uint64_t>(x87::Compare(x, y)), 0};
            soft = {0, static_cast<std::uint64_t>(soft::Compare(a, b)), 0};
            break;
    }
}

inline std::string Describe(Op op, ExtendedBits a, ExtendedBits b, const Outcome& hard,
                            const Outcome& soft) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s(%s, %s): x87 %04llx:%016llx flags %x, software %04llx:%016llx flags %x",
                  OpName(op), HexOf(a, ":").c_str(), HexOf(b, ":").c_str(),
                  static_cast<unsigned long long>(hard.high),
                  static_cast<unsigned long long>(hard.low), hard.flags,
                  static_cast<unsigned long long>(soft.high),
                  static_cast<unsigned long long>(soft.low), soft.flags);
    return text;
}

}  // namespace borvanto::differential
