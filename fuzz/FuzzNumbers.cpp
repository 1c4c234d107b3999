// libFuzzer target for the number readers and the number format.
//
// The input bytes are a field text for every reader; the first ten bytes
// (zero-padded) are also taken as the bit pattern of an extended value for
// FormatNumber. Every check is a property that a fault in the readers or the
// format would break; a violation prints what broke and the bytes involved and
// aborts, which libFuzzer records as a crash.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace {

using borvanto::Extended;
using borvanto::SameBits;
using borvanto::fuzz::Expect;
using borvanto::fuzz::Fail;
using borvanto::fuzz::PrintBytes;

[[noreturn]] void FailFormat(const char* what, Extended x, const std::string& written) {
    Fail(what, [&] {
        std::fprintf(stderr, "FormatNumber wrote \"%s\"\n", written.c_str());
        const borvanto::PatternBytes raw = borvanto::BytesOf(borvanto::BitsOf(x));
        PrintBytes("value bits", raw.data(), raw.size());
    });
}

// The checks compute in long double, the x87 format on the processors the
// fuzzer runs on.
long double Native(Extended x) {
    return borvanto::NativeOfBits(borvanto::BitsOf(x));
}

// What a reader did with a text: a value, a rejection, or one of the errors
// it is allowed to raise. Any other error is a fault.
struct Outcome {
    enum Kind { kValue, kRejected, kOverflow, kConvertError } kind;
    Extended value;  // for kValue, and for a rejection by ScanReal its partial value
};

Outcome RunScanReal(std::string_view text) {
    try {
        const borvanto::RealScan scan = borvanto::ScanReal(text);
        return {scan.accepted ? Outcome::kValue : Outcome::kRejected, scan.value};
    } catch (const borvanto::EOverflow&) {
        borvanto::ResetFloatingPoint();
        return {Outcome::kOverflow, 0};
    } catch (const borvanto::Exception&) {
        Fail("ScanReal raised an error other than EOverflow", text);
    }
}

Outcome RunLocaleTextToNumber(std::string_view text, char separator) {
    borvanto::SetDecimalPoint(separator);
    try {
        const Extended v = borvanto::LocaleTextToNumber(text);
        borvanto::SetDecimalPoint('.');
        return {Outcome::kValue, v};
    } catch (const borvanto::EConvertError& e) {
        borvanto::SetDecimalPoint('.');
        // The message repeats the text exactly, spaces, NULs and all.
        const std::string expected = "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
        Expect(e.Message() == expected, "EConvertError message does not repeat the text", text);
        return {Outcome::kConvertError, 0};
    } catch (const borvanto::Exception&) {
        borvanto::ResetFloatingPoint();
        Fail("LocaleTextToNumber raised an error other than EConvertError", text);
    }
}

// The decimal text as written with the other separator: "." and "," swap.
std::string SwapSeparators(std::string_view text) {
    std::string swapped(text);
    for (char& c : swapped) {
        if (c == '.')
            c = ',';
        else if (c == ',')
            c = '.';
    }
    return swapped;
}

// ---------------------------------------------------------------------------
// The number format.

struct Layout {
    bool negative = false;
    enum Kind { kZero, kInfinity, kNaN, kNumber } kind = kNumber;
    int power = 0;  // power of ten of the first significant digit
    bool exponentForm = false;
};

// Checks the grammar of a text FormatNumber wrote with the given separator and
// returns its layout; on a fault returns false with the reason in why.
bool ParseFormatted(const std::string& t, char point, Layout& out, const char*& why) {
    const std::size_t n = t.size();
    std::size_t i = 0;
    auto isDigit = [&](std::size_t k) { return k < n && t[k] >= '0' && t[k] <= '9'; };
    auto fault = [&](const char* reason) {
        why = reason;
        return false;
    };

    if (i < n && t[i] == '-') {
        out.negative = true;
        ++i;
    }
    const std::string_view body(t.data() + i, n - i);
    if (body == "INF") {
        out.kind = Layout::kInfinity;
        return true;
    }
    if (body == "NAN" || body == "0") {
        out.kind = body == "0" ? Layout::kZero : Layout::kNaN;
        return out.negative ? fault("a sign before NAN or 0") : true;
    }

    int significant = 0;
    if (t.compare(i, 2, std::string{'0', point}) == 0) {
        // 0.000ddd: at most three zeros between the separator and the digits.
        i += 2;
        int zeros = 0;
        for (; i < n && t[i] == '0'; ++i) ++zeros;
        if (zeros > 3) return fault("more than three zeros after 0 and the separator");
        if (!isDigit(i)) return fault("no significant digit after 0 and the separator");
        for (; isDigit(i); ++i) ++significant;
        out.power = -(zeros + 1);
    } else {
        if (!isDigit(i) || t[i] == '0') return fault("the first digit is missing or a zero");
        int integerDigits = 0;
        for (; isDigit(i); ++i) ++integerDigits;
        significant = integerDigits;
        out.power = integerDigits - 1;
        if (i < n && t[i] == point) {
            ++i;
            if (!isDigit(i)) return fault("a separator without digits after it");
            for (; isDigit(i); ++i) ++significant;
        }
        if (i < n && t[i] == 'E') {
            if (integerDigits != 1) return fault("exponent form with more than one leading digit");
            out.exponentForm = true;
            ++i;
            bool negativeExponent = false;
            if (i < n && t[i] == '-') {
                negativeExponent = true;
                ++i;
            }
            if (!isDigit(i) || t[i] == '0') return fault("exponent missing or with a leading 0");
            int exponent = 0;
            for (; isDigit(i) && exponent < 100000; ++i) exponent = exponent * 10 + (t[i] - '0');
            out.power = negativeExponent ? -exponent : exponent;
        }
    }
    if (i != n) return fault("a character outside [0-9.E-] or out of place");
    // The last mantissa digit: a zero there is a trailing zero after the
    // separator (plain integers keep theirs, and have no separator).
    const std::size_t mantissaEnd = out.exponentForm ? t.find('E') : n;
    if (t.find(point) != std::string::npos && t[mantissaEnd - 1] == '0')
        return fault("a trailing zero after the separator");
    if (significant > 15) return fault("more than 15 significant digits");
    // Plain notation exactly from 1E-4 to below 1E15.
    const bool plainRange = out.power >= -4 && out.power <= 14;
    if (out.exponentForm == plainRange) return fault("plain and exponent form mixed up");
    return true;
}

void CheckFormat(Extended x) {
    borvanto::SetDecimalPoint('.');
    std::string written;
    try {
        written = borvanto::FormatNumber(x);
    } catch (const borvanto::Exception& e) {
        borvanto::ResetFloatingPoint();
        FailFormat(e.ClassName(), x, "(nothing: FormatNumber raised an error)");
    }

    Layout layout;
    const char* why = nullptr;
    if (!ParseFormatted(written, '.', layout, why)) FailFormat(why, x, written);

    // What the bits say the text must be.
    const borvanto::ExtendedBits bits = borvanto::BitsOf(x);
    const std::uint64_t significand = bits.significand;
    const int field = borvanto::ExponentField(bits);
    const bool negative = borvanto::SignBit(bits);
    const bool integerBit = (significand & borvanto::kIntegerBit) != 0;
    Layout::Kind kind = Layout::kNumber;
    if (field == 0)
        kind = Layout::kZero;
    else if (field == borvanto::kExponentMask)
        kind = significand == borvanto::kIntegerBit ? Layout::kInfinity : Layout::kNaN;
    else if (!integerBit)
        kind = Layout::kNaN;  // an unnormal is no number to the x87 either
    if (layout.kind != kind) FailFormat("zero, INF, NAN or a number: wrong kind", x, written);
    if (kind != Layout::kZero && kind != Layout::kNaN && layout.negative != negative)
        FailFormat("sign does not match the value", x, written);

    // The same text with a comma, only the separator changed.
    borvanto::SetDecimalPoint(',');
    const std::string withComma = borvanto::FormatNumber(x);
    borvanto::SetDecimalPoint('.');
    if (withComma != SwapSeparators(written))
        FailFormat("with a comma the text differs by more than the separator", x, written);

    if (kind != Layout::kNumber) return;

    // Read back, the text is x rounded to 15 significant digits: within half a
    // unit of the 15th digit, plus the small slack of the 18-digit expansion
    // (half up on 499|5...) and of the rounded powers of ten in both
    // directions.
    const Outcome back = RunScanReal(written);
    if (back.kind != Outcome::kValue)
        FailFormat("ScanReal does not read the text back", x, written);
    const long double magnitude = std::fabs(Native(x));
    const long double unit = std::pow(10.0L, static_cast<long double>(layout.power - 14));
    const long double error = std::fabs(Native(back.value) - Native(x));
    if (!(error <= 0.502L * unit + magnitude * 1e-18L))
        FailFormat("read back, the text is more than half a unit of its 15th digit off", x,
                   written);
    if (!(error <= magnitude * 1e-14L))
        FailFormat("read back, more than 1e-14 relative off", x, written);
}

// ---------------------------------------------------------------------------
// The readers.

// The double comparison of the validity test, without narrowing: the largest
// magnitude that still rounds to a finite double, and half the smallest
// subnormal double, which rounds (ties to even) to zero.
const long double kDoubleOverflow = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
const long double kHalfSmallestDouble = std::ldexp(1.0L, -1075);

void CheckReaders(std::string_view text) {
    borvanto::SetDecimalPoint('.');

    const borvanto::IntegerScan integer = borvanto::ScanInteger(text);
    const Outcome real = RunScanReal(text);
    Expect(!std::isnan(Native(real.value)), "ScanReal gave a NaN", text);
    if (real.kind == Outcome::kRejected)
        Expect(std::isfinite(Native(real.value)) && !std::signbit(Native(real.value)),
               "a rejected text's partial value is not a finite unsigned mantissa", text);

    // A decimal integer is a real of the same value; a hexadecimal form is no
    // real, and its partial value is 0 (nothing but a 0 before the marker).
    if (integer.accepted && !integer.hexadecimal)
        Expect(real.kind == Outcome::kValue && real.value == integer.value,
               "ScanReal disagrees with ScanInteger on a decimal integer", text);
    if (integer.accepted && integer.hexadecimal)
        Expect(real.kind == Outcome::kRejected && real.value == 0,
               "ScanReal accepts a hexadecimal integer or reads digits from it", text);

    const Outcome local = RunLocaleTextToNumber(text, '.');
    if (local.kind == Outcome::kValue) {
        Expect(std::isfinite(Native(local.value)), "LocaleTextToNumber accepted a non-finite value",
               text);
        if (real.kind == Outcome::kValue)
            Expect(SameBits(real.value, local.value),
                   "ScanReal and LocaleTextToNumber give different bits", text);
    }
    // Overflow in ScanReal is a rejection for the locale reader, which never
    // raises a floating-point error.
    if (real.kind == Outcome::kOverflow)
        Expect(local.kind == Outcome::kConvertError,
               "LocaleTextToNumber accepts a text that overflows ScanReal", text);

    // With a comma as separator, the text with its points and commas swapped
    // reads exactly as the original does with a point.
    const Outcome comma = RunLocaleTextToNumber(SwapSeparators(text), ',');
    Expect(comma.kind == local.kind, "with a comma, the swapped text is judged differently", text);
    if (comma.kind == Outcome::kValue)
        Expect(SameBits(comma.value, local.value),
               "with a comma, the swapped text reads other bits", text);

    // The validity test, from the two strict readers' results.
    bool positive = false;
    bool overflow = false;
    try {
        positive = borvanto::IsPositiveNumber(text);
    } catch (const borvanto::EOverflow&) {
        borvanto::ResetFloatingPoint();
        overflow = true;
    } catch (const borvanto::Exception&) {
        borvanto::ResetFloatingPoint();
        Fail("IsPositiveNumber raised an error other than EOverflow", text);
    }
    if (integer.accepted) {
        Expect(!overflow && positive == (!integer.hexadecimal && integer.value > 0),
               "IsPositiveNumber wrong on an integer text", text);
    } else if (real.kind == Outcome::kOverflow) {
        Expect(overflow, "IsPositiveNumber misses the overflow of ScanReal", text);
    } else if (real.kind == Outcome::kRejected) {
        Expect(!overflow && !positive, "IsPositiveNumber passes a text no reader accepts", text);
    } else {
        const long double v = Native(real.value);
        if (std::isinf(v)) {
            Expect(!overflow && !positive, "IsPositiveNumber passes an infinite value", text);
        } else if (std::fabs(v) >= kDoubleOverflow) {
            Expect(overflow, "IsPositiveNumber misses a value beyond the double range", text);
        } else {
            Expect(!overflow && positive == (v > kHalfSmallestDouble),
                   "IsPositiveNumber disagrees with the double of the value", text);
        }
    }

    // The values read are numbers the format must handle too.
    if (real.kind != Outcome::kOverflow) CheckFormat(real.value);
    if (local.kind == Outcome::kValue) CheckFormat(local.value);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    borvanto::ResetFloatingPoint();
    return 0;
}

#ifdef BORVANTO_FUZZ_LONG_TEXTS
// Texts of about 1 MiB, so that the readers' linear time is fuzzed too: the
// bytes are a head, a piece and a tail (the first two bytes give the head's
// and the piece's lengths), and the piece is repeated between head and tail
// up to the length. Long runs of digits, zeros, spaces or separators are the
// texts where a reader doing more than linear work would show it.
constexpr std::size_t kLongText = std::size_t{1} << 20;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t headSize = data[0] % (bytes.size() + 1);
    const std::string_view head = bytes.substr(0, headSize);
    std::string_view piece = bytes.substr(headSize, 1 + data[1] % 16);
    const std::string_view tail = bytes.substr(headSize + piece.size());
    if (piece.empty()) piece = " ";
    std::string text(head);
    text.reserve(kLongText);
    while (text.size() + piece.size() + tail.size() <= kLongText) text += piece;
    text += tail;
    CheckReaders(text);
    return 0;
}
#else
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReaders(text);

    borvanto::PatternBytes raw{};
    std::memcpy(raw.data(), data, std::min(size, raw.size()));
    CheckFormat(borvanto::FromBits(borvanto::BitsOfBytes(raw.data())));
    return 0;
}
#endif
