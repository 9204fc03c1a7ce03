#!/usr/bin/env bash
# Checks what the user gets installed, in two ways.
# 1. The release preset (hardened by itself, as Debian's packages are), installed into a
#    scratch DESTDIR: every binary has every protection (hardening-check), the desktop
#    entry, metainfo and MIME file pass their validators, the installed programs run, and
#    CPack's quick .deb holds the same and passes lintian.
# 2. The Debian package built from debian/ (scripts/build_package.sh): lintian --pedantic
#    on its source and binaries, then its life on this machine: installed with dpkg,
#    `vornix --version` and the other programs run from /usr/bin, hardened; purged, and
#    nothing of it is left behind. This part needs root and a machine without vornix
#    installed; elsewhere it says so and is skipped.
#   scripts/check_install.sh        as CI runs it
# The release build stays in build/install-check (VORNIX_INSTALL_BUILD_DIR moves it).
# With VORNIX_PACKAGE_DIR naming a folder of a package already built from this tree (as
# scripts/check_reproducible.sh leaves in build/package), that package is checked;
# otherwise it is built here.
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

# Every protection Debian's packages get from dpkg-buildflags with hardening=+all: PIE,
# stack protector, fortified functions, RELRO and BIND_NOW, which hardening-check reads,
# and on x86 -fcf-protection. Debian 12's C start files carry no CET note, so no program
# linked there gets the IBT/SHSTK property that hardening-check looks for (/usr/bin/ls
# has none either); the code shows it instead: built with -fcf-protection, every function
# that can be called through a pointer begins with endbr64 (thousands in vornix), without
# it only the two of the start files do.
hardened() {  # hardened BINARY...
  local status=0 binary
  hardening-check --nocfprotection "$@" || status=1
  case "$(dpkg --print-architecture)" in
    amd64 | i386)
      for binary; do
        local disassembly endbr returns
        disassembly="$(objdump -d --no-show-raw-insn "$binary")"
        endbr="$(grep -c $'\tendbr' <<<"$disassembly" || true)"
        returns="$(grep -c $'\tret' <<<"$disassembly" || true)"
        echo "$binary: $endbr endbr instructions, $returns returns"
        if ((endbr * 4 < returns)); then
          echo "$binary: not built with -fcf-protection"
          status=1
        fi
      done
      ;;
  esac
  return "$status"
}

# The release preset as it is, with nothing added from the environment.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
cmake --preset release -B "$build" -DCMAKE_INSTALL_PREFIX=/usr \
  -DVORNIX_BUILD_TESTS=OFF -DVORNIX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[[ -n "$version" ]] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }
libdir="$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")"
[[ -n "$libdir" ]] || { echo "no library folder in $build/CMakeCache.txt" >&2; exit 1; }
# The statistics window's module, which the program loads when the window first opens.
module="usr/$libdir/vornix/vornix-statistics.so"

# --- the installed tree ---
root="$scratch/root"
DESTDIR="$root" cmake --install "$build" >/dev/null
share="$root/usr/share"
expected=(
  usr/bin/vornix
  usr/bin/vornix-report
  "$module"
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
check "the release preset's programs are hardened" hardened "$root/usr/bin/vornix" \
  "$root/usr/bin/vornix-report" "$root/$module"
# Every library the module needs is found and every symbol it uses is defined.
links() {  # links MODULE
  local out
  out="$(ldd -r "$1" 2>&1)" || { echo "$out"; return 1; }
  if grep -E "not found|undefined symbol" <<<"$out"; then return 1; fi
}
check "the statistics module finds everything it links" links "$root/$module"

# --- CPack's quick package ---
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

# --- the Debian package ---
package_dir="${VORNIX_PACKAGE_DIR:-}"
if [[ -z "$package_dir" ]]; then
  package_dir="$build/package"
  scripts/build_package.sh "$package_dir"
fi
package_dir="$(realpath "$package_dir")"
arch="$(dpkg --print-architecture)"
package="$package_dir/vornix_${version}_$arch.deb"
changes="$package_dir/vornix_${version}_$arch.changes"
[[ -f "$package" && -f "$changes" ]] || { echo "no $package or $changes" >&2; exit 1; }
# Source and binaries, every tag down to pedantic. What debian/source/lintian-overrides
# explains is shown, not counted (lintian fails on shown overrides: a second run shows them).
if lintian --pedantic --display-experimental --tag-display-limit 0 \
  --fail-on error,warning,info,pedantic "$changes" >"$scratch/lintian" 2>&1; then
  echo "ok: lintian --pedantic on the source package and its binaries"
  lintian --pedantic --display-experimental --show-overrides --tag-display-limit 0 \
    "$changes" >"$scratch/lintian" 2>&1 || true
else
  fail "lintian --pedantic on $changes"
fi
grep -v '^running with root privileges' "$scratch/lintian" | sed 's/^/    /'

# The paths of this machine a package may touch, listed to see what is left after a purge.
system_files() {
  find /usr /etc /opt /var/lib -xdev \( -path /var/lib/dpkg -o -path /var/lib/apt \
    -o -path /var/lib/ucf -o -path /var/lib/systemd \) -prune -o -print 2>/dev/null | sort
}
life() {  # life DEB: install, run, purge, nothing left
  local deb="$1"
  # Its dependencies first, so that what the purge must take away is the package alone.
  apt-get satisfy -y --no-install-recommends "$(dpkg-deb -f "$deb" Depends)" >/dev/null
  system_files >"$scratch/before"
  dpkg -i "$deb" >/dev/null || return 1
  dpkg-query -W -f='${Status}\n' vornix | grep -qx "install ok installed" || return 1
  dpkg -L vornix | sort >"$scratch/owned"
  [[ "$(command -v vornix)" == /usr/bin/vornix ]] || { echo "vornix is not /usr/bin/vornix"; return 1; }
  local said
  said="$(vornix --version)"
  echo "vornix --version: $said"
  [[ "$said" == "vornix $version" ]] || return 1
  runs / || { echo "the installed programs do not run as they should"; return 1; }
  hardened /usr/bin/vornix /usr/bin/vornix-report "/$module" || return 1
  links "/$module" || return 1
  dpkg --purge vornix >/dev/null || return 1
  if dpkg-query -W -f='${Status}\n' vornix 2>/dev/null | grep -q installed; then
    echo "vornix is still known to dpkg after the purge"
    return 1
  fi
  local left=0 path
  while IFS= read -r path; do
    [[ -f "$path" || -L "$path" ]] && { echo "left behind: $path"; left=1; }
  done <"$scratch/owned"
  # Whatever the install made that the purge did not take away (caches the triggers
  # rebuild are not new files: they were there before).
  system_files >"$scratch/after"
  if comm -13 "$scratch/before" "$scratch/after" | grep .; then
    echo "^ new after the install and purge"
    left=1
  fi
  # The desktop's caches no longer name the program or its file type.
  if grep -rlsa -e "$id" -e "x-vornix-spins" /usr/share/applications /usr/share/mime \
    /usr/share/icons/hicolor/icon-theme.cache 2>/dev/null | grep .; then
    echo "^ still name Vornix after the purge"
    left=1
  fi
  return "$left"
}
if [[ $(id -u) -ne 0 ]]; then
  echo "skipped: installing and purging the package needs root"
elif dpkg-query -W -f='${Status}\n' vornix 2>/dev/null | grep -q "ok installed"; then
  echo "skipped: vornix is installed on this machine, and the check would purge it"
else
  before=$failures
  check "the package installs, runs from /usr/bin, is hardened, purges, leaves nothing" \
    life "$package"
  [[ $failures -ne $before ]] || sed 's/^/    /' "$scratch/check.log"
  # A check that failed half-way leaves the machine as it found it all the same.
  if dpkg-query -W -f='${Status}\n' vornix 2>/dev/null | grep -q "ok \(installed\|config-files\)"; then
    dpkg --purge vornix >/dev/null
  fi
fi

if [[ $failures -ne 0 ]]; then
  echo "$failures install checks failed" >&2
  exit 1
fi
echo "Install and package checks passed ($package)"
