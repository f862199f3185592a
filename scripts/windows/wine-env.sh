# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Wine for the Windows build's tests; sourced by the scripts beside it.
#
#     wine_setup     makes the Wine prefix once (outside the clone) and sets WINEPREFIX and the
#                    other Wine variables; starts its wineserver and Wine's services. With
#                    QUOBBEL_WINE_PREFIX=NAME a prefix of that name beside the default one: the
#                    desktop tests have one of their own, whose server runs on their display.
#     wine_setup_variables
#                    only sets the variables
#     wine_stop      ends that prefix's wineserver and every Wine process it serves
#
#     wine_offscreen_fonts
#                    prints a folder that holds only Liberation Sans, for Qt's offscreen platform
#
# The prefix is ${QUOBBEL_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/quobbel}/wine-VERSION: making
# one takes several seconds and 700 MB, so it is kept and reused. With QUOBBEL_DISPLAYS set, a run
# has prefixes of its own, named after that range: a run ends its prefix's server, which would end
# another run's programs on a shared one. It replaces Arial, which Wine
# has not, with Liberation Sans, as fontconfig does on Linux.

wine_cache=${QUOBBEL_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quobbel}
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# Runs a Wine command with all three standard streams away from the caller's: a Wine process
# started in the background keeps inherited pipes open, and CTest would wait on them.
_wine_quiet() {
    "$@" </dev/null >/dev/null 2>&1
}

# The variables alone, for a prefix that is there.
wine_setup_variables() {
    local version
    version=$("$wine64" --version 2>/dev/null)
    WINEPREFIX=$wine_cache/${version%% *}${QUOBBEL_WINE_PREFIX:+-$QUOBBEL_WINE_PREFIX}
    export WINEPREFIX=$WINEPREFIX${QUOBBEL_DISPLAYS:+-displays-$QUOBBEL_DISPLAYS}
    export WINEARCH=win64
    export WINEDEBUG=${WINEDEBUG:--all}
    # Neither Mono nor Gecko: nothing here needs them, and asking for them stops prefix creation.
    # No menu builder either: it would copy the installer's Start-menu entries into this
    # machine's own menu.
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
}

wine_setup() {
    if [[ ! -x $wine64 ]]; then
        echo "wine: wine64 is not installed (scripts/setup.sh windows)" >&2
        return 1
    fi
    wine_setup_variables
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
        ) 8>"$WINEPREFIX.lock"
        if [[ ! -f $WINEPREFIX/.quobbel-ready ]]; then
            echo "wine: could not make the prefix $WINEPREFIX" >&2
            return 1
        fi
    fi

    _wine_own_folders
    # A server that outlives its programs and running services: without them each program waits
    # for Wine to start them, and the first one may never let go of CTest's pipes. The server ends
    # itself a minute after the last program; a second `-p` while one runs only fails.
    _wine_quiet "$wineserver" -p60 || true
    # Seldom, right after a server of the prefix has ended, a program fails to start (exit 1 at
    # once, saying nothing, seen in full runs); it is tried once more, and what Wine said is shown
    # if that fails too. What it says goes into a file: the services it starts would hold a pipe
    # open until the server ends.
    local said
    said=$(mktemp)
    if ! "$wine64" cmd /c exit </dev/null >"$said" 2>&1 &&
        ! "$wine64" cmd /c exit </dev/null >"$said" 2>&1; then
        echo "wine: Wine did not start in $WINEPREFIX:" >&2
        cat "$said" >&2
        rm -f "$said"
        return 1
    fi
    rm -f "$said"
}

# Wine links the user's Desktop, Documents and the like to folders of $HOME, as it was when a
# program first asked for them. The desktop tests give each run a HOME of its own, which is gone
# afterwards, and Windows' shell then finds no such folders (starting a shortcut fails). The
# prefix keeps folders of its own instead, which also keeps what programs put there inside it.
_wine_own_folders() {
    local link
    for link in "$WINEPREFIX"/drive_c/users/*/*; do
        if [[ -L $link ]]; then
            rm -f "$link"
            mkdir -p "$link"
        fi
    done
}

wine_stop() {
    if [[ -n ${WINEPREFIX:-} ]]; then
        _wine_quiet "$wineserver" -k || true
        _wine_quiet "$wineserver" -w || true
    fi
}

# Qt's offscreen platform reads the fonts of one folder and, without fontconfig, knows no
# replacement for Arial: it falls back to the folder's first family. A folder with Liberation
# Sans alone makes that the one the forms get, as on Linux.
wine_offscreen_fonts() {
    local folder=$wine_cache/offscreen-fonts font
    mkdir -p "$folder"
    for font in /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf; do
        ln -sf "$font" "$folder/"
    done
    echo "$folder"
}
