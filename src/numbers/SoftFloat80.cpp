#include "numbers/SoftFloat80.h"

#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace borvanto::soft {

namespace {

// MPFR exponents count from a significand in [1/2, 1): the largest normal has
// exponent 16384, the smallest subnormal 2^-16445 has exponent -16444.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;
constexpr mpfr_exp_t kSmallestNormal = -16381;
constexpr mpfr_prec_t kPrecision = 64;
constexpr ExtendedBits kIndefinite{SignExponent(true, kExponentMask), kIntegerBit | kQuietBit};

static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "limbs of 32 or 64 bits");
constexpr int kLimbs = 64 / GMP_NUMB_BITS;

enum class Kind { Zero, Finite, Infinity, QuietNaN, SignallingNaN, Unsupported };

Kind Classify(ExtendedBits x) {
    const int field = ExponentField(x);
    const bool integerBit = (x.significand & kIntegerBit) != 0;
    // Field 0 holds zeros, denormals and pseudo-denormals (integer bit set),
    // which the x87 reads as the value of their significand × 2^-16445.
    if (field == 0) return x.significand == 0 ? Kind::Zero : Kind::Finite;
    if (!integerBit) return Kind::Unsupported;  // unnormals, pseudo-infinities, pseudo-NaNs
    if (field != kExponentMask) return Kind::Finite;
    if ((x.significand << 1) == 0) return Kind::Infinity;
    return (x.significand & kQuietBit) != 0 ? Kind::QuietNaN : Kind::SignallingNaN;
}

bool IsNaN(Kind k) {
    return k == Kind::QuietNaN || k == Kind::SignallingNaN;
}

ExtendedBits Quiet(ExtendedBits x) {
    x.significand |= kQuietBit;
    return x;
}

void UseFormatRange() {
    if (mpfr_get_emin() != kEmin) mpfr_set_emin(kEmin);
    if (mpfr_get_emax() != kEmax) mpfr_set_emax(kEmax);
}

// An MPFR number of precision 64 whose significand lives in the object
// itself, so no operation allocates.
class Number {
  public:
    Number() { mpfr_custom_init_set(x_, MPFR_ZERO_KIND, 0, kPrecision, limbs_); }

    // For zeros, finite values and infinities.
    Number(ExtendedBits b, Kind kind) {
        const int sign = SignBit(b) ? -1 : 1;
        if (kind == Kind::Zero) {
            mpfr_custom_init_set(x_, sign * MPFR_ZERO_KIND, 0, kPrecision, limbs_);
        } else if (kind == Kind::Infinity) {
            mpfr_custom_init_set(x_, sign * MPFR_INF_KIND, 0, kPrecision, limbs_);
        } else {
            const int field = ExponentField(b);
            const int shift = std::countl_zero(b.significand);
            SetSignificand(b.significand << shift);
            const mpfr_exp_t exponent = (field == 0 ? 1 : field) - (kExponentBias - 1) - shift;
            mpfr_custom_init_set(x_, sign * MPFR_REGULAR_KIND, exponent, kPrecision, limbs_);
        }
    }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return x_; }

    ExtendedBits Bits() const {
        const int kind = mpfr_custom_get_kind(x_);
        const bool negative = kind < 0;
        switch (negative ? -kind : kind) {
            case MPFR_ZERO_KIND:
                return {SignExponent(negative, 0), 0};
            case MPFR_INF_KIND:
                return {SignExponent(negative, kExponentMask), kIntegerBit};
            case MPFR_REGULAR_KIND:
                break;
            default:
                return kIndefinite;
        }
        const mpfr_exp_t exponent = mpfr_custom_get_exp(x_);
        std::uint64_t significand = Significand();
        if (exponent >= kSmallestNormal)
            return {SignExponent(negative, static_cast<int>(exponent + kExponentBias - 1)),
                    significand};
        // Subnormal: the bits below the format's last place are zero after
        // mpfr_subnormalize.
        significand >>= kSmallestNormal - exponent;
        return {SignExponent(negative, 0), significand};
    }

  private:
    void SetSignificand(std::uint64_t s) {
        if constexpr (kLimbs == 1) {
            limbs_[0] = static_cast<mp_limb_t>(s);
        } else {
            limbs_[0] = static_cast<mp_limb_t>(s);
            limbs_[kLimbs - 1] = static_cast<mp_limb_t>(s >> 32);
        }
    }
    std::uint64_t Significand() const {
        if constexpr (kLimbs == 1) {
            return limbs_[0];
        } else {
            return std::uint64_t{limbs_[kLimbs - 1]} << 32 | limbs_[0];
        }
    }

    mp_limb_t limbs_[kLimbs];
    mpfr_t x_;
};

// The x87 rules for NaN operands: an unsupported pattern is invalid and gives
// the indefinite; a signalling NaN is invalid; of two NaNs a quiet one wins
// over a signalling one, else the larger significand; the result is quiet.
// Returns false when both operands are numbers.
bool NaNOperands(ExtendedBits a, Kind ka, ExtendedBits b, Kind kb, ExtendedBits& r,
                 unsigned& flags) {
    if (ka == Kind::Unsupported || kb == Kind::Unsupported) {
        flags |= kFlagInvalid;
        r = kIndefinite;
        return true;
    }
    const bool nanA = IsNaN(ka);
    const bool nanB = IsNaN(kb);
    if (!nanA && !nanB) return false;
    if (ka == Kind::SignallingNaN || kb == Kind::SignallingNaN) flags |= kFlagInvalid;
    if (nanA && nanB) {
        if (ka != kb)
            r = ka == Kind::QuietNaN ? a : b;
        else if (a.significand != b.significand)
            r = a.significand > b.significand ? a : b;
        else
            r = SignBit(a) ? b : a;
    } else {
        r = nanA ? a : b;
    }
    r = Quiet(r);
    return true;
}

// One rounding to the format, subnormals included; MPFR's invalid and
// overflow flags become ours.
template <typename Operation>
ExtendedBits Round(Number& result, unsigned& flags, Operation operation) {
    mpfr_clear_flags();
    const int ternary = operation();
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    if (mpfr_nanflag_p()) {
        flags |= kFlagInvalid;
        return kIndefinite;
    }
    if (mpfr_overflow_p()) flags |= kFlagOverflow;
    return result.Bits();
}

using BinaryMpfr = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

ExtendedBits Binary(ExtendedBits a, ExtendedBits b, unsigned& flags, BinaryMpfr operation) {
    const Kind ka = Classify(a);
    const Kind kb = Classify(b);
    ExtendedBits r;
    if (NaNOperands(a, ka, b, kb, r, flags)) return r;
    if (operation == mpfr_div && kb == Kind::Zero && ka == Kind::Finite) flags |= kFlagZeroDivide;
    UseFormatRange();
    Number x(a, ka), y(b, kb), z;
    return Round(z, flags, [&] { return operation(z.get(), x.get(), y.get(), MPFR_RNDN); });
}

// NaN and unsupported operands of a one-operand operation; false for numbers.
bool NaNOperand(ExtendedBits a, Kind k, ExtendedBits& r, unsigned& flags) {
    if (k == Kind::Unsupported) {
        flags |= kFlagInvalid;
        r = kIndefinite;
        return true;
    }
    if (!IsNaN(k)) return false;
    if (k == Kind::SignallingNaN) flags |= kFlagInvalid;
    r = Quiet(a);
    return true;
}

}  // namespace

ExtendedBits Add(ExtendedBits a, ExtendedBits b, unsigned& flags) {
    return Binary(a, b, flags, mpfr_add);
}
ExtendedBits Sub(ExtendedBits a, ExtendedBits b, unsigned& flags) {
    return Binary(a, b, flags, mpfr_sub);
}
ExtendedBits Mul(ExtendedBits a, ExtendedBits b, unsigned& flags) {
    return Binary(a, b, flags, mpfr_mul);
}
ExtendedBits Div(ExtendedBits a, ExtendedBits b, unsigned& flags) {
    return Binary(a, b, flags, mpfr_div);
}

ExtendedBits Sqrt(ExtendedBits a, unsigned& flags) {
    const Kind k = Classify(a);
    ExtendedBits r;
    if (NaNOperand(a, k, r, flags)) return r;
    if (k == Kind::Zero) return a;  // the root of -0 is -0
    if (SignBit(a)) {
        flags |= kFlagInvalid;
        return kIndefinite;
    }
    UseFormatRange();
    Number x(a, k), z;
    return Round(z, flags, [&] { return mpfr_sqrt(z.get(), x.get(), MPFR_RNDN); });
}

double ToDouble(ExtendedBits a, unsigned& flags) {
    const Kind k = Classify(a);
    const std::uint64_t sign = SignBit(a) ? std::uint64_t{1} << 63 : 0;
    if (k == Kind::Unsupported) {
        flags |= kFlagInvalid;
        return BitCast<double>(std::uint64_t{0xFFF8000000000000});
    }
    if (IsNaN(k)) {
        if (k == Kind::SignallingNaN) flags |= kFlagInvalid;
        // The quiet NaN keeps the leading 52 bits of the fraction.
        const std::uint64_t fraction = (a.significand >> 11) & ((std::uint64_t{1} << 52) - 1);
        return BitCast<double>(sign | std::uint64_t{0x7FF} << 52 | std::uint64_t{1} << 51 |
                               fraction);
    }
    UseFormatRange();
    Number x(a, k);
    // mpfr_get_d rounds once, to a subnormal double where the value is that
    // small; beyond the double range it gives an infinity.
    const double d = mpfr_get_d(x.get(), MPFR_RNDN);
    if (k == Kind::Finite && std::isinf(d)) flags |= kFlagOverflow;
    return d;
}

ExtendedBits FromDouble(double d, unsigned& flags) {
    const auto raw = BitCast<std::uint64_t>(d);
    const bool nan = ((raw >> 52) & 0x7FF) == 0x7FF && (raw & ((std::uint64_t{1} << 52) - 1)) != 0;
    if (nan && (raw & (std::uint64_t{1} << 51)) == 0) flags |= kFlagInvalid;
    return BitsOfDouble(d);
}

ExtendedBits FromInt(std::int64_t i) {
    const bool negative = i < 0;
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(i) + 1 : static_cast<std::uint64_t>(i);
    return BitsOfUnsigned(magnitude, negative);
}

ExtendedBits RoundToIntegral(ExtendedBits a, unsigned& flags) {
    const Kind k = Classify(a);
    ExtendedBits r;
    if (NaNOperand(a, k, r, flags)) return r;
    if (k != Kind::Finite) return a;
    UseFormatRange();
    Number x(a, k), z;
    return Round(z, flags, [&] { return mpfr_rint(z.get(), x.get(), MPFR_RNDN); });
}

std::int64_t ToInt64(ExtendedBits a, unsigned& flags) {
    constexpr std::int64_t kIntegerIndefinite = INT64_MIN;
    const Kind k = Classify(a);
    if (k == Kind::Zero) return 0;
    if (k != Kind::Finite) {
        flags |= kFlagInvalid;
        return kIntegerIndefinite;
    }
    unsigned ignored = 0;
    const ExtendedBits n = RoundToIntegral(a, ignored);
    const int field = ExponentField(n);
    if (n.significand == 0) return 0;
    // An integral value: significand × 2^(field - bias - 63), below 2^64 only
    // for fields up to bias + 63.
    const int shift = kExponentBias + 63 - field;
    if (shift < 0) {
        flags |= kFlagInvalid;
        return kIntegerIndefinite;
    }
    const std::uint64_t magnitude = n.significand >> shift;  // shift <= 63: n is at least 1
    const bool negative = SignBit(n);
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    if (magnitude > limit) {
        flags |= kFlagInvalid;
        return kIntegerIndefinite;
    }
    return negative ? static_cast<std::int64_t>(~magnitude + 1)
                    : static_cast<std::int64_t>(magnitude);
}

}  // namespace borvanto::soft
