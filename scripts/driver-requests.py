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
With --records, record requests: a table of hand-made ones (each page, a
calculation ended by an error or an invalid field, 0, 1, 2, 60 and 10^4
values, both decimal symbols, times written every way, bad times and
arguments of the wrong type), then COUNT drawn ones, some of them faulty.
    scripts/driver-requests.py --records SEED COUNT
With --changes, the record answers on standard input (one a line, as the
driver wrote them for --records) become checks: each record as made, and
changed once in a drawn way (a digit of an input or a result, a label, a
line removed or added, the mark, the ID, the version, cut short, CR LF),
then checks of texts of the wrong type or no record at all.
    scripts/driver-requests.py --changes SEED < answers
"""
import calendar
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


CALCULATIONS = ("CalculateVolume", "CalculateMass", "CalculateDeviation")


def calculation(r, op, point):
    """One of the three calculation requests, its fields or items drawn."""
    if op == "CalculateVolume":
        fields = {"Edit%d" % i: field_text(r, point) for i in range(1, 11) if r.random() < 0.9}
        return {"op": op, "fields": fields, "decimalPoint": point}
    if op == "CalculateMass":
        fields = {"Edit%d" % i: field_text(r, point) for i in (12, 13, 14, 15, 17, 18, 19, 20)
                  if r.random() < 0.9}
        return {"op": op, "fields": fields, "decimalPoint": point}
    return {"op": op, "items": [field_text(r, point) for _ in range(r.randint(0, 12))],
            "decimalPoint": point}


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
    if op in CALCULATIONS:
        return calculation(r, op, point)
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


def time_text(r):
    """A moment as ISO 8601 with its offset, written in one of the ways a
    record request takes; now and then one it must refuse."""
    if r.random() < 0.1:
        return r.choice(["", "2027-01-04", "2027-01-04 19:59:45", "2027-02-29 12:00:00 +01:00",
                         "2027-13-01 12:00:00 +01:00", "2027-01-04 24:00:00 +01:00",
                         "2027-01-04 23:59:60 +01:00", "2027-01-04 12:00:00 +24:00",
                         "2027-01-04t12:00:00z", "27-01-04 12:00:00 +01:00",
                         "2027-01-04 12:00:00 +01:00 ", "2027-1-4 12:00:00 +01:00",
                         "2027-01-04 12:00 +01:00", "morgen"])
    year = r.choice([r.randint(1900, 2100), r.randint(0, 9999), 2000, 2024, 2100])
    month = r.randint(1, 12)
    day = r.randint(1, calendar.monthrange(max(year, 1), month)[1]) if year else r.randint(1, 28)
    clock = "%02d:%02d:%02d" % (r.randint(0, 23), r.randint(0, 59), r.randint(0, 59))
    offset = r.choice([0, 60, 120, -300, -480, 330, 345, 840, -720, 1439, -1439])
    sign = "-" if offset < 0 else "+"
    hours, minutes = divmod(abs(offset), 60)
    zone = r.choice(["%s%02d:%02d", " %s%02d:%02d", "%s%02d%02d", " %s%02d%02d"])
    zone = zone % (sign, hours, minutes)
    if offset == 0 and r.random() < 0.3:
        zone = r.choice(["Z", " Z"])
    return "%04d-%02d-%02d%s%s%s" % (year, month, day, r.choice([" ", "T"]), clock, zone)


T = "2027-01-04 19:59:45 +01:00"


def hand_records():
    """The record requests every comparison makes, drawn from nothing."""
    def record(calc, time=T):
        return {"op": "Record", "calculation": calc, "time": time}

    def volume(fields, point="."):
        return {"op": "CalculateVolume", "fields": fields, "decimalPoint": point}

    def mass(fields, point="."):
        return {"op": "CalculateMass", "fields": fields, "decimalPoint": point}

    def values(items, point="."):
        return {"op": "CalculateDeviation", "items": items, "decimalPoint": point}

    many = ["%d.%d" % (1 + i % 97, i % 13) for i in range(10000)]
    rows = [
        record(volume({})), record(volume({}, ",")),
        record({"op": "CalculateVolume", "fields": {}}),
        record(volume({"Edit1": "0,2", "Edit2": "0,35", "Edit9": "Natriumcarbonat ä"}, ",")),
        record(volume({"Edit4": "abc"})), record(volume({"Edit5": "1e4000"})),
        record(volume({"Edit1": "1e300", "Edit4": "1e-300"}, ",")),
        record(mass({})), record(mass({}, ",")), record(mass({"Edit16": "Natronlauge  "})),
        record(mass({"Edit15": "0"})), record(mass({"Edit12": "", "Edit16": ""})),
        record(mass({"Edit17": "1e300", "Edit18": "1e300", "Edit20": "1e300"})),
        record(values([])), record(values(["0.1013"])), record(values(["1.5", "2.5"], ",")),
        record(values(many[:60])), record(values(many[:60], ",")), record(values(many)),
        record(values(many, ",")), record(values(["1", "1e400"])), record(values(["abc", "1"])),
        record(values(["1", "2"], "\0")),
    ]
    for time in ["2027-01-04T18:59:45Z", "2027-01-04 18:59:45 Z", "2027-01-04 19:59:45 +0100",
                 "2027-01-04T19:59:45+01:00", "0000-01-01 00:00:00 -23:59",
                 "9999-12-31 23:59:59 +23:59", "2028-02-29 12:00:00 +05:45"]:
        rows.append(record(volume({}), time))
    for time in ["2027-02-29 12:00:00 +01:00", "2027-01-04 19:59:45", "2027-01-04", "", "x",
                 "2027-01-04 19:59:45 +01:00\0"]:
        rows.append(record(volume({}), time))
    for wrong in [None, 1, 1.5, True, [], {}, [T], 2 ** 64]:
        rows += [record(volume({}), wrong), record(wrong), record(volume(wrong)),
                 record(mass({"Edit16": wrong})), record(values(wrong)), record(values([wrong])),
                 record(values(["1"], wrong))]
    rows += [
        {"op": "Record", "time": T}, {"op": "Record", "calculation": volume({})}, {"op": "Record"},
        record({"op": "ScanReal", "text": "1"}), record({"op": "Record"}), record({"text": "1"}),
        record(volume({"Edit9": "Na2CO3\nwasserfrei"})), record(mass({"Edit16": "HCl\r"})),
        record(values(["1", "2\r\n3"])), record(values(["1"], "\n")), record(volume({}, "\r")),
        record(volume({"Edit16": "HCl"})), record(mass({"Edit11": "1"})),
        record(volume({"Edit1": 1}), 5), record(values([1]), None),
    ]
    return rows


def record_request(r):
    """A record of a drawn calculation at a drawn time; a third of them with
    an argument left out or of a wrong type."""
    point = r.choice([".", ".", ","])
    req = {"op": "Record", "calculation": calculation(r, r.choice(CALCULATIONS), point),
           "time": time_text(r)}
    if r.random() < 0.3:
        target = req if r.random() < 0.5 else req["calculation"]
        key = r.choice([k for k in target if k != "op"])
        if r.random() < 0.5:
            del target[key]
        else:
            target[key] = r.choice(WRONG_TYPES)
    return req


def changed(r, text):
    """The record's text changed once, in a drawn way."""
    lines = text.split("\n")
    kind = r.choice(["input", "result", "label", "removed", "added", "mark", "id", "version",
                     "cut", "crlf", "blank"])
    if kind == "input" or kind == "result":
        # A digit of a field's or value's line, or of a result line.
        at = lines.index("Ergebnis") if "Ergebnis" in lines else len(lines) // 2
        span = range(4, at) if kind == "input" else range(at + 1, len(lines) - 7)
        places = [(i, k) for i in span for k, c in enumerate(lines[i]) if c.isdigit()]
        if places:
            i, k = r.choice(places)
            digit = str((int(lines[i][k]) + r.randint(1, 9)) % 10)
            lines[i] = lines[i][:k] + digit + lines[i][k + 1:]
    elif kind == "label":
        i = r.randrange(3, len(lines) - 1)
        lines[i] = lines[i].replace("=", ":", 1) if "=" in lines[i] else lines[i] + "x"
    elif kind == "removed":
        del lines[r.randrange(len(lines))]
    elif kind == "added":
        lines.insert(r.randrange(len(lines)), r.choice(["", "Bemerkung: keine", "Wert 1 = 1"]))
    elif kind == "mark":
        last = lines[-1]
        k = r.randrange(len("Prüfsumme: "), len(last))
        lines[-1] = last[:k] + ("0" if last[k] != "0" else "1") + last[k + 1:]
    elif kind == "id":
        lines[1] = lines[1][:-1] + ("0" if lines[1][-1] != "0" else "1")
    elif kind == "version":
        lines[0] = lines[0].rsplit(" v", 1)[0] + r.choice([" v0.2", " v1.0", " v", " v0.1 beta"])
    elif kind == "cut":
        return text[:r.randrange(len(text))]
    elif kind == "crlf":
        return "\ufeff" + "\r\n".join(lines) + "\r\n"
    else:
        return text + "\n\n"
    return "\n".join(lines)


def checks(r, answers):
    """VerifyRecord requests for the record answers: each as made and changed."""
    out = []
    for answer in answers:
        if "text" not in answer:
            continue
        out.append({"op": "VerifyRecord", "text": answer["text"]})
        for _ in range(2):
            out.append({"op": "VerifyRecord", "text": changed(r, answer["text"])})
    for wrong in [None, 1, True, [], {}, ["Qarvel BorVanto v0.1"]]:
        out.append({"op": "VerifyRecord", "text": wrong})
    out += [{"op": "VerifyRecord"}, {"op": "VerifyRecord", "text": ""},
            {"op": "VerifyRecord", "text": "Hallo\nWelt"},
            {"op": "VerifyRecord", "text": "Qarvel BorVanto v0.1"},
            {"op": "VerifyRecord", "text": "Qarvel BorVanto v0.1\nProtokoll-ID: x\nPrüfsumme: 0"},
            {"op": "VerifyRecord", "text": "\0" * 1000}]
    return out


def main():
    out = sys.stdout
    if sys.argv[1] == "--records":
        r = random.Random(int(sys.argv[2]))
        rows = hand_records() + [record_request(r) for _ in range(int(sys.argv[3]))]
        for row in rows:
            out.write(json.dumps(row, separators=(",", ":")) + "\n")
        return
    if sys.argv[1] == "--changes":
        r = random.Random(int(sys.argv[2]))
        answers = [json.loads(line) for line in sys.stdin if line.strip()]
        for row in checks(r, answers):
            out.write(json.dumps(row, separators=(",", ":")) + "\n")
        return
    faults = sys.argv[1] == "--faults"
    seed, count = int(sys.argv[1 + faults]), int(sys.argv[2 + faults])
    r = random.Random(seed)
    if faults:
        out = sys.stdout.buffer
        for _ in range(count):
            out.write(faulty(r) + b"\n")
        return
    for _ in range(count):
        out.write(json.dumps(request(r), separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
