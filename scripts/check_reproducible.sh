#!/usr/bin/env bash
# Builds the package twice from this tree and fails unless the two builds give the same
# .deb files, byte for byte. The builds differ as two builders' would: the folder (name
# and depth), the time, the time zone, the locale and the umask. The first runs the test
# suite; the second is built with DEB_BUILD_OPTIONS=nocheck, which must not change what
# the packages hold either. SOURCE_DATE_EPOCH comes from debian/changelog, as
# dpkg-buildpackage sets it. When the packages differ, diffoscope shows how.
#   scripts/check_reproducible.sh        as CI runs it
# The first build's files are kept in build/package (VORNIX_PACKAGE_DIR moves them), for
# scripts/check_install.sh to install.
set -euo pipefail
cd "$(dirname "$0")/.."
kept="$(realpath -m "${VORNIX_PACKAGE_DIR:-build/package}")"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vornix-reproducible.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# Both builds are made from one copy of the tree, taken now.
scripts/build_package.sh --source-tar >"$scratch/source.tar"
export VORNIX_PACKAGE_SOURCE="$scratch/source.tar"

parallel="parallel=$(nproc)"
[[ "${DEB_BUILD_OPTIONS:-}" =~ parallel=[0-9]+ ]] && parallel="${BASH_REMATCH[0]}"

(umask 022 && TZ=UTC LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="$parallel" \
  VORNIX_PACKAGE_SCRATCH="$scratch/first" scripts/build_package.sh "$scratch/first-out")
(umask 002 && TZ=Etc/GMT-14 LC_ALL=C DEB_BUILD_OPTIONS="$parallel nocheck" \
  VORNIX_PACKAGE_SCRATCH="$scratch/second/build/in/another/folder" \
  scripts/build_package.sh "$scratch/second-out")

different=0
compared=0
for first in "$scratch"/first-out/*.deb; do
  name="$(basename "$first")"
  second="$scratch/second-out/$name"
  compared=$((compared + 1))
  if [[ ! -f "$second" ]]; then
    echo "FAILED: the second build made no $name" >&2
    different=1
  elif cmp -s "$first" "$second"; then
    echo "ok: $name is the same in both builds ($(sha256sum <"$first" | cut -c1-16)...)"
  else
    echo "FAILED: $name differs between the builds" >&2
    different=1
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$first" "$second" | head -200 >&2 || true
    fi
  fi
done
[[ $compared -gt 0 ]] || { echo "FAILED: the first build made no .deb" >&2; exit 1; }
for second in "$scratch"/second-out/*.deb; do
  [[ -f "$scratch/first-out/$(basename "$second")" ]] ||
    { echo "FAILED: only the second build made $(basename "$second")" >&2; different=1; }
done

mkdir -p "$kept"
rm -f "$kept"/vornix*
cp "$scratch"/first-out/* "$kept/"
if [[ $different -ne 0 ]]; then
  echo "The package is not reproducible" >&2
  exit 1
fi
echo "Reproducible: $compared packages the same in both builds (kept in $kept)"
