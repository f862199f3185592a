# Wine for the Windows build's tests; sourced by the scripts beside it.
#
#     wine_setup     makes the Wine prefix once (outside the clone) and sets WINEPREFIX and the
#                    other Wine variables; starts its wineserver and Wine's services
#     wine_stop      ends that prefix's wineserver and every Wine process it serves
#
# The prefix is ${QUOBBEL_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/quobbel}/wine-VERSION: making
# one takes several seconds and 700 MB, so it is kept and reused. It replaces Arial, which Wine
# has not, with Liberation Sans, as fontconfig does on Linux.

wine_cache=${QUOBBEL_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quobbel}
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# Runs a Wine command with all three standard streams away from the caller's: a Wine process
# started in the background keeps inherited pipes open, and CTest would wait on them.
_wine_quiet() {
    "$@" </dev/null >/dev/null 2>&1
}

wine_setup() {
    if [[ ! -x $wine64 ]]; then
        echo "wine: wine64 is not installed (scripts/setup.sh windows)" >&2
        return 1
    fi
    local version
    version=$("$wine64" --version 2>/dev/null)
    export WINEPREFIX=$wine_cache/${version// /-}
    export WINEARCH=win64
    export WINEDEBUG=${WINEDEBUG:--all}
    # Neither Mono nor Gecko: nothing here needs them, and asking for them stops prefix creation.
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

    if [[ ! -f $WINEPREFIX/.quobbel-ready ]]; then
        mkdir -p "$wine_cache"
        (
            flock 8
            if [[ ! -f $WINEPREFIX/.quobbel-ready ]]; then
                echo "wine: making the prefix $WINEPREFIX" >&2
                rm -rf "$WINEPREFIX"
                _wine_quiet "$wine64" wineboot --init &&
                    _wine_quiet "$wine64" reg add 'HKCU\Software\Wine\Fonts\Replacements' \
                        /v Arial /t REG_SZ /d 'Liberation Sans' /f &&
                    _wine_quiet "$wineserver" -w &&
                    touch "$WINEPREFIX/.quobbel-ready"
            fi
        ) 8>"$wine_cache/.wine-lock"
        if [[ ! -f $WINEPREFIX/.quobbel-ready ]]; then
            echo "wine: could not make the prefix $WINEPREFIX" >&2
            return 1
        fi
    fi

    # A persistent server and running services: without them each program waits for Wine to
    # start them, and the first one may never let go of CTest's pipes. A second `-p` while a
    # server runs only fails.
    _wine_quiet "$wineserver" -p || true
    _wine_quiet "$wine64" cmd /c exit
}

wine_stop() {
    if [[ -n ${WINEPREFIX:-} ]]; then
        _wine_quiet "$wineserver" -k || true
        _wine_quiet "$wineserver" -w || true
    fi
}
