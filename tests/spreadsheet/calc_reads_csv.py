#!/usr/bin/env python3
"""Opens exported value files in LibreOffice Calc, headless, as a user of
their locale would, and checks that every value arrives as a number cell
equal to the value's decimal text.

    calc_reads_csv.py DIR

DIR holds NAME.csv, each with NAME.expected beside it: the first line the
locale the file was written for (de-DE, en-US), then the list's values as
the list holds them, one a line. Each file is opened twice: with the import
dialog's defaults of a fresh profile (what a double-click on the file and OK
give), and with the locale named in the filter, as the dialog offers it.

Exit status 0 when every value arrived as its number, 1 when one did not,
77 (skipped) when LibreOffice is not installed, unless BORVANTO_REQUIRE_CALC
is set: then 1.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

# Windows language identifiers, as the CSV filter names a locale.
LANGUAGE_IDS = {"de-DE": 1031, "en-US": 1033}
# The environment's locale for Calc's own locale setting.
ENVIRONMENT_LOCALES = {"de-DE": "de_DE.UTF-8", "en-US": "en_US.UTF-8"}


def filter_options(language):
    # Separators comma, semicolon and tab, the quote as text delimiter, UTF-8,
    # from line 1, no column formats, the language, quoted fields not as
    # text, no special numbers: the dialog's defaults (Calc's CSVImport
    # settings), the language left to the locale when 0.
    return f"CSV:44/59/9,34,76,1,,{language},false,false"


def cells(ods):
    """The first column's cells, each (value type, value) in row order."""
    content = zipfile.ZipFile(ods).read("content.xml").decode("utf-8")
    rows = []
    for row in re.finditer(r"<table:table-row\b[^>]*>(.*?)</table:table-row>", content, re.S):
        first = re.search(r"<table:table-cell\b([^>]*?)(/>|>(.*?)</table:table-cell>)", row.group(1), re.S)
        if first is None:
            continue
        attributes = first.group(1)
        kind = re.search(r'office:value-type="([^"]*)"', attributes)
        value = re.search(r'office:value="([^"]*)"', attributes)
        text = re.sub(r"<[^>]+>", "", first.group(3) or "")
        if kind is None and not text:
            continue  # the empty rows after the last value
        rows.append((kind.group(1) if kind else "", value.group(1) if value else text))
    return rows


def decimal_value(item):
    """The value the list holds, as a double: decimal texts, and the
    hexadecimal integers the list admits."""
    text = item.strip()
    sign = -1 if text.startswith("-") else 1
    digits = text.lstrip("+-")
    for marker in ("0x", "0X", "$", "x", "X"):
        if digits.startswith(marker):
            value = int(digits[len(marker):], 16)
            value = value - (1 << 32) if value >= 1 << 31 else value
            return float(-value if sign < 0 else value)
    return float(text)


def convert(soffice, csv, options, locale, work):
    profile = work / ("profile-" + locale)
    out = work / ("out-" + str(abs(hash(options))))
    out.mkdir(exist_ok=True)
    environment = dict(os.environ, LANG=ENVIRONMENT_LOCALES[locale], LC_ALL=ENVIRONMENT_LOCALES[locale])
    command = [soffice, f"-env:UserInstallation={profile.as_uri()}", "--headless", "--norestore"]
    if options:
        command.append(f"--infilter={options}")
    command += ["--convert-to", "ods", "--outdir", str(out), str(csv)]
    done = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=120)
    ods = out / (csv.stem + ".ods")
    if done.returncode != 0 or not ods.exists():
        raise RuntimeError(f"soffice did not convert {csv.name}: {done.stdout}{done.stderr}")
    return ods


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    soffice = shutil.which("soffice")
    if soffice is None:
        print("LibreOffice Calc is not installed (scripts/setup.sh --libreoffice)")
        return 1 if os.environ.get("BORVANTO_REQUIRE_CALC") else 77
    files = sorted(folder.glob("*.csv"))
    if not files:
        print(f"no exported files in {folder}", file=sys.stderr)
        return 1
    faults = []
    with tempfile.TemporaryDirectory() as temporary:
        work = pathlib.Path(temporary)
        for csv in files:
            lines = csv.with_suffix(".expected").read_text(encoding="utf-8").splitlines()
            locale, items = lines[0], lines[1:]
            before = len(faults)
            for how, options in (("the dialog's defaults", filter_options(0)),
                                 (f"the filter's language {locale}", filter_options(LANGUAGE_IDS[locale]))):
                read = cells(convert(soffice, csv, options, locale, work))
                if len(read) != len(items):
                    faults.append(f"{csv.name}, {how}: {len(read)} cells for {len(items)} values: {read}")
                    continue
                for item, (kind, value) in zip(items, read):
                    if kind != "float":
                        faults.append(f"{csv.name}, {how}: {item!r} arrived as {kind or 'nothing'} {value!r}")
                    elif float(value) != decimal_value(item):
                        faults.append(f"{csv.name}, {how}: {item!r} arrived as the number {value}")
            if len(faults) == before:
                print(f"{csv.name} ({locale}): every value a number cell equal to its text, {len(items)} in all")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
