#!/usr/bin/env bash
# Makes the pictures of the program from the real program: built as scripts/run.sh builds
# it, started under a private Xvfb with forty spins named on its command line, grabbed
# with ImageMagick's import. In data/screenshots/:
#   main_window.png        the README's picture and the metainfo's first: the table
#   statistics.png         the statistics window (View > Statistics..., Ctrl+T)
#   main_window_dark.png   the table under a dark desktop palette (qt6ct's "darker", Fusion)
#   layout.txt             what the windows showed: each window's size and title, its
#                          menus and their items and keys, and every named control with
#                          its class (and its place where it is placed by hand), as the
#                          program writes it through VORNIX_LAYOUT_DUMP as it quits
#
#   scripts/screenshot.sh           remakes all four (then commit data/screenshots/)
#   scripts/screenshot.sh --check   makes them in a scratch folder and fails when the
#                                   committed ones no longer show the program as it is
#
# "As it is" is judged by the layout, not the pixels, which change with the machine's
# font rendering: the committed layout.txt must be the fresh one, line for line, and each
# committed picture must be the size of the fresh one (the size of its window). The run
# has its own settings, home and English locale, so no file of the user's is read or
# written.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=make
case "${1:-}" in
  "") ;;
  --check) mode=check ;;
  *) echo "usage: scripts/screenshot.sh [--check]" >&2; exit 2 ;;
esac
shots="$PWD/data/screenshots"

VORNIX_SCREENSHOT=1 scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vornix
program="$PWD/build/release/ui/vornix"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vornix-screenshot.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
out="$scratch/out"
mkdir -p "$out"

# The faces the program declares and nothing else, as the UI tests have them: the menu
# bar's height, and so each window's size, does not depend on the fonts of this machine.
sed -e "s|@VORNIX_DECLARED_FONT_DIR@|/usr/share/fonts/truetype/liberation2|g" \
  -e "s|@VORNIX_DEJAVU_FONT_DIR@|/usr/share/fonts/truetype/dejavu|g" \
  -e "s|@VORNIX_FONT_CACHE_DIR@|$scratch/fontconfig-cache|" \
  tests/ui/fonts/declared.conf.in >"$scratch/fonts.conf"

# Forty spins of an American wheel, newest first, as File > Save writes them.
printf '%s\n' 17 00 23 5 32 17 8 0 29 14 36 11 3 26 19 7 31 22 1 17 \
  34 6 27 13 00 9 20 15 2 24 33 10 18 28 4 35 21 12 16 30 >"$scratch/spins.vns"

# shoot NAME THEME: one run of the program in a fresh home; THEME is "default" or "dark".
# It grabs the main window as NAME.png; the default run also opens the statistics window
# and grabs it. The layout kept is the default run's (the dark palette's style draws a
# taller menu bar, and so a taller window, which its picture's size check sees).
shoot() {
  local name="$1" theme="$2" run="$scratch/$1"
  mkdir -p "$run/home" "$run/config" "$run/data" "$run/cache" "$run/runtime" "$run/work"
  chmod 700 "$run/runtime"
  cp "$scratch/spins.vns" "$run/work/"
  local -a env=(HOME="$run/home" XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data"
    XDG_CACHE_HOME="$run/cache" XDG_RUNTIME_DIR="$run/runtime" LANGUAGE=en LC_ALL=C.UTF-8
    FONTCONFIG_FILE="$scratch/fonts.conf"
    VORNIX_LAYOUT_DUMP="$run/layout.txt" program="$program" out="$out" name="$name"
    theme="$theme")
  if [[ "$theme" == dark ]]; then
    # As a desktop that sets a dark palette through qt6ct does.
    mkdir -p "$run/config/qt6ct"
    printf '%s\n' '[Appearance]' 'color_scheme_path=/usr/share/qt6ct/colors/darker.conf' \
      'custom_palette=true' 'style=Fusion' 'standard_dialogs=default' >"$run/config/qt6ct/qt6ct.conf"
    env+=(QT_QPA_PLATFORMTHEME=qt6ct)
  fi
  (cd "$run/work" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_STYLE_OVERRIDE \
    "${env[@]}" xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    set -euo pipefail
    "$program" spins.vns &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    main="$(timeout 30 xdotool search --sync --onlyvisible --name "^Vornix\$" | sed -n 1p)"
    # Give the first paint (and the replay behind it) time to reach the screen.
    sleep 2
    import -window "$main" -strip "$out/$name.png"
    if [[ "$theme" == default ]]; then
      xdotool windowfocus --sync "$main"
      xdotool key ctrl+t
      statistics="$(timeout 30 xdotool search --sync --onlyvisible --name "^Statistics\$" | sed -n 1p)"
      sleep 2
      import -window "$statistics" -strip "$out/statistics.png"
    fi
    # File > Exit (Ctrl+X): the program writes its layout as it quits.
    xdotool windowfocus --sync "$main"
    xdotool key ctrl+x
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    wait $pid
  ')
  if [[ ! -s "$run/layout.txt" ]]; then
    echo "the program wrote no layout ($name)" >&2
    exit 1
  fi
}

shoot main_window default
cp "$scratch/main_window/layout.txt" "$out/layout.txt"
shoot main_window_dark dark
png_size() { file -b "$1" | grep -o '[0-9]* x [0-9]*'; }
pictures=(main_window.png statistics.png main_window_dark.png)

if [[ "$mode" == make ]]; then
  mkdir -p "$shots"
  for f in "${pictures[@]}" layout.txt; do cp "$out/$f" "$shots/$f"; done
  for f in "${pictures[@]}"; do echo "$f: $(png_size "$shots/$f")"; done
  echo "Remade data/screenshots/ (${pictures[*]} layout.txt)"
  exit 0
fi

stale=0
if [[ ! -f "$shots/layout.txt" ]]; then
  echo "data/screenshots/layout.txt is missing" >&2
  stale=1
elif ! diff -u "$shots/layout.txt" "$out/layout.txt" >&2; then
  echo "^ the windows' menus or layout changed since the pictures were made" >&2
  stale=1
fi
for f in "${pictures[@]}"; do
  if [[ ! -f "$shots/$f" ]]; then
    echo "data/screenshots/$f is missing" >&2
    stale=1
  elif [[ "$(png_size "$shots/$f")" != "$(png_size "$out/$f")" ]]; then
    echo "data/screenshots/$f is $(png_size "$shots/$f"), the window is now $(png_size "$out/$f")" >&2
    stale=1
  fi
done
if [[ $stale -ne 0 ]]; then
  echo "The committed pictures no longer show the program as it is: run scripts/screenshot.sh and commit data/screenshots/" >&2
  exit 1
fi
echo "ok: the committed pictures match the program's windows, menus and layout"
