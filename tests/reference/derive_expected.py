#!/usr/bin/env python3
"""Derives the expected result lines of the reference tests without the code under test.

Run from anywhere: python3 tests/reference/derive_expected.py
Standard library only. CTest does not run it; it records how the constants in
NistReferenceTest.cpp and DeviationAccuracyTest.cpp were obtained, and it fails
loudly if one of its assumptions breaks.

The calculator reads each text into an 80-bit extended value and narrows that to a
double. Every data value here has at most 19 significant digits and a decimal exponent
of at most 27 in magnitude, so the reader forms a * 10^E with one correctly rounded
extended operation (both operands are exact). The narrowing then rounds again, to 53
bits. Two roundings can differ from one (double rounding) when the first lands exactly
on a midpoint between two doubles; read_value() therefore models both roundings and
checks every value against Python's correctly rounded float(). For all texts used here
they agree, so the values the calculator computes with are exactly float(text).

Each statistic is worked out twice:
  exact:  mean and sample standard deviation of the narrowed doubles, with rationals;
          the deviation's 15 significant digits are found by integer square roots.
  80-bit: the calculator's own steps simulated on rationals, each rounded to a 64-bit
          significand, followed by the 18-digit expansion and half-up rounding of the
          number writer.
The tests assert the 80-bit texts. The script reports whether they equal the exact
texts; where they do, the printed digits are those of the true statistics of the
narrowed values and no rounding inside the sums shows.
"""

import json
import math
import pathlib
from fractions import Fraction

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent / "data" / "nist"
NAMES = ["PiDigits", "Lottery", "Lew", "Mavro", "Michelso",
         "NumAcc1", "NumAcc2", "NumAcc3", "NumAcc4"]


# ---------------------------------------------------------------- binary rounding

def round_bits(q, bits):
    """q rounded to `bits` significant bits, to nearest, ties to even (no range limits)."""
    q = Fraction(q)
    if q == 0:
        return q
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    # now 2^e <= a < 2^(e+1); scale so the significand has `bits` integer bits
    scaled = a * Fraction(2) ** (bits - 1 - e)
    m, rest = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * rest
    if twice > scaled.denominator or (twice == scaled.denominator and m % 2 == 1):
        m += 1
    return sign * Fraction(m) * Fraction(2) ** (e - (bits - 1))


def ext(q):
    return round_bits(q, 64)


def sqrt_ext(v):
    """Correctly rounded 64-bit-significand square root of a non-negative rational."""
    if v == 0:
        return Fraction(0)
    e = (v.numerator.bit_length() - v.denominator.bit_length()) // 2
    while Fraction(4) ** e > v:
        e -= 1
    while Fraction(4) ** (e + 1) <= v:
        e += 1
    # 2^e <= sqrt(v) < 2^(e+1); m = floor(sqrt(v) * 2^(63-e)) has 64 bits
    w = v * Fraction(4) ** (63 - e)
    m = math.isqrt(w.numerator // w.denominator)
    # round up when sqrt(w) > m + 1/2, i.e. 4w > (2m+1)^2; a tie goes to even
    lhs, rhs = 4 * w, Fraction((2 * m + 1) ** 2)
    if lhs > rhs or (lhs == rhs and m % 2 == 1):
        m += 1
    return Fraction(m) * Fraction(2) ** (e - 63)


# ---------------------------------------------------------------- reading

def read_value(text):
    """The double the calculator computes with for `text` (simple decimal texts only)."""
    body = text.strip()
    sign = -1 if body.startswith("-") else 1
    body = body.lstrip("+-")
    mantissa, _, exponent = body.lower().partition("e")
    whole, _, frac = mantissa.partition(".")
    digits = (whole + frac).lstrip("0") or "0"
    a = int(digits)
    big_e = (int(exponent) if exponent else 0) - len(frac)
    assert len(digits) <= 19 and a < 2**64, text  # exact accumulation
    assert abs(big_e) <= 27, text  # one scaling step by an exact power of ten
    exact = Fraction(a) * Fraction(10) ** big_e
    extended = ext(exact)  # the reader: one correctly rounded operation
    narrowed = sign * round_bits(extended, 53)  # extended -> double, ties to even
    assert narrowed == Fraction(float(text)), f"double rounding for {text!r}"
    return narrowed


# ---------------------------------------------------------------- decimal writing

def layout(negative, s, e):
    """Places significant digits s (0.s x 10^e) the way the number writer does."""
    sign = "-" if negative else ""
    if -3 <= e <= 0:
        return sign + "0." + "0" * (-e) + s
    if 1 <= e <= 15:
        if len(s) <= e:
            return sign + s + "0" * (e - len(s))
        return sign + s[:e] + "." + s[e:]
    text = s[0] + ("." + s[1:] if len(s) > 1 else "")
    return sign + text + "E" + str(e - 1)


def decimal_exponent(a):
    """e with 10^(e-1) <= a < 10^e for a positive rational a."""
    e = len(str(a.numerator)) - len(str(a.denominator))
    while Fraction(10) ** e <= a:
        e += 1
    while Fraction(10) ** (e - 1) > a:
        e -= 1
    return e


def digits_to_text(negative, k, e):
    """k: 15-digit integer (possibly 10^15 after a carry), e: exponent of 0.k."""
    if k == 10**15:
        k, e = 10**14, e + 1
    s = str(k).rstrip("0") or "0"
    return layout(negative, s, e)


def half_up15(q):
    """Exact rational q written with 15 significant digits, half up."""
    if q == 0:
        return "0"
    a = abs(q)
    e = decimal_exponent(a)
    t = a * Fraction(10) ** (15 - e)  # 10^14 <= t < 10^15
    k = math.floor(t + Fraction(1, 2))
    return digits_to_text(q < 0, k, e)


def half_up15_sqrt(v):
    """sqrt(v) for a rational v >= 0, written with 15 significant digits, half up."""
    if v == 0:
        return "0"
    e = decimal_exponent(v)
    e = (e + 1) // 2 + 1  # an upper bound for the exponent of sqrt(v)
    while Fraction(10) ** (2 * (e - 1)) > v:
        e -= 1
    # k = floor(sqrt(v) 10^(15-e) + 1/2): the largest k with (2k-1)^2 <= 4 v 10^(30-2e)
    w = 4 * v * Fraction(10) ** (30 - 2 * e)
    j = math.isqrt(w.numerator // w.denominator)
    k = (j + 1) // 2
    return digits_to_text(False, k, e)


def format_number(x):
    """The number writer on an extended value x: 18 digits, then half up to 15."""
    if x == 0:
        return "0"
    a = abs(x)
    binexp = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** binexp > a:
        binexp -= 1
    e = (binexp * 19728 >> 16) + 1
    while True:
        shift = 18 - e
        assert 0 <= shift <= 27  # one exact power of ten, one rounding
        y = ext(a * Fraction(10) ** shift)
        m = round_half_even(y)
        if m >= 10**18:
            m = round_half_even(ext(Fraction(m, 10)))
            e += 1
        if m < 10**17:
            e -= 1
            continue
        break
    d = str(m)
    k = int(d[:15]) + (1 if int(d[15]) >= 5 else 0)
    return digits_to_text(x < 0, k, e)


def round_half_even(y):
    f = math.floor(y)
    r = y - f
    if r > Fraction(1, 2) or (r == Fraction(1, 2) and f % 2 == 1):
        f += 1
    return f


# ---------------------------------------------------------------- statistics

def exact_stats(xs):
    n = len(xs)
    mean = sum(xs, Fraction(0)) / n
    var = sum(((x - mean) ** 2 for x in xs), Fraction(0)) / (n - 1)
    return mean, var


def extended_stats(xs):
    """The calculator's two passes, every step rounded to a 64-bit significand."""
    n = len(xs)
    s = Fraction(0)
    for x in xs:
        s = ext(s + x)
    m = ext(s / n)
    q = Fraction(0)
    for x in xs:
        d = ext(x - m)
        q = ext(q + ext(d * d))
    return m, sqrt_ext(ext(q / (n - 1)))


def one_pass_variances(xs):
    """The textbook one-pass variance, in double and in extended precision."""
    n = len(xs)
    sx = sxx = 0.0
    for x in xs:
        sx += float(x)
        sxx += float(x) * float(x)
    in_double = (sxx - sx * sx / n) / (n - 1)
    s = ss = Fraction(0)
    for x in xs:
        s = ext(s + x)
        ss = ext(ss + ext(x * x))
    in_extended = ext(ext(ss - ext(ext(s * s) / n)) / (n - 1))
    return in_double, in_extended


def agreeing_digits(a, b):
    """Leading significant digits two decimal texts share (15 digits, zero padded)."""
    def sig(text):
        q = Fraction(text)
        if q == 0:
            return "0" * 15, None
        e = decimal_exponent(abs(q))
        t = abs(q) * Fraction(10) ** (15 - e)
        return str(math.floor(t)), (e, q < 0)
    (da, ea), (db, eb) = sig(a), sig(b)
    if ea != eb:
        return 0
    count = 0
    for x, y in zip(da, db):
        if x != y:
            break
        count += 1
    return count


def canonical(text):
    """A certified value as the writer would show it: trailing zeros dropped."""
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


# ---------------------------------------------------------------- reports

def report(label, xs, certified=None):
    mean, var = exact_stats(xs)
    exact_mean, exact_sd = half_up15(mean), half_up15_sqrt(var)
    m80, s80 = extended_stats(xs)
    ext_mean, ext_sd = format_number(m80), format_number(s80)
    print(f"== {label} (n = {len(xs)})")
    print(f"   exact statistics of the doubles: mean {exact_mean}  sd {exact_sd}")
    print(f"   80-bit computation, written:     mean {ext_mean}  sd {ext_sd}")
    same = exact_mean == ext_mean and exact_sd == ext_sd
    print("   80-bit text equals exact text:  ", "yes" if same else "NO")
    if certified:
        cm, cs = canonical(certified["mean"]), canonical(certified["sd"])
        # The decimal data themselves must give the certified digits, which checks
        # the writing routines above and puts any difference on the narrowing.
        dmean, dvar = exact_stats([Fraction(t) for t in certified["texts"]])
        assert (half_up15(dmean), half_up15_sqrt(dvar)) == (cm, cs), label
        print(f"   certified:                       mean {cm}  sd {cs}")
        print(f"   agreeing significant digits:     mean {agreeing_digits(ext_mean, cm)}"
              f"  sd {agreeing_digits(ext_sd, cs)}")
    return ext_mean, ext_sd


def main():
    certified = json.loads((DATA / "certified.json").read_text())
    for name in NAMES:
        texts = (DATA / f"{name}.txt").read_text().split()
        assert len(texts) == certified[name]["n"], name
        certified[name]["texts"] = texts
        report(name, [read_value(t) for t in texts], certified[name])

    # A thousand values 10^8 + k/8, k = i mod 7: exact in double and in decimal.
    suffixes = ["", ".125", ".25", ".375", ".5", ".625", ".75"]
    texts = ["100000000" + suffixes[i % 7] for i in range(1000)]
    xs = [read_value(t) for t in texts]
    assert all(x == Fraction(t) for x, t in zip(xs, texts))
    report("10^8 + k/8", xs)
    mean, var = exact_stats(xs)
    print(f"   exactly: mean = {mean}, variance = {var}")
    in_double, in_extended = one_pass_variances(xs)
    print(f"   one-pass variance: double {in_double!r}, extended {float(in_extended)!r}"
          f" (true {float(var)!r})")

    # A million alternating 1 and 3: mean 2, variance n/(n-1).
    n = 10**6
    xs = [Fraction(1 if i % 2 == 0 else 3) for i in range(n)]
    mean, var = exact_stats(xs)
    assert mean == 2 and var == Fraction(n, n - 1)
    print(f"== alternating 1, 3 (n = {n})")
    print(f"   exact: mean {half_up15(mean)}  sd {half_up15_sqrt(var)}")
    # S, m, every d and Q are small integers, exact in 64 bits; only v and its root round.
    s80 = sqrt_ext(ext(Fraction(n, n - 1)))
    print(f"   80-bit: mean {format_number(Fraction(2))}  sd {format_number(s80)}")
    # Digits 16 to 18 are 5, 0, 0: both roots lie just above a half-way point.
    for label, q in (("exact root", None), ("80-bit root", s80)):
        if q is None:
            digits = math.isqrt(var.numerator * 10**50 // var.denominator)
        else:
            digits = q.numerator * 10**25 // q.denominator
        print(f"   {label}: {str(digits)[:1]}.{str(digits)[1:25]}...")


if __name__ == "__main__":
    main()
