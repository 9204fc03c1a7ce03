#!/usr/bin/env bash
# Builds the source package in debian/ and its binary packages as a Debian builder does,
# with `dpkg-buildpackage -us -uc` (the whole test suite runs in it, headless), in a copy
# of this tree (its tracked files and the new ones not ignored), so the tree and its
# parent folder are left as they were.
#   scripts/build_package.sh [OUTDIR]       the .deb, .dsc, .tar.xz, .buildinfo and .changes
#                                           files go to OUTDIR (default build/package)
#   scripts/build_package.sh --source-tar   writes that copy of the tree, as a tar, to
#                                           standard output
# VORNIX_PACKAGE_SOURCE: build from such a tar instead of the tree as it is now.
# VORNIX_PACKAGE_SCRATCH: the folder the copy is built in (default a new temporary one,
# removed afterwards). DEB_BUILD_OPTIONS is passed on; without parallel=N in it the build
# uses every core.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" == --source-tar ]]; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [[ -e "$f" || -L "$f" ]] && printf '%s\0' "$f"; done |
    tar -c --null --no-recursion -T -
  exit 0
fi
out="$(realpath -m "${1:-build/package}")"

VORNIX_PACKAGING=1 scripts/deps.sh

# debian/control and scripts/deps.sh name the same build: what the one installs for a
# build of the program and its tests, the other must name, and the other way round. Only
# tools of the development builds (clang, Ninja, the benchmarks) are left out of the
# package's build, and g++, which build-essential brings to every package build.
build_depends="$(sed -n '/^Build-Depends:/,/^[^ ]/p' debian/control | sed '$!b; /^[^ ]/d' |
  sed 's/^Build-Depends://' | tr ',' '\n' | sed 's/[[:space:]]//g; s/(.*//; /^$/d' | sort -u)"
development_only="clang ninja-build libbenchmark-dev libclang-rt-14-dev g++"
installed="$(scripts/deps.sh --list | sort -u)"
installed_for_packaging="$(VORNIX_PACKAGING=1 scripts/deps.sh --list | sort -u)"
differ=0
for p in $installed; do
  [[ " $development_only " == *" $p "* ]] && continue
  grep -qx "$p" <<<"$build_depends" || {
    echo "debian/control's Build-Depends lacks $p, which scripts/deps.sh installs for the build" >&2
    differ=1
  }
done
for p in $build_depends; do
  [[ "$p" == debhelper-compat ]] && continue
  grep -qx "$p" <<<"$installed_for_packaging" || {
    echo "debian/control's Build-Depends names $p, which scripts/deps.sh does not install" >&2
    differ=1
  }
done
[[ $differ -eq 0 ]] || exit 1
# What debian/control asks for; `apt-get build-dep ./` installs it (apt reads the tree,
# no deb-src line is needed).
if ! dpkg-checkbuilddeps; then
  echo "Install the build dependencies first: apt-get build-dep ./" >&2
  exit 1
fi

if [[ -n "${VORNIX_PACKAGE_SCRATCH:-}" ]]; then
  scratch="$(realpath -m "$VORNIX_PACKAGE_SCRATCH")"
  mkdir -p "$scratch"
else
  scratch="$(mktemp -d "${TMPDIR:-/tmp}/vornix-package.XXXXXX")"
  trap 'rm -rf "$scratch"' EXIT
fi
source_dir="$scratch/vornix"
rm -rf "$source_dir"
mkdir -p "$source_dir"
if [[ -n "${VORNIX_PACKAGE_SOURCE:-}" ]]; then
  tar -x -f "$VORNIX_PACKAGE_SOURCE" -C "$source_dir"
else
  scripts/build_package.sh --source-tar | tar -x -C "$source_dir"
fi

options="${DEB_BUILD_OPTIONS:-}"
[[ "$options" == *parallel=* ]] || options="${options:+$options }parallel=$(nproc)"
log="$scratch/build.log"
# The build needs no network: where this user may make a network namespace (root, as CI
# is), it runs in one that has only a loopback device, so a download would fail it.
offline=()
if unshare --net true 2>/dev/null; then
  offline=(unshare --net sh -c 'ip link set lo up 2>/dev/null || true; exec "$@"' offline)
fi
echo "Building the package in $source_dir (DEB_BUILD_OPTIONS=$options," \
  "${offline[*]:+without network, }log: $log)"
start=$SECONDS
if ! (cd "$source_dir" && DEB_BUILD_OPTIONS="$options" "${offline[@]}" dpkg-buildpackage -us -uc) \
  >"$log" 2>&1; then
  tail -50 "$log" >&2
  echo "dpkg-buildpackage failed (log: $log)" >&2
  exit 1
fi
grep -E "tests passed|tests failed" "$log" || true
mkdir -p "$out"
version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
rm -f "$out"/vornix*_"$version"*
cp "$scratch"/vornix*_"$version"* "$out/"
echo "Built in $((SECONDS - start)) s:"
ls -1 "$out"/vornix*_"$version"*
