#!/usr/bin/env bash
# Builds a release with Debian's hardening flags, installs it into a scratch DESTDIR and
# checks the installed tree: the desktop entry, metainfo and MIME file pass their
# validators, the installed programs run. Then builds the .deb and checks its control
# file, its contents and lintian, and runs the programs unpacked from it.
#   scripts/check_install.sh        as CI runs it
# The build stays in build/install-check (VORNIX_INSTALL_BUILD_DIR moves it), with the
# .deb in it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath -m "${VORNIX_INSTALL_BUILD_DIR:-build/install-check}")"
id=io.github.vornix.Vornix

VORNIX_PACKAGING=1 scripts/deps.sh

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vornix-install.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
# Nothing run here may read or write the user's own settings or files.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
check() {  # check DESCRIPTION COMMAND...: runs the command, reports its output on failure
  local what="$1"
  shift
  local log="$scratch/check.log"
  if "$@" >"$log" 2>&1; then
    echo "ok: $what"
  else
    fail "$what"
    sed 's/^/    /' "$log" >&2
  fi
}

# Debian's flags, as a package build would use them (fortified, stack-protected, relro).
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVORNIX_BUILD_TESTS=OFF -DVORNIX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[[ -n "$version" ]] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }

# --- the installed tree ---
root="$scratch/root"
DESTDIR="$root" cmake --install "$build" >/dev/null
share="$root/usr/share"
expected=(
  usr/bin/vornix
  usr/bin/vornix-report
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  "usr/share/icons/hicolor/48x48/apps/$id.png"
  "usr/share/icons/hicolor/256x256/apps/$id.png"
  usr/share/man/man1/vornix.1.gz
  usr/share/man/man1/vornix-report.1.gz
  usr/share/doc/vornix/copyright
  usr/share/doc/vornix/changelog.gz
)
for f in "${expected[@]}"; do
  [[ -f "$root/$f" ]] || fail "not installed: /$f"
done
check "desktop-file-validate" desktop-file-validate "$share/applications/$id.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
check "xmllint on the MIME file" xmllint --noout "$share/mime/packages/$id.xml"

# The MIME file is read as the desktop reads it: a private database built from it alone
# must map *.vns files, whatever their case, to the spin file type.
mime_type() {
  cp -r "$share/mime" "$scratch/mime" && update-mime-database "$scratch/mime" || return 1
  grep -qx "50:application/x-vornix-spins:\*\.vns" "$scratch/mime/globs2"
}
check "the MIME file maps *.vns" mime_type
check "the desktop entry opens spin files" \
  grep -qx "MimeType=application/x-vornix-spins;" "$share/applications/$id.desktop"
check "the metainfo names the release $version" \
  grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml"
for lang in de es fr it pt; do
  check "the desktop entry and the metainfo in [$lang]" bash -c \
    'grep -q "^GenericName\[$1\]=" "$2" && grep -q "^Comment\[$1\]=" "$2" &&
     grep -q "<summary xml:lang=\"$1\">" "$3" && grep -q "<p xml:lang=\"$1\">" "$3"' \
    _ "$lang" "$share/applications/$id.desktop" "$share/metainfo/$id.metainfo.xml"
done

for page in vornix vornix-report; do
  check "man page $page" bash -c "
    out=\$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l '$share/man/man1/$page.1.gz' 2>&1 >/dev/null)
    [[ -z \"\$out\" ]] || { echo \"\$out\"; exit 1; }"
done

for png in 48 256; do
  check "the ${png} px icon is ${png} x ${png}" bash -c \
    "file '$share/icons/hicolor/${png}x${png}/apps/$id.png' | grep -q 'PNG image data, $png x $png'"
done

# The installed programs run.
runs() {  # runs DIR: the programs under DIR/usr/bin
  local bin="$1/usr/bin"
  [[ "$("$bin/vornix-report" --version)" == "vornix-report $version" ]] || return 1
  [[ "$("$bin/vornix" --version)" == "vornix $version" ]] || return 1
  "$bin/vornix" --help | grep -q '^Usage: vornix' || return 1
  local status=0
  "$bin/vornix" --no-such-option 2>/dev/null || status=$?
  [[ $status -eq 2 ]] || { echo "unknown option: exit $status, not 2"; return 1; }
  # Three spins, newest first: 1 and 3 are red, then 2, black: red's Miss 1, Max. Miss 1
  # and Count 2.
  printf '2\n3\n1\n' >"$scratch/spins.vns"
  "$bin/vornix-report" --format csv "$scratch/spins.vns" | grep -qx 'Lred,RedBlack,[^,]*,1,1,2'
}
check "the installed vornix and vornix-report run" runs "$root"

# --- the package ---
(cd "$build" && cpack -G DEB >/dev/null)
deb="$build/vornix_${version}_$(dpkg --print-architecture).deb"
if [[ ! -f "$deb" ]]; then
  fail "cpack made no $deb"
else
  dpkg-deb --info "$deb" >"$scratch/info"
  dpkg-deb --contents "$deb" >"$scratch/contents"
  for field in "Package: vornix" "Version: $version" "Section: utils" "Maintainer: " \
    "Depends: .*libqt6widgets6" "Depends: .*libc6" "Homepage: "; do
    grep -Eq "^ $field" "$scratch/info" || fail "control file has no '$field'"
  done
  for f in "${expected[@]}"; do
    grep -Eq " \./$f\$" "$scratch/contents" || fail "not in the package: /$f"
  done
  if grep -Ev ' \./usr(/|$)' "$scratch/contents" | grep -q .; then
    fail "the package installs outside /usr"
  fi
  echo "ok: dpkg-deb --info and --contents"
  # Warnings are shown, errors fail.
  if lintian --fail-on error --tag-display-limit 0 "$deb" >"$scratch/lintian" 2>&1
  then
    echo "ok: lintian (no errors)"
  else
    fail "lintian"
  fi
  sed 's/^/    /' "$scratch/lintian"

  dpkg-deb -x "$deb" "$scratch/unpacked"
  check "the packaged vornix and vornix-report run" runs "$scratch/unpacked"
fi

if [[ $failures -ne 0 ]]; then
  echo "$failures install checks failed" >&2
  exit 1
fi
echo "Install and package checks passed ($deb)"
