#!/usr/bin/env python3
"""Writes COUNT driver requests, one a line, drawn from SEED: numbers in text
and as extended patterns across the whole range and its edges, the three
calculations on such fields, lists for the list editor. The same SEED always
gives the same lines, so two builds of the driver can be compared on them.
    scripts/driver-requests.py SEED COUNT
With --faults, COUNT such requests made faulty instead, as raw bytes: some
of their arguments left out or of the wrong type, several at once, and NUL
bytes before, inside or after the JSON (which JSON text cannot hold).
    scripts/driver-requests.py --faults SEED COUNT
"""
import json
import random
import sys


def number_text(r, point="."):
    """A decimal text; now and then one that a reader must refuse."""
    kind = r.random()
    if kind < 0.05:
        return r.choice(["", " ", "-", "1e", "e5", "1..2", "+", "abc", "1,5", "$1F", "1.5 ", "0x10",
                         "NaN", "INF", "1e99999", "-1e-99999", "9" * 40, "." + "0" * 30 + "1"])
    sign = r.choice(["", "", "", "-", "+"])
    digits = "".join(r.choice("0123456789") for _ in range(r.randint(1, r.choice([3, 8, 20, 25]))))
    text = sign + digits
    if r.random() < 0.7:
        frac = "".join(r.choice("0123456789") for _ in range(r.randint(0, r.choice([4, 12, 22]))))
        cut = r.randint(0, len(digits))
        text = sign + digits[:cut] + point + digits[cut:] + frac
    if r.random() < 0.3:
        text += r.choice("eE") + r.choice(["", "-", "+"]) + str(r.randint(0, r.choice([10, 400, 5000])))
    return text


def field_text(r, point="."):
    """A calculation's field: mostly a value of a size that a laboratory
    enters, so that the calculation runs to its end."""
    if r.random() < 0.1:
        return number_text(r, point)
    digits = str(r.randint(1, 10 ** r.randint(1, 7)))
    cut = r.randint(0, len(digits))
    return digits[:cut] + point + digits[cut:] if r.random() < 0.8 else digits


def pattern(r):
    """An 80-bit extended pattern in hexadecimal: mostly normal values of
    every size, also zeros, denormals, infinities, NaNs and unnormals."""
    sign = r.getrandbits(1) << 15
    kind = r.random()
    if kind < 0.6:
        exponent = r.randint(16383 - 80, 16383 + 80)
    elif kind < 0.85:
        exponent = r.randint(1, 0x7FFE)
    else:
        exponent = r.choice([0, 0, 1, 0x7FFE, 0x7FFF, 0x7FFF])
    significand = r.getrandbits(64)
    if exponent != 0 and r.random() < 0.97:
        significand |= 1 << 63
    if r.random() < 0.2:
        significand &= ~((1 << r.randint(0, 63)) - 1)
    return "%04x%016x" % (sign | exponent, significand)


def request(r):
    point = r.choice([".", ".", ","])
    op = r.choice(["ScanInteger", "ScanReal", "IsPositiveNumber", "TextToNumber",
                   "LocaleTextToNumber", "ScaleByPowerOfTen", "FormatNumber", "FormatNumber",
                   "RoundHalfEven", "RoundToDecimals", "CalculateVolume", "CalculateVolume",
                   "CalculateMass", "CalculateMass", "CalculateDeviation", "CalculateDeviation",
                   "EditList"])
    if op == "ScanInteger":
        return {"op": op, "text": r.choice([number_text(r), str(r.randint(-2**40, 2**40)),
                                            "$%X" % r.getrandbits(r.choice([8, 32, 36]))])}
    if op in ("ScanReal", "IsPositiveNumber", "TextToNumber"):
        return {"op": op, "text": number_text(r)}
    if op == "LocaleTextToNumber":
        return {"op": op, "text": number_text(r, point), "decimalPoint": point}
    if op == "ScaleByPowerOfTen":
        return {"op": op, "value": pattern(r), "exponent": r.randint(-5000, 5000)}
    if op == "FormatNumber":
        return {"op": op, "value": pattern(r), "decimalPoint": point}
    if op == "RoundHalfEven":
        return {"op": op, "value": pattern(r)}
    if op == "RoundToDecimals":
        places = r.randint(0, 6)
        return {"op": op, "value": pattern(r), "factor": 10 ** places, "divisor": 10 ** places}
    if op == "CalculateVolume":
        fields = {"Edit%d" % i: field_text(r, point) for i in range(1, 11) if r.random() < 0.9}
        return {"op": op, "fields": fields, "decimalPoint": point}
    if op == "CalculateMass":
        fields = {"Edit%d" % i: field_text(r, point) for i in (12, 13, 14, 15, 17, 18, 19, 20)
                  if r.random() < 0.9}
        return {"op": op, "fields": fields, "decimalPoint": point}
    if op == "CalculateDeviation":
        return {"op": op, "items": [field_text(r, point) for _ in range(r.randint(0, 12))],
                "decimalPoint": point}
    # Selections stay within the list (at most as many items as entries), so
    # that the actions run to the end rather than end in a bad request.
    actions = []
    entered = 0
    for _ in range(r.randint(1, 12)):
        action = r.choice([{"type": field_text(r)}, "enter", "enter", "select", "edit", "delete",
                           "clear"])
        if action == "enter":
            entered += 1
        if action == "select":
            action = {"select": r.randint(-1, entered - 1) if entered > 0 else -1}
        actions.append(action)
    return {"op": "EditList", "actions": actions}


WRONG_TYPES = [None, 1, -1, 1.5, "", "..", "x", [], {}, True, 2 ** 64]


def faulty(r):
    """A request's line with faults: arguments dropped or of a wrong type,
    each with a chance of its own, and now and then a NUL byte."""
    req = request(r)
    for key in list(req):
        if key != "op" and r.random() < 0.4:
            if r.random() < 0.5:
                del req[key]
            else:
                req[key] = r.choice(WRONG_TYPES)
    line = json.dumps(req, separators=(",", ":")).encode()
    if r.random() < 0.4:
        at = r.choice([0, len(line), r.randint(0, len(line))])
        line = line[:at] + b"\0" + r.choice([b"", b"junk", b"\0", b"}"]) + line[at:]
    return line


def main():
    faults = sys.argv[1] == "--faults"
    seed, count = int(sys.argv[1 + faults]), int(sys.argv[2 + faults])
    r = random.Random(seed)
    if faults:
        out = sys.stdout.buffer
        for _ in range(count):
            out.write(faulty(r) + b"\n")
        return
    out = sys.stdout
    for _ in range(count):
        out.write(json.dumps(request(r), separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
