# Sourced by the scripts that run Windows programs under Wine:
#   wine_session WINE_RUN
# WINE_RUN is a build's wine-run.sh (its Wine prefix). Starts a virtual
# display of its own (a Wine session begun without a display shows no window
# later) and one Wine session kept for the whole script (wineserver -p: no
# Wine start-up per program), none left from an earlier run; makes the
# prefix, or brings it up to date, in it. Both end when the script exits.
wine_session() {
    wine_session_run="$1"
    wine_session_display=$(mktemp)
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$wine_session_display" \
        2>/dev/null &
    wine_session_xvfb=$!
    trap wine_session_end EXIT
    local _
    for _ in $(seq 100); do
        [ -s "$wine_session_display" ] && break
        sleep 0.1
    done
    [ -s "$wine_session_display" ] || { echo "wine-session: Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$wine_session_display")"

    "$wine_session_run" wineserver -k 2>/dev/null || true
    "$wine_session_run" wineserver -w 2>/dev/null || true
    "$wine_session_run" wineserver -p
    "$wine_session_run" wineboot -i >/dev/null 2>&1
}

wine_session_end() {
    "$wine_session_run" wineserver -k 2>/dev/null || true
    kill "$wine_session_xvfb" 2>/dev/null || true
    rm -f "$wine_session_display"
}
