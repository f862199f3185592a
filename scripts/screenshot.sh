#!/usr/bin/env bash
# Takes a picture of the game's main window as it looks right after the start, on an invisible
# X server, and writes it to docs/screenshots/main-window.png (or to the file given as argument).
set -euo pipefail

# A file named on the command line is taken from where the script was started.
output=${1:+$(realpath -m -- "$1")}
cd "$(dirname "${BASH_SOURCE[0]}")/.."
output=${output:-docs/screenshots/main-window.png}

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

# Wait until the window is on the screen, then give it a moment to paint.
for ((tries = 0; tries < 100; tries++)); do
    xwininfo -id "$window" | grep -q 'Map State: IsViewable' && break
    sleep 0.1
done
sleep 1

mkdir -p "$(dirname "$output")"
import -window "$window" -strip "png:$output"
echo "screenshot: wrote $output ($(identify -format '%wx%h' "$output"))"

# End the game the way a player would; the session's clean-up kills it if that does not work.
# (Two calls: chained after windowactivate, xdotool would send the key to the window directly,
# where the window manager never sees it.)
xdotool windowactivate --sync "$window" || true
xdotool key --clearmodifiers alt+F4 || true
if ! xvfb_session_await_end "$game_pid" 5; then
    echo "screenshot: the game did not end on Alt+F4; stopping it" >&2
fi
