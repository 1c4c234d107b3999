# shellcheck shell=bash
# What the scripts share, sourced from the clone's top folder:
#   cd "$(dirname "$0")/.." && . scripts/lib.sh
# Every helper returns its status to the caller; none sets a trap or ends the
# script, but fail, which is called for exactly that. What needs undoing has a
# partner that the caller puts into its own EXIT trap (wine_session_end,
# root_unmount, ci_lanes_stop).

# --- Messages

lib_started=$SECONDS
# step TEXT: one step of a check, with the seconds since the script began.
step() { echo "== $* ($((SECONDS - lib_started)) s)"; }
# fail TEXT: TEXT on stderr after the script's name; ends the script, status 1.
fail() {
    echo "$(basename "$0" .sh): $*" >&2
    exit 1
}

# --- The project

# The version that CMakeLists.txt's project() gives.
project_version() { sed -n 's/^project(BorVanto VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt; }

# Sets SOURCE_DATE_EPOCH to the commit's time unless it is set or this is no
# git checkout, so that a commit gives the same time stamps in every build of
# it. Exporting it is the caller's choice.
source_date_epoch_from_commit() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    fi
}

# run_tests DIR: every test of the build in DIR. A build that holds no test
# is a failure, not a pass.
run_tests() { ctest --test-dir "$1" --output-on-failure --no-tests=error -j "$(nproc)"; }

# calc_answers COMMAND...: feeds one calculation to the borvanto-calc that
# COMMAND runs (installed, in a root, under Wine) and fails, saying what it
# answered, unless the answer is the expected one.
calc_answers() {
    local answer expected='{"error":null,"lines":["Mittelwert: 2,5","Standardabweichung: 1"]}'
    answer=$(echo '{"op":"CalculateDeviation","items":["1.5","2.5","3.5"],"decimalPoint":","}' |
        "$@" | tr -d '\r') || true
    [ "$answer" != "$expected" ] || return 0
    echo "$(basename "$0" .sh): borvanto-calc answered: $answer" >&2
    echo "    expected: $expected" >&2
    return 1
}

# --- Debian: root rights, apt, the mirror

# as_root COMMAND...: COMMAND as root, through sudo unless we are root already.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Waiting for another package manager. apt and dpkg give up at once when
# another holds their locks: the automatic updates of a machine just booted
# (an update, then unattended-upgrades), or an install in another terminal.
# Every apt call of ours waits instead, and says so.

# How long: 30 minutes, as a machine's first upgrade over a slow mirror can
# run that long; an apt that holds its lock longer is stuck, and apt's own
# error then names it.
apt_lock_timeout=1800
# The locks an update or an install takes, below a root: dpkg's (apt waits
# for these itself, given DPkg::Lock::Timeout), the package lists' and the
# downloads' (which it does not wait for).
apt_locks=(var/lib/dpkg/lock-frontend var/lib/dpkg/lock var/lib/apt/lists/lock
    var/cache/apt/archives/lock)
# The script's standard error as it began: the line saying that apt waits
# reaches the user also from a block whose output goes into a log.
exec {apt_note_fd}>&2

# apt_lock_holder [ROOT]: prints "process PID (NAME)" of a process holding
# one of apt's locks in ROOT (default /); false when none does. The kernel's
# table of fcntl locks tells it (without a tool that a fresh machine may lack),
# matched by inode; where the holder's open files can be read (as root), a
# holder must have the lock file itself open.
apt_lock_holder() {
    local root=${1:-} lock inode pid fd
    for lock in "${apt_locks[@]}"; do
        lock=$root/$lock
        [ -e "$lock" ] || continue
        inode=$(stat -c %i "$lock")
        # "N: POSIX ADVISORY WRITE PID MAJOR:MINOR:INODE START END"; a process
        # still waiting for the lock has "->" after N.
        while read -r pid; do
            if [ -r "/proc/$pid/fd" ]; then
                for fd in "/proc/$pid/fd"/*; do
                    if [ "$fd" -ef "$lock" ]; then break; fi
                    fd=
                done
                [ -n "$fd" ] || continue
            fi
            echo "process $pid ($(cat "/proc/$pid/comm" 2>/dev/null))"
            return 0
        done < <(awk -v inode="$inode" '$2 == "POSIX" {
            n = split($6, id, ":"); if (id[n] == inode) print $5 }' /proc/locks 2>/dev/null)
    done
    return 1
}

# apt_wait [ROOT]: waits while another process holds one of apt's locks in
# ROOT, saying so once with the holder, and when it let go; false when the
# lock is still held after apt_lock_timeout seconds.
apt_wait() {
    local holder started=$SECONDS said=0
    while holder=$(apt_lock_holder "$@"); do
        if [ "$said" = 0 ]; then
            echo "$(basename "$0" .sh): waiting for the package manager" \
                "(another apt holds its lock: $holder)..." >&"$apt_note_fd"
            said=1
        fi
        [ $((SECONDS - started)) -lt "$apt_lock_timeout" ] || return 1
        sleep 1
    done
    [ "$said" = 0 ] || echo "$(basename "$0" .sh): the package manager is free" \
        "after $((SECONDS - started)) s" >&"$apt_note_fd"
}

# apt_get [--root ROOT] ARG...: apt-get ARG... as root (--root: in the system
# below ROOT, see in_root), asking no questions, once no other apt holds a
# lock there (apt_wait). A lock taken in between: dpkg's apt waits for itself;
# for the lists' (an update), a failed run is tried once more after the wait.
# After a wait in vain apt does not wait again, and fails with its own error,
# which names the holder.
apt_get() {
    local root='' timeout=$apt_lock_timeout status=0
    if [ "${1:-}" = --root ]; then
        root=$2
        shift 2
    fi
    apt_wait "$root" || timeout=0
    apt_get_once "$root" "$timeout" "$@" || status=$?
    if [ "$status" != 0 ] && [ "$timeout" != 0 ] && apt_lock_holder "$root" >/dev/null; then
        apt_wait "$root" || timeout=0
        status=0
        apt_get_once "$root" "$timeout" "$@" || status=$?
    fi
    return "$status"
}
apt_get_once() {
    local root=$1 timeout=$2 run=(as_root env)
    shift 2
    [ -z "$root" ] || run=(in_root "$root")
    "${run[@]}" DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$timeout" "$@"
}

# Our apt runs hold this lock one at a time, so that scripts run at the same
# time (CI's lanes) find what another installed instead of meeting apt's own lock. It is
# the user's own, so that a lock left by root does not stop another user.
setup_lock=${TMPDIR:-/tmp}/borvanto-setup-$(id -u).lock

# Prints the first Debian bookworm mirror that this machine's apt sources name
# (deb822 files first, then one-line lists); fails when there is none. Roots
# and the deb-src entry are made from it, so no mirror is written into the
# project.
debian_mirror() {
    local file mirror
    mirror=$(
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            awk 'BEGIN { RS = ""; FS = "\n" }
                {
                    uri = ""; deb = 0; suite = 0
                    for (i = 1; i <= NF; i++) {
                        if ($i ~ /^Types:.*(^|[ \t])deb([ \t]|$)/) deb = 1
                        if ($i ~ /^Suites:.*[ \t]bookworm([ \t]|$)/) suite = 1
                        if ($i ~ /^URIs:/) { split($i, f, /[ \t]+/); uri = f[2] }
                    }
                    if (deb && suite && uri != "") print uri
                }' "$file"
        done
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$file" ] || continue
            # deb [options] URI bookworm components
            awk '$1 == "deb" {
                    i = 2
                    if ($i ~ /^\[/) while ($i !~ /\]$/ && i < NF) i++
                    if ($i ~ /\]$/) i++
                    if ($(i + 1) == "bookworm") print $i
                }' "$file"
        done | grep -v -- '-security' | head -n 1
    ) || true
    [ -n "$mirror" ] && echo "$mirror"
}

# Makes sure apt can fetch Debian's source packages: adds a deb-src entry of
# our own, from debian_mirror, when there is none yet.
deb_src_ensure() {
    local list=/etc/apt/sources.list.d/borvanto-deb-src.sources mirror
    [ ! -f "$list" ] || return 0
    mirror=$(debian_mirror) || {
        echo "$(basename "$0" .sh): no Debian bookworm mirror in this machine's apt sources" >&2
        return 1
    }
    printf '%s\n' "Types: deb-src" "URIs: $mirror" "Suites: bookworm" "Components: main" \
        "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        as_root tee "$list" >/dev/null
    (
        exec 8>"$setup_lock"
        flock 8
        apt_get update -qq >&2
    )
}

# newest_source PACKAGE: the newest version of a source package that apt knows
# (deb_src_ensure first); empty when it knows none.
newest_source() {
    apt-cache showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

# --- A fresh Debian 12 root, and running in it

# make_root ROOT LOG: a minimal Debian 12 (debootstrap --variant=minbase
# bookworm) in the empty folder ROOT, debootstrap's output in LOG. How this
# machine resolves names and reaches the mirror (proxies, validity settings)
# holds in the root too; nothing of it is written into the project.
make_root() {
    local root=$1 log=$2 mirror started=$SECONDS
    mirror=$(debian_mirror) || {
        echo "$(basename "$0" .sh): no Debian mirror found in this machine's apt sources" >&2
        return 1
    }
    command -v debootstrap >/dev/null || scripts/setup.sh debootstrap || {
        echo "$(basename "$0" .sh): debootstrap is missing and could not be installed from $mirror" >&2
        return 1
    }
    echo "$(basename "$0" .sh): debootstrap --variant=minbase bookworm from $mirror"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$log" 2>&1 || {
        tail -n 30 "$log" >&2
        echo "$(basename "$0" .sh): debootstrap failed (mirror $mirror unreachable?); see $log" >&2
        return 1
    }
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    grep -ls 'Acquire::' /etc/apt/apt.conf.d/* | xargs -r cp -t "$root/etc/apt/apt.conf.d/"
    echo "$(basename "$0" .sh): root made in $((SECONDS - started)) s"
}

# root_mount ROOT: what programs in ROOT expect of the kernel: /proc, /sys,
# this machine's /dev with its terminals (/dev/ptmx and /dev/pts alike), an
# own /dev/shm. root_unmount undoes every such mount, the last first.
root_mounts=()
root_mount() {
    local root=$1 what
    for what in proc sys dev dev/pts dev/shm; do
        mkdir -p "$root/$what"
        case $what in
            proc) mount -t proc proc "$root/proc" ;;
            sys) mount -t sysfs sysfs "$root/sys" ;;
            dev | dev/pts) mount --bind "/$what" "$root/$what" ;;
            dev/shm) mount -t tmpfs shm "$root/dev/shm" ;;
        esac || return 1
        root_mounts+=("$root/$what")
    done
}
root_unmount() {
    local i
    for ((i = ${#root_mounts[@]} - 1; i >= 0; i--)); do
        umount "${root_mounts[i]}" 2>/dev/null || umount -l "${root_mounts[i]}" 2>/dev/null || true
    done
    root_mounts=()
}

# in_root ROOT [NAME=VALUE...] COMMAND...: COMMAND in ROOT with the clean
# environment of a login there, plus NAME=VALUE.
in_root() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# --- The cache of libraries built outside the clone (Qt and GoogleTest for
# Windows, MPFR for WebAssembly): $BORVANTO_CACHE, else
# $XDG_CACHE_HOME/borvanto, else ~/.cache/borvanto. Each build is kept under
# a key, a digest of what shapes it (version, options, compiler), so that a
# change to any of these builds it afresh beside the old one.

# cache_key < KEY-MATERIAL: prints the key.
cache_key() { sha256sum | cut -c1-16; }

# cache_ready NAME VERSION PLATFORM KEY: sets prefix, where the finished build
# lives. Takes the key's lock, held on descriptor 9 until the calling script
# ends, so that a second run for the same key waits for the first and takes
# its result rather than building in the same folders. True when the build is
# complete. Otherwise work is an empty folder to build in; install into
# "$prefix.partial", then cache_done: only a complete build is renamed into
# place.
cache_ready() {
    local cache=${BORVANTO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/borvanto}
    prefix=$cache/$1-$2-$3-$4
    mkdir -p "$cache"
    exec 9>"$cache/$1-$3-$4.lock"
    flock 9
    [ ! -f "$prefix/.complete" ] || return 0
    work=$cache/$1-$3-build-$4
    rm -rf "$work" "$prefix.partial"
    mkdir -p "$work"
    return 1
}

# cache_answer ARG NAME VERSION PLATFORM KEY: answers --key with the key, or
# a build already cached with its prefix (cache_ready); true when it has
# answered, and the calling script is done.
cache_answer() {
    if [ "$1" = --key ]; then
        echo "$5"
        return 0
    fi
    cache_ready "$2" "$3" "$4" "$5" || return 1
    echo "$prefix"
}

# cache_done NOTE: marks the build complete, renames it into place and
# prints its prefix.
cache_done() {
    echo "$1" >"$prefix.partial/.complete"
    mv "$prefix.partial" "$prefix"
    rm -rf "$work"
    echo "$prefix"
}

# --- Emscripten

# Debian's python3, which Debian's Emscripten is made for, rather than
# whatever python3 comes first on the PATH; Debian's JavaScript modules,
# which its tools load, also under a node that is not Debian's.
emscripten_env() { export EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs; }

# --- npm

# npm_ci_changed DIR: npm ci in DIR, only when DIR/package-lock.json differs
# from the copy of it that the last install left in node_modules/ (npm ci
# empties node_modules/ and installs again; npm's own
# node_modules/.package-lock.json is written in another form, so it cannot
# be compared with the lock).
npm_ci_changed() {
    local installed=$1/node_modules/.installed-package-lock.json
    cmp -s "$1/package-lock.json" "$installed" && return 0
    (cd "$1" && npm ci --no-audit --no-fund --loglevel=error) || return
    cp "$1/package-lock.json" "$installed"
}

# --- Wine

# wine_session_start WINE_RUN: WINE_RUN is a build's wine-run.sh (its Wine
# prefix). Starts a virtual display of its own (a Wine session begun without
# a display shows no window later) and one Wine session kept until
# wine_session_end (wineserver -p: no Wine start-up per program), none left
# from an earlier run; makes the prefix, or brings it up to date, in it.
wine_session_start() {
    local _ display
    wine_session_run=$1
    wine_session_display=$(mktemp)
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$wine_session_display" \
        2>/dev/null &
    wine_session_xvfb=$!
    for _ in $(seq 100); do
        [ -s "$wine_session_display" ] && break
        sleep 0.1
    done
    [ -s "$wine_session_display" ] || {
        echo "$(basename "$0" .sh): Xvfb did not start" >&2
        return 1
    }
    display=$(cat "$wine_session_display")
    export DISPLAY=":$display"

    "$wine_session_run" wineserver -k 2>/dev/null || true
    "$wine_session_run" wineserver -w 2>/dev/null || true
    "$wine_session_run" wineserver -p
    "$wine_session_run" wineboot -i >/dev/null 2>&1
}
# Ends the Wine session and its display; harmless when none was started.
wine_session_end() {
    [ -z "${wine_session_run:-}" ] || "$wine_session_run" wineserver -k 2>/dev/null || true
    [ -z "${wine_session_xvfb:-}" ] || kill "$wine_session_xvfb" 2>/dev/null || true
    rm -f "${wine_session_display:-}"
}

# --- CI (.ci/run)

# ci_stage NAME COMMAND...: COMMAND run through bash (so that no stage depends
# on a file's run bit) between a line naming the stage and one with its time.
ci_stage() {
    local name=$1 started=$SECONDS status=0
    shift
    echo "=== $name"
    bash "$@" || status=$?
    if [ "$status" != 0 ]; then
        echo "=== failed ($status) after $((SECONDS - started)) s"
        return "$status"
    fi
    echo "=== done in $((SECONDS - started)) s"
}

# ci_run ROW...: runs the stages of the rows "LANE | NAME | COMMAND" (COMMAND
# plain words, no quoting). The stages in no lane ("-") run first, one after
# the other, and the first that fails ends the run. Then every lane runs in
# the background, its stages one after the other until one fails, its output
# in build-ci/LANE.log; the logs are printed, in the table's order, when all
# lanes have ended. Fails if any stage failed. Each lane is a process group
# of its own (job control on while they start), so that ci_lanes_stop ends
# what its stage runs too (ctest and its tests, Wine, node, the browsers).
ci_lane_pids=()
ci_run() {
    local row lane lanes=() started i failed=0
    local -A stages=()
    for row in "$@"; do
        IFS='|' read -r lane _ <<<"$row"
        read -r lane <<<"$lane"
        if [ "$lane" = - ]; then
            ci_row_stage "$row" || return
        else
            [ -n "${stages[$lane]+set}" ] || lanes+=("$lane")
            stages[$lane]+="$row"$'\n'
        fi
    done
    [ ${#lanes[@]} -gt 0 ] || return 0

    mkdir -p build-ci
    started=$SECONDS
    set -m
    for lane in "${lanes[@]}"; do
        (
            lane_started=$SECONDS
            status=0
            while IFS= read -r row; do
                [ -z "$row" ] || ci_row_stage "$row" </dev/null || { status=$?; break; }
            done <<<"${stages[$lane]}" >"build-ci/$lane.log" 2>&1
            if [ "$status" = 0 ]; then result="done"; else result="FAILED ($status)"; fi
            echo "=== $lane: $result in $((SECONDS - lane_started)) s" >>"build-ci/$lane.log"
            exit "$status"
        ) &
        ci_lane_pids+=($!)
    done
    set +m
    for i in "${!ci_lane_pids[@]}"; do
        wait "${ci_lane_pids[i]}" || failed=1
    done
    # What a stage left running ends with its lane.
    ci_lanes_stop
    ci_lane_pids=()
    for lane in "${lanes[@]}"; do
        echo "=== lane: $lane"
        cat "build-ci/$lane.log"
    done
    echo "=== the lanes together in $((SECONDS - started)) s"
    return "$failed"
}
# ci_row_stage ROW: the stage of one row.
ci_row_stage() {
    local name command
    IFS='|' read -r _ name command <<<"$1"
    read -r name <<<"$name"
    read -ra command <<<"$command"
    ci_stage "$name" "${command[@]}"
}
# Stops the lanes still running, each lane's whole process group; for the
# caller's EXIT trap.
ci_lanes_stop() {
    local pid
    for pid in "${ci_lane_pids[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || true
    done
}
