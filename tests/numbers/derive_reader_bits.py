#!/usr/bin/env python3
"""Derives the expected 80-bit patterns of the reader table in ReadersTest.cpp
with exact rational arithmetic, independently of the program's code.

A text with mantissa digits a (an integer below 2^64 in every row, so exact)
and decimal exponent E reads as a × 10^E in up to three rounded steps:
E = ±(k1 + 32·k2 + 512·k3), each step a multiplication (E > 0) or division
(E < 0) by the extended value nearest to 10^k1, 10^(32·k2), 10^(512·k3).
E >= 5120 gives infinity, E <= -5120 zero. Every step rounds to the 64-bit
significand, ties to even; beyond the largest finite value it overflows.
"""
from fractions import Fraction as F

BIAS = 16383
MAX_FINITE = F(2**64 - 1) * F(2) ** (0x7FFE - BIAS - 63)
MIN_NORMAL = F(2) ** (1 - BIAS)


def rnd(x):
    """Rounds a positive Fraction to the extended format (normal range)."""
    if x == 0:
        return F(0)
    assert x >= MIN_NORMAL, "no row reaches the subnormals"
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while x >= F(2) ** (e + 1):
        e += 1
    while x < F(2) ** e:
        e -= 1
    y = x * F(2) ** (63 - e)
    q, r = divmod(y.numerator, y.denominator)
    r = F(r, y.denominator)
    if r > F(1, 2) or (r == F(1, 2) and q & 1):
        q += 1
    v = F(q) * F(2) ** (e - 63)
    if v > MAX_FINITE:
        raise OverflowError
    return v


def scale(a, e):
    v = F(a)
    if e == 0:
        return v
    if e >= 5120:
        return None if v != 0 else F(0)  # None: infinity
    if e <= -5120:
        return F(0)
    n = abs(e)
    k1, k2, k3 = n % 32, (n // 32) % 16, n // 512
    powers = [k1] + ([32 * k2] if k2 else []) + ([512 * k3] if k3 else [])
    for k in powers:
        p = rnd(F(10) ** k)
        v = rnd(v * p) if e > 0 else rnd(v / p)
    return v


def bits(v, negative=False):
    sign = 0x8000 if negative else 0
    if v is None:
        return "%04x:%016x" % (sign | 0x7FFF, 1 << 63)
    if v == 0:
        return "%04x:%016x" % (sign, 0)
    e = v.numerator.bit_length() - v.denominator.bit_length()
    while v >= F(2) ** (e + 1):
        e += 1
    while v < F(2) ** e:
        e -= 1
    q = v * F(2) ** (63 - e)
    assert q.denominator == 1
    return "%04x:%016x" % (sign | (e + BIAS), q.numerator)


# Each row: name, text, ScanInteger's value (None: rejected), ScanReal's
# result (("A", a, E, negative) accepted, ("R", a) rejected with the partial
# mantissa a, "O" overflow), IsPositiveNumber (True, False, "O" overflow), and
# LocaleTextToNumber ("S" as ScanReal, "R" rejected, ("V", a) the value a).
ROWS = [
    ("integer", "106", 106, ("A", 106, 0, False), True, "S"),
    ("fraction", "0.170", None, ("A", 170, -3, False), True, "S"),
    ("leading_spaces", "  5", 5, ("A", 5, 0, False), True, "S"),
    ("trailing_space", "5 ", None, ("R", 5), False, ("V", 5)),
    ("plus_sign", "+5", 5, ("A", 5, 0, False), True, "S"),
    ("leading_zeros", "007", 7, ("A", 7, 0, False), True, "S"),
    ("trailing_point", "5.", None, ("A", 5, 0, False), True, "S"),
    ("leading_point", ".5", None, ("A", 5, -1, False), True, "S"),
    ("point_alone", ".", None, ("A", 0, 0, False), False, "S"),
    ("exponent_without_mantissa", "e5", None, ("A", 0, 0, False), False, "R"),
    ("exponent_without_digits", "1e", None, ("R", 1), False, ("V", 1)),
    ("negative_exponent", "1e-5", None, ("A", 1, -5, False), True, "S"),
    ("decimal_comma", "1,5", None, ("R", 1), False, "R"),
    ("zero", "0", 0, ("A", 0, 0, False), False, "S"),
    ("negative_zero", "-0", 0, ("A", 0, 0, True), False, "S"),
    ("empty", "", None, ("R", 0), False, "R"),
    ("letters", "abc", None, ("R", 0), False, "R"),
    ("trailing_letter", "12.5x", None, ("R", 125), False, "R"),
    ("beyond_int32", "2147483648", None, ("A", 2147483648, 0, False), True, "S"),
    ("int32_min", "-2147483648", "INT32_MIN", ("A", 2147483648, 0, True), False, "S"),
    ("hex_dollar", "$1A", 26, ("R", 0), False, "R"),
    ("hex_x", "x1A", 26, ("R", 0), False, "R"),
    ("hex_capital_x", "X1A", 26, ("R", 0), False, "R"),
    ("hex_0x", "0x1A", 26, ("R", 0), False, "R"),
    ("hex_0X", "0X1A", 26, ("R", 0), False, "R"),
    ("hex_signed_lower_case", " +0x1a", 26, ("R", 0), False, "R"),
    ("hex_all_ones", "$FFFFFFFF", -1, ("R", 0), False, "R"),
    ("hex_negated_all_ones", "-$FFFFFFFF", 1, ("R", 0), False, "R"),
    ("hex_beyond_32_bits", "$FFFFFFFFF", None, ("R", 0), False, "R"),
    ("small_normal_3e_324", "3e-324", None, ("A", 3, -324, False), True, "S"),
    ("small_to_double_zero_2e_324", "2e-324", None, ("A", 2, -324, False), False, "S"),
    ("beyond_double", "1e400", None, ("A", 1, 400, False), "O", "S"),
    ("negative_beyond_double", "-1e400", None, ("A", 1, 400, True), "O", "S"),
    ("beyond_extended", "1e4933", None, "O", "O", "R"),
    ("infinity", "1e9999", None, ("A", 1, 9999, False), False, "R"),
    ("negative_infinity", "-1e9999", None, ("A", 1, 9999, True), False, "R"),
    ("zero_times_huge_power", "0e9999", None, ("A", 0, 0, False), False, "R"),
    ("sign_then_space", "- 5", None, ("R", 0), False, "R"),
    ("two_signs", "+-5", None, ("R", 0), False, "R"),
    ("spaces_only", "   ", None, ("R", 0), False, "R"),
    ("sign_alone", "-", None, ("R", 0), False, "R"),
    ("sign_and_point", "-.", None, ("A", 0, 0, True), False, "S"),
    ("two_points", "1.2.3", None, ("R", 12), False, "R"),
    ("negative_trailing_letter", "-3x", None, ("R", 3), False, "R"),
    ("fraction_exponent_without_digits", "2.5e", None, ("R", 25), False, ("V", F(5, 2))),
    ("letter_after_exponent", "2.5e3x", None, ("R", 25), False, "R"),
    ("exponent_plus_alone", "1e+", None, ("R", 1), False, ("V", 1)),
    ("exponent_minus_alone", "1e-", None, ("R", 1), False, ("V", 1)),
    ("trailing_tab", "1\\t", None, ("R", 1), False, "R"),
    ("leading_tab", "\\t1", None, ("R", 0), False, "R"),
    ("trailing_no_break_space", "1\\xA0", None, ("R", 1), False, "R"),
    ("hex_after_zeros", "00x1A", None, ("R", 0), False, "R"),
    ("hex_prefix_alone", "0x", None, ("R", 0), False, "R"),
    ("dollar_alone", "$", None, ("R", 0), False, "R"),
    ("hex_leading_zeros", "$000000001", 1, ("R", 0), False, "R"),
    ("hex_int32_min", "$80000000", "INT32_MIN", ("R", 0), False, "R"),
    ("hex_negated_int32_min", "-$80000000", "INT32_MIN", ("R", 0), False, "R"),
    ("int32_max", "2147483647", "INT32_MAX", ("A", 2147483647, 0, False), True, "S"),
    ("below_int32_min", "-2147483649", None, ("A", 2147483649, 0, True), False, "S"),
    ("capital_e", "1E12", None, ("A", 1, 12, False), True, "S"),
    ("exponent_leading_zero", "1e0500", None, ("A", 1, 500, False), "O", "S"),
    ("spaces_around", " 1.5 ", None, ("R", 15), False, ("V", F(3, 2))),
    ("far_beyond_extended", "1e5000", None, "O", "O", "R"),
    ("just_beyond_extended", "1e4999", None, "O", "O", "R"),
]


def row(name, text, integer, real, positive, locale):
    integer = "{}" if integer is None else str(integer)
    if real == "O":
        real_text = "kRealOverflow"
    elif real[0] == "A":
        _, a, e, negative = real
        real_text = 'Accepts("%s")' % bits(scale(a, e), negative)
    else:
        real_text = 'Rejects("%s")' % bits(F(real[1]))
    positive = {True: "P::True", False: "P::False", "O": "P::Overflow"}[positive]
    if locale == "S":
        locale_text = "L::SameAsScanReal"
    elif locale == "R":
        locale_text = "L::Rejected"
    else:
        locale_text = 'L::Value, "%s"' % bits(F(locale[1]))
    return '        ReaderCase{"%s", "%s", %s, %s, %s, %s},' % (
        name, text, integer, real_text, positive, locale_text)


if __name__ == "__main__":
    for r in ROWS:
        print(row(*r))
    try:
        scale(1, 4933)
        raise SystemExit("1e4933 should overflow")
    except OverflowError:
        pass
