# shellcheck shell=bash
# What the scripts share, sourced from the clone's top folder:
#   cd "$(dirname "$0")/.." && . scripts/lib.sh
# Every helper returns its status to the caller; none sets a trap or ends the
# script, but fail, which is called for exactly that. What needs undoing has a
# partner that the caller puts into its own EXIT trap (ci_sides_stop).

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

# Sets SOURCE_DATE_EPOCH to the commit's time unless it is set or this is no
# git checkout, so that a commit gives the same time stamps in every build of
# it. Exporting it is the caller's choice.
source_date_epoch_from_commit() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    fi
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

# ci_run ROW...: runs the stages of the rows "SIDE | NAME | COMMAND" (COMMAND
# plain words, no quoting). The stages of side "-" run first, one after the
# other, and the first that fails ends the run. Then every other side runs in
# the background, its stages one after the other until one fails, its output
# in build-ci/SIDE.log; the logs are printed, in the table's order, when all
# sides have ended. Fails if any stage failed.
ci_side_pids=()
ci_run() {
    local row side name sides=() started i failed=0
    local -A stages=()
    for row in "$@"; do
        IFS='|' read -r side name _ <<<"$row"
        read -r side <<<"$side"
        if [ "$side" = - ]; then
            ci_row_stage "$row" || return
        else
            [ -n "${stages[$side]+set}" ] || sides+=("$side")
            stages[$side]+="$row"$'\n'
        fi
    done
    [ ${#sides[@]} -gt 0 ] || return 0

    mkdir -p build-ci
    started=$SECONDS
    for side in "${sides[@]}"; do
        (
            side_started=$SECONDS
            status=0
            while IFS= read -r row; do
                [ -z "$row" ] || ci_row_stage "$row" </dev/null || { status=$?; break; }
            done <<<"${stages[$side]}" >"build-ci/$side.log" 2>&1
            if [ "$status" = 0 ]; then result="done"; else result="FAILED ($status)"; fi
            echo "=== $side: $result in $((SECONDS - side_started)) s" >>"build-ci/$side.log"
            exit "$status"
        ) &
        ci_side_pids+=($!)
    done
    for i in "${!ci_side_pids[@]}"; do
        wait "${ci_side_pids[i]}" || failed=1
    done
    for side in "${sides[@]}"; do
        echo "=== side: $side"
        cat "build-ci/$side.log"
    done
    echo "=== the sides together in $((SECONDS - started)) s"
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
# Stops the sides still running; for the caller's EXIT trap.
ci_sides_stop() {
    [ ${#ci_side_pids[@]} -eq 0 ] || kill "${ci_side_pids[@]}" 2>/dev/null || true
}
