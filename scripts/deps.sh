#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any is missing.
#   scripts/deps.sh --list     prints them instead
set -euo pipefail

# Qt Charts draws the statistics window's charts; its CMake package needs Qt's OpenGL one.
# librsvg2-bin draws the PNG icons from the SVG at build time; libqt6svg6 (Qt's SVG icon
# engine) draws the window icon from the built-in SVG where no icon theme holds it.
# libboost-math-dev brings libboost1.74-dev, whose headers also hold Boost.Random's binomial
# draws (header-only), which the Monte Carlo figures use.
# fonts-liberation2 holds the faces the window is drawn in (Liberation Sans); the UI tests
# run with those alone, and the fit check again with fonts-dejavu-core alone.
packages=(cmake ninja-build g++ clang qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev fonts-liberation2
  fonts-dejavu-core librsvg2-bin libqt6svg6)
# The translations: lupdate and lrelease with their CMake package (qt_add_translations),
# and Qt's own words for its standard dialogs (qtbase_*.qm).
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
if [[ "${VORNIX_FUZZ:-0}" == 1 ]]; then packages+=(libclang-rt-14-dev); fi
if [[ "${VORNIX_XVFB:-0}" == 1 ]]; then packages+=(xvfb xauth); fi
# scripts/check_install.sh, build_package.sh and check_reproducible.sh: the validators,
# the package build (debhelper, dpkg-buildpackage, fakeroot, and every Build-Depends of
# debian/control), lintian, hardening-check (devscripts), objdump (binutils), diffoscope.
if [[ "${VORNIX_PACKAGING:-0}" == 1 ]]; then
  packages+=(desktop-file-utils appstream libxml2-utils shared-mime-info man-db file dpkg-dev
    lintian debhelper devscripts fakeroot build-essential binutils diffoscope-minimal
    fonts-liberation2)
fi
# scripts/screenshot.sh: a bare X server, a window finder, ImageMagick's import, and
# qt6ct for a dark palette as a desktop sets it.
if [[ "${VORNIX_SCREENSHOT:-0}" == 1 ]]; then
  packages+=(xvfb xauth xdotool imagemagick qt6ct fonts-liberation2)
fi

# --list: only print the packages (scripts/build_package.sh compares them with debian/control).
if [[ "${1:-}" == --list ]]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Please run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
