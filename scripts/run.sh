#!/usr/bin/env bash
# Builds the program (release) and starts it. Without a display it starts under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  VORNIX_XVFB=1 scripts/deps.sh
else
  scripts/deps.sh
fi
cmake --preset release >/dev/null
cmake --build --preset release --target vornix vornix-report
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display: starting under Xvfb" >&2
  exec xvfb-run -a build/release/ui/vornix "$@"
fi
exec build/release/ui/vornix "$@"
