#!/usr/bin/env bash
# Makes data/screenshots/main_window.png, the README's and the metainfo's screenshot: the
# real program, built as scripts/run.sh builds it, started under a private Xvfb with a
# few spins given on its command line, grabbed with ImageMagick's import. It runs in a
# scratch folder with its own settings, so no file of the user's is read or written.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$PWD/data/screenshots/main_window.png"

VORNIX_SCREENSHOT=1 scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vornix
program="$PWD/build/release/ui/vornix"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vornix-screenshot.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/runtime" "$scratch/work"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_RUNTIME_DIR="$scratch/runtime"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Forty spins of an American wheel, newest first, as File > Save writes them.
printf '%s\n' 17 00 23 5 32 17 8 0 29 14 36 11 3 26 19 7 31 22 1 17 \
  34 6 27 13 00 9 20 15 2 24 33 10 18 28 4 35 21 12 16 30 >"$scratch/work/spins.vns"

cd "$scratch/work"
export program out
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -euo pipefail
  "$program" spins.vns &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  window="$(timeout 30 xdotool search --sync --onlyvisible --name "^Vornix\$" | head -1)"
  # Give the first paint (and the replay behind it) time to reach the screen.
  sleep 2
  import -window "$window" -strip "$out"
'
file "$out"
