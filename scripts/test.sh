#!/usr/bin/env bash
# Builds everything (debug) and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
cmake --preset debug -DVORNIX_TEST_FONTS=declared >/dev/null
cmake --build --preset debug
ctest --preset debug -j "$(nproc)"
# The window's tests again with only the wide faces of fonts-dejavu-core.
trap 'cmake --preset debug -DVORNIX_TEST_FONTS=declared >/dev/null' EXIT
cmake --preset debug -DVORNIX_TEST_FONTS=dejavu-core >/dev/null
ctest --preset debug -j "$(nproc)" -R '^ui_'
