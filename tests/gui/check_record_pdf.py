#!/usr/bin/env python3
"""Reads the records that tst_record printed to PDF files with pdftotext and
checks each against what the test left beside it (NAME.json): every line of
the record in order and whole (a wrapped line's pieces joined give it back),
each of the N pages with its foot "PROGRAM · ID · Seite x von N" (the program
as the record's first line names it), at least minPages pages, some line
wrapped where a line is too long for the page, one face only, fixed-pitch,
embedded; and the document's description as pdfinfo reads it: the title
(the record's caption and ID), the creator, no author, and an XMP packet
that says the same and declares PDF/A-1b.

usage: check_record_pdf.py DIR
"""
import json
import pathlib
import re
import subprocess
import sys


def pages_of(pdf, pitch):
    # At the face's own pitch every blank of a line is read back, two in a
    # row included.
    text = subprocess.run(["pdftotext", "-layout", "-fixed", str(pitch), "-enc", "UTF-8",
                           str(pdf), "-"],
                          check=True, capture_output=True, text=True).stdout
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [[line.rstrip() for line in page.split("\n") if line.strip()] for page in pages]


def record_id(lines):
    label = "Protokoll-ID: "
    return lines[1][len(label):] if len(lines) > 1 and lines[1].startswith(label) else ""


def body_lines(pages, record, problems):
    """The pages' lines without their feet, each foot checked."""
    body = []
    for number, lines in enumerate(pages, 1):
        foot = lines[-1].strip() if lines else ""
        expected = f"{record[0]} · {record_id(record)} · Seite {number} von {len(pages)}"
        if foot != expected:
            problems.append(f"page {number}: foot {foot!r}, not {expected!r}")
        body.extend(lines[:-1])
    # The left margin, as columns of blanks before every line.
    indent = min((len(line) - len(line.lstrip(" ")) for line in body), default=0)
    return [line[indent:] for line in body]


def match(expected, got, problems):
    """Walks the record's lines through the printed ones; the number of lines
    that were wrapped."""
    wrapped = 0
    at = 0
    for line in (line.rstrip() for line in expected):
        if not line.strip():
            continue
        if at >= len(got):
            problems.append(f"missing: {line!r}")
            return wrapped
        text = got[at]
        at += 1
        pieces = 1
        while text != line and line.startswith(text) and at < len(got):
            # A piece that ended after a blank lost the blank at its end.
            blanks = len(line[len(text):]) - len(line[len(text):].lstrip(" "))
            joined = line[:len(text) + blanks] + got[at]
            if not line.startswith(joined):
                break
            text = joined
            at += 1
            pieces += 1
        if text != line:
            problems.append(f"expected {line!r}, printed {text!r}")
            return wrapped
        if pieces > 1:
            wrapped += 1
    if at < len(got):
        problems.append(f"printed beyond the record: {got[at]!r}")
    return wrapped


def fonts_of(pdf):
    out = subprocess.run(["pdffonts", str(pdf)], check=True, capture_output=True,
                         text=True).stdout.splitlines()[2:]
    return [line.split()[0] for line in out if line.strip()]


def info_of(pdf):
    out = subprocess.run(["pdfinfo", "-enc", "UTF-8", str(pdf)], check=True,
                         capture_output=True, text=True).stdout
    info = {}
    for line in out.splitlines():
        key, _, value = line.partition(":")
        info[key] = value.strip()
    return info


def check_description(pdf, record, creator, problems):
    """The title, creator and author pdfinfo reads, and the XMP packet."""
    title = f"{record[3]} – {record_id(record)}"
    info = info_of(pdf)
    if info.get("Title") != title:
        problems.append(f"title {info.get('Title')!r}, not {title!r}")
    if info.get("Creator") != creator:
        problems.append(f"creator {info.get('Creator')!r}, not {creator!r}")
    if info.get("Author"):
        problems.append(f"author {info['Author']!r}, not empty")
    if info.get("Metadata Stream") != "yes":
        problems.append("no XMP packet")
        return
    meta = subprocess.run(["pdfinfo", "-meta", str(pdf)], check=True, capture_output=True,
                          text=True).stdout
    for held in (f">{title}<", f'xmp:CreatorTool="{creator}"', 'pdfaid:part="1"',
                 'pdfaid:conformance="B"'):
        if held not in meta:
            problems.append(f"XMP packet without {held}")


def check(case_file):
    case = json.loads(case_file.read_text(encoding="utf-8"))
    pdf = case_file.parent / case["pdf"]
    problems = []
    pages = pages_of(pdf, case["pitch"])
    if len(pages) < case["minPages"]:
        problems.append(f"{len(pages)} pages, fewer than {case['minPages']}")
    wrapped = match(case["lines"], body_lines(pages, case["lines"], problems), problems)
    if case["wraps"] and wrapped == 0:
        problems.append("no line wrapped")
    if not case["wraps"] and wrapped:
        problems.append(f"{wrapped} lines wrapped that fit the page")
    check_description(pdf, case["lines"], case["creator"], problems)
    fonts = fonts_of(pdf)
    if len(set(fonts)) != 1 or not re.search(r"mono|courier", fonts[0], re.IGNORECASE):
        problems.append(f"faces {fonts}, not one fixed-pitch face")
    return problems


def main():
    directory = pathlib.Path(sys.argv[1])
    cases = sorted(directory.glob("*.json"))
    if not cases:
        print(f"no printed records in {directory}")
        return 1
    failed = 0
    for case_file in cases:
        problems = check(case_file)
        print(("FAIL " if problems else "PASS ") + case_file.stem)
        for problem in problems:
            print("    " + problem)
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
