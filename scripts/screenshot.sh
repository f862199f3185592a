#!/usr/bin/env bash
# Takes a picture of the game's main window as it looks right after the start, on an invisible
# X server, and writes it to docs/screenshots/main-window.png (or to the first file given as
# argument); then opens the information dialog with Alt+I and writes its picture to
# docs/screenshots/information-dialog.png (or to the second file given).
set -euo pipefail

# Files named on the command line are taken from where the script was started.
output=${1:+$(realpath -m -- "$1")}
dialog_output=${2:+$(realpath -m -- "$2")}
cd "$(dirname "${BASH_SOURCE[0]}")/.."
output=${output:-docs/screenshots/main-window.png}
dialog_output=${dialog_output:-docs/screenshots/information-dialog.png}

caption="Quobbel (V1.0)"
# The same as xdotool wants it: an extended regular expression.
caption_pattern='^Quobbel \(V1\.0\)$'
game=build/app/pQuobbel1

scripts/setup.sh
scripts/build.sh
if [[ ! -x $game ]]; then
    echo "screenshot: the build made no $game" >&2
    exit 1
fi

# shellcheck source=scripts/xvfb-session.sh
source scripts/xvfb-session.sh
xvfb_session_start

"$game" </dev/null &
game_pid=$!
# Should anything below fail, the session ends the game too.
xvfb_session_own "$game_pid"

if ! windows=$(timeout 30 xdotool search --sync --onlyvisible --name "$caption_pattern"); then
    echo "screenshot: no window named '$caption' appeared within 30 seconds" >&2
    exit 1
fi
window=${windows%%$'\n'*}

# Waits until window $1 is on the screen, then gives it a moment to paint.
await_viewable() {
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        xwininfo -id "$1" | grep -q 'Map State: IsViewable' && break
        sleep 0.1
    done
    sleep 1
}

# Writes the picture of window $1 to file $2.
take_picture() {
    mkdir -p "$(dirname "$2")"
    import -window "$1" -strip "png:$2"
    echo "screenshot: wrote $2 ($(identify -format '%wx%h' "$2"))"
}

await_viewable "$window"
take_picture "$window" "$output"

xdotool windowactivate --sync "$window" || true
xdotool key --clearmodifiers alt+i
if ! dialogs=$(timeout 30 xdotool search --sync --onlyvisible --name '^Informationen$'); then
    echo "screenshot: Alt+I opened no window named 'Informationen' within 30 seconds" >&2
    exit 1
fi
dialog=${dialogs%%$'\n'*}
await_viewable "$dialog"
take_picture "$dialog" "$dialog_output"
xdotool key --clearmodifiers Escape

# End the game the way a player would; the session's clean-up kills it if that does not work.
# (Two calls: chained after windowactivate, xdotool would send the key to the window directly,
# where the window manager never sees it.)
xdotool windowactivate --sync "$window" || true
xdotool key --clearmodifiers alt+F4 || true
if ! xvfb_session_await_end "$game_pid" 5; then
    echo "screenshot: the game did not end on Alt+F4; stopping it" >&2
fi
