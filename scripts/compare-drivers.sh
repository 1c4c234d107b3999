#!/usr/bin/env bash
# Feeds the driver's case table to this machine's driver (the release
# build's) and to a cross-built one, and requires the same response lines,
# byte for byte; then records made and checked (scripts/driver-requests.py
# --records and --changes); then raw lines that JSON text cannot hold (NUL
# bytes before, inside and after the JSON) and requests with several faults at once, and
# the driver started on standard streams that fail or wait (closed, full,
# a directory, non-blocking), where the exit status, standard error and output must be
# the same.
#   scripts/compare-drivers.sh [--generated COUNT] NAME COMMAND...
#       COMMAND runs the cross-built driver; with --generated, COUNT requests
#       of scripts/driver-requests.py (always the same ones) follow the table,
#       and a quarter as many faulty ones follow the bad lines
# A Windows driver (COMMAND ending in .exe) meets the standard streams
# through Wine's translation of them, which is Wine's to answer: its stream
# cases are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
generated=0
if [ "${1:-}" = "--generated" ]; then
    generated="${2:?usage: scripts/compare-drivers.sh [--generated COUNT] NAME COMMAND...}"
    shift 2
fi
name="${1:?usage: scripts/compare-drivers.sh [--generated COUNT] NAME COMMAND...}"
shift

native=build
scripts/build.sh release borvanto-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# compare WHAT INPUT: both drivers' answers to the lines of INPUT.
compare() {
    "$native/tools/borvanto-calc" <"$2" >"$work/native"
    "${cross[@]}" <"$2" >"$work/cross"
    if ! diff -u -a "$work/native" "$work/cross" | head -n 40; then
        echo "$name: the driver answers $1 differently from x86-64 Linux" >&2
        exit 1
    fi
    echo "$name: $(grep -a -c "" <"$2") $1 answer as on x86-64 Linux"
}
cross=("$@")

requests="$work/requests"
jq -c .request tests/driver/cases.jsonl >"$requests"
if [ "$generated" -gt 0 ]; then
    python3 scripts/driver-requests.py 1 "$generated" >>"$requests"
fi
compare "driver requests" "$requests"

# Records: the hand-made record requests, with --generated a tenth as many
# drawn ones; then this machine's records checked, as made and changed, so
# that both drivers read the same texts.
python3 scripts/driver-requests.py --records 3 $((generated / 10)) >"$work/records"
compare "record requests" "$work/records"
python3 scripts/driver-requests.py --changes 4 <"$work/native" >"$work/checks"
compare "record checks" "$work/checks"

# Lines with NUL bytes, CRs and Ctrl-Zs, and requests with several faults,
# whose first fault every build must name alike; each is a bad request, also
# to the driver of this machine.
bad="$work/bad"
good='{"op":"ScanReal","text":"1"}'
{
    printf '%s\0junk\n' "$good"
    printf '%s\0\n' "$good"
    printf '\0%s\n' "$good"
    printf '  \0\n'
    printf '\0\n'
    printf '{"op":"ScanReal",\0"text":"1"}\n'
    printf '{"op":"ScanReal","text":"1\0"}\n'
    printf '{"op":"ErrorBoxText","message":"a\\"b\\\\"}\0\n'
    printf '{"op":"ScaleByPowerOfTen"}\0\n'
    printf '{"op":x}\0\n'
    printf '{"op":"ScanInteger","text":"1","id":18446744073709551616\0}\n'
    printf '{"op":"ErrorBoxText","message":"a\r"}\r\n'
    printf '{"op":"ErrorBoxText","message":"a\032b"}\032\n'
    printf '{"op":"ScaleByPowerOfTen"}\n'
    printf '{"op":"ScaleByPowerOfTen","value":1,"exponent":"x"}\n'
    printf '{"op":"RoundToDecimals","value":"3fff8000000000000000","divisor":"1"}\n'
    printf '{"op":"FormatNumber","value":"3fff","decimalPoint":".."}\n'
    printf '{"op":"LocaleTextToNumber","decimalPoint":7}\n'
    printf '{"op":"CalculateVolume","fields":{"Edit99":"1","Edit1":2},"decimalPoint":""}\n'
    printf '{"op":"CalculateMass","fields":{"Edit13":1,"Edit14":2},"decimalPoint":""}\n'
    printf '{"op":"CalculateDeviation","items":[1],"decimalPoint":""}\n'
    printf '{"op":"EditList","actions":[{"select":5},"bogus"]}\n'
    # Records: the calculation's own fault before the time's, a line break
    # before the time, and so on.
    mass='{"op":"CalculateMass","fields"'
    printf '{"op":"Record","calculation":%s:{"Edit13":1}},"time":5}\n' "$mass"
    printf '{"op":"Record","calculation":%s:{"Edit16":"a\\nb"}},"time":"x"}\n' "$mass"
    printf '{"op":"Record","calculation":{"op":"CalculateVolume"},"time":"x"}\n'
    printf '{"op":"Record","calculation":{"op":"CalculateDeviation","items":["1\\n2"]}}\n'
    printf '{"op":"Record","time":"x"}\n'
    printf '{"op":"Record","calculation":{"op":"CalculateVolume",\0"fields":{}},"time":"x"}\n'
    printf '{"op":"VerifyRecord","text":"Qarvel BorVanto v0.1\0"}\n'
    printf '{"op":"VerifyRecord","text":7}\0\n'
    # A last line without its line feed.
    printf '%s\0' "$good"
} >"$bad"
if "$native/tools/borvanto-calc" <"$bad" | grep -v '^{"error":{"class":"BadRequest",'; then
    echo "$name: this machine's driver answers a bad line as a good one" >&2
    exit 1
fi
compare "bad lines" "$bad"
if [ "$generated" -gt 0 ]; then
    python3 scripts/driver-requests.py --faults 2 $((generated / 4)) >"$work/faulty"
    compare "faulty requests" "$work/faulty"
fi

case "${cross[-1]}" in
    *.exe)
        echo "$name: the standard stream cases are Wine's to answer, left out"
        exit 0
        ;;
esac

# streams DIR COMMAND...: the driver of COMMAND on standard streams that fail
# or wait, each case's exit status, standard error and output in DIR; in the
# C locale, as only glibc has the system's reasons in other languages.
streams() {
    local dir=$1 run=(env -u LANGUAGE LC_ALL=C "${@:2}")
    mkdir "$dir"
    printf '%s\n' "$good" >"$dir/in"
    set +e
    "${run[@]}" <&- >"$dir/closed-input.out" 2>"$dir/closed-input.err"
    echo "closed input: $?" >>"$dir/status"
    "${run[@]}" <"$dir/in" >&- 2>"$dir/closed-output.err"
    echo "closed output: $?" >>"$dir/status"
    "${run[@]}" <"$dir/in" >/dev/full 2>"$dir/full-device.err"
    echo "full device: $?" >>"$dir/status"
    "${run[@]}" </dev/null >"$dir/empty-input.out" 2>"$dir/empty-input.err"
    echo "empty input: $?" >>"$dir/status"
    "${run[@]}" <"$dir" >"$dir/directory-input.out" 2>"$dir/directory-input.err"
    echo "directory input: $?" >>"$dir/status"
    # The second line comes a second later, after the driver has found the
    # input empty at least once.
    { cat "$dir/in"; sleep 1; cat "$dir/in"; } |
        perl -MFcntl -e 'fcntl(STDIN, F_SETFL, fcntl(STDIN, F_GETFL, 0) | O_NONBLOCK) or die;
            exec @ARGV or die' "${run[@]}" >"$dir/non-blocking-input.out" \
        2>"$dir/non-blocking-input.err"
    echo "non-blocking input: $?" >>"$dir/status"
    set -e
    rm "$dir/in"
}
streams "$work/streams-native" "$native/tools/borvanto-calc"
streams "$work/streams-cross" "${cross[@]}"
expected=$'closed input: 1\nclosed output: 1\nfull device: 1\nempty input: 0\ndirectory input: 1\nnon-blocking input: 0'
if [ "$(cat "$work/streams-native/status")" != "$expected" ] ||
    [ "$(cat "$work/streams-native/non-blocking-input.out")" != $'{"accepted":true,"value":"3fff8000000000000000"}\n{"accepted":true,"value":"3fff8000000000000000"}' ]; then
    cat "$work/streams-native/status" >&2
    echo "$name: this machine's driver meets its standard streams wrongly" >&2
    exit 1
fi
if ! diff -r -u "$work/streams-native" "$work/streams-cross" | head -n 40; then
    echo "$name: the driver meets its standard streams differently from x86-64 Linux" >&2
    exit 1
fi
echo "$name: $(wc -l <"$work/streams-native/status") standard stream cases end as on x86-64 Linux"
