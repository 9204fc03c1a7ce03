#!/usr/bin/env bash
# Peak resident memory of vornix-report and of the window (vornix_open_probe) on hostile
# inputs, each against its anchor, the same program on an empty file, measured in the
# same run. Children run from vornix_child_launcher, so each peak is the child's own.
#   bench/peak_memory.sh [BUILD] [journal]   BUILD defaults to build/release (then build/debug);
#                                            "journal": the window with the largest journal only
# The inputs (about 1.6 GB on the disk, most of it one long line) go to a temporary
# folder, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-}"
only="${2:-}"
if [[ -z "$build" ]]; then
  for b in build/release build/debug; do [[ -x "$b/bench/vornix_child_launcher" ]] && build="$b" && break; done
fi
launcher="$(realpath "$build/bench/vornix_child_launcher")"
report="$(realpath "$build/report/vornix-report")"
probe="$(realpath "$build/bench/vornix_open_probe")"
journal_probe="$(realpath "$build/bench/vornix_journal_start_probe")"
[[ -x "$launcher" && -x "$report" && -x "$probe" && -x "$journal_probe" ]] || { echo "build $build first" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/vornix-peak.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -m 700 "$work/runtime" "$work/home"
cd "$work"

# One line per input: its median peak over ROUNDS runs, in MiB, and the ratio to the
# anchor's.
rounds=3
measure() {  # label, then the program and its arguments
  local label="$1"
  shift
  "$launcher" "$rounds" -- /bin/true -- "$@" 2>/dev/null | awk '$1 == 1 { print $3 }' | sort -n |
    awk -v label="$label" 'NR == 2 { printf "%s %.2f\n", label, $1 / 1024 }'
}

: > empty.vns

# The window's start with the largest journal the program keeps (a full record with its
# 100 undoable Opens, then Opens up to the largest file a start accepts), against the same
# start with no journal, in the same run. Each start restores a fresh copy (a start
# rewrites the journal as one snapshot) from its own data folder.
journal_table() {
  "$journal_probe" --make largest.vnj
  echo "window (vornix_open_probe) with the record's journal"
  local data="$work/data/Vornix"
  local anchor peak
  anchor="$(XDG_DATA_HOME="$work/data" measure anchor /bin/sh -c \
    "rm -rf '$data' && mkdir -p -m 700 '$data' && exec '$probe' --journal empty.vns" | awk '{ print $2 }')"
  printf '  %-34s %8.2f MiB  1.00 x\n' "no journal (anchor)" "$anchor"
  peak="$(XDG_DATA_HOME="$work/data" measure largest /bin/sh -c \
    "rm -rf '$data' && mkdir -p -m 700 '$data' && cp largest.vnj '$data/record.vnj' && exec '$probe' --journal empty.vns" |
    awk '{ print $2 }')"
  printf '  %-34s %8.2f MiB  %.2f x\n' "largest journal ($(($(stat -c %s largest.vnj) >> 20)) MiB)" "$peak" \
    "$(echo "$peak / $anchor" | bc -l)"
  # The same with every spin timed (pastes instead of Opens), where the program has times.
  if "$journal_probe" --make-timed timed.vnj 2>/dev/null; then
    peak="$(XDG_DATA_HOME="$work/data" measure timed /bin/sh -c \
      "rm -rf '$data' && mkdir -p -m 700 '$data' && cp timed.vnj '$data/record.vnj' && exec '$probe' --journal empty.vns" |
      awk '{ print $2 }')"
    printf '  %-34s %8.2f MiB  %.2f x\n' "largest, every spin timed ($(($(stat -c %s timed.vnj) >> 20)) MiB)" \
      "$peak" "$(echo "$peak / $anchor" | bc -l)"
  fi
}

if [[ "$only" == journal ]]; then
  journal_table
  exit 0
fi

# The generators end on a broken pipe once head has what it wants.
set +o pipefail
printf '5\r\n17\r\n00\r\n' | iconv -t UTF-16LE > utf16.vns
truncate -s 2G sparse.vns
{ printf '5\r\n'; head -c 1G /dev/zero | tr '\0' '7'; } > long-line.vns
head -c 100000000 /dev/zero | tr '\0' '\n' > blank-lines.vns
yes 17 | head -n 10000000 > past-the-limit.vns
{ yes 5 | head -n 20000; printf '\0'; head -c 100M /dev/urandom; } > nul-then-junk.vns
set -o pipefail

run_table() {  # title, then the program; inputs as its last argument
  local title="$1"
  shift
  echo "$title"
  local anchor
  anchor="$(measure anchor "$@" empty.vns | awk '{ print $2 }')"
  printf '  %-34s %8.2f MiB  1.00 x\n' "empty file (anchor)" "$anchor"
  for input in utf16.vns sparse.vns long-line.vns blank-lines.vns past-the-limit.vns \
    nul-then-junk.vns /dev/zero; do
    local peak
    peak="$(measure "$input" "$@" "$input" | awk '{ print $2 }')"
    printf '  %-34s %8.2f MiB  %.2f x\n' "$input" "$peak" "$(echo "$peak / $anchor" | bc -l)"
  done
}

run_table "vornix-report" "$report"
echo "  streams (sh, the generator and the report; the largest of them):"
for stream in "yes 1 | head -n 100000000" "head -c 1000000000 /dev/zero | tr '\\0' '7'" \
  "head -c 100000000 /dev/zero | tr '\\0' '\\n'"; do
  peak="$(measure stream /bin/sh -c "$stream | '$report' > /dev/null" | awk '{ print $2 }')"
  printf '  %-34s %8.2f MiB\n' "$stream" "$peak"
done
run_table "window (vornix_open_probe)" "$probe"
journal_table

# --stats --all-spins keeps one byte a spin up to its limit, whatever the file's size:
# against the plain report on a full file (32767 spins), in the same run.
set +o pipefail
shuf -r -i 0-37 -n 32767 --random-source=<(yes) | sed 's/^37$/00/' > full.vns
shuf -r -i 0-37 -n 10000000 --random-source=<(yes) | sed 's/^37$/00/' > ten-million.vns
yes 7 | head -n 33554432 > at-the-limit.vns
yes 7 | head -n 50000000 > past-the-limit-of-all-spins.vns
shuf -r -i 0-37 -n 33554432 --random-source=<(yes) | sed 's/^37$/00/; s/$/\r/' > crlf-at-the-limit.vns
set -o pipefail
echo "vornix-report --stats --all-spins"
anchor="$(measure anchor "$report" full.vns | awk '{ print $2 }')"
printf '  %-34s %8.2f MiB  1.00 x\n' "plain, full file (anchor)" "$anchor"
for input in full.vns ten-million.vns at-the-limit.vns crlf-at-the-limit.vns \
  past-the-limit-of-all-spins.vns; do
  peak="$(measure "$input" "$report" --stats --all-spins "$input" | awk '{ print $2 }')"
  printf '  %-34s %8.2f MiB  %.2f x\n' "$input" "$peak" "$(echo "$peak / $anchor" | bc -l)"
done
peak="$(measure stream /bin/sh -c "yes 7 | head -n 50000000 | '$report' --stats --all-spins > /dev/null" | awk '{ print $2 }')"
printf '  %-34s %8.2f MiB  %.2f x\n' "a pipe of 5 x 10^7 lines" "$peak" "$(echo "$peak / $anchor" | bc -l)"
{ yes 7 | head -n 50000000; printf '\0junk'; } > nul-past-the-limit.vns 2>/dev/null || true
peak="$(measure nul "$report" --stats --all-spins nul-past-the-limit.vns | awk '{ print $2 }')"
printf '  %-34s %8.2f MiB  %.2f x\n' "the same, a NUL after them" "$peak" "$(echo "$peak / $anchor" | bc -l)"
