#!/usr/bin/env bash
# Builds the Debian packages of the build into a scratch directory and checks them as a
# packager would: cpack makes exactly ovrolestat and ovhost; each holds its own files (the
# command line, its language files, man page, report runner, systemd units and example in
# ovrolestat; the desktop host, plug-in, desktop entry and icon in ovhost); nothing in ovrolestat
# needs Qt, by its dependencies and by the libraries its programs load; ovhost depends on
# ovrolestat of the same version; lintian finds no error in either. Then both are installed
# together into a scratch root with dpkg --root (not into this machine), ovhost alone is
# refused there for want of ovrolestat, and apt-get --simulate resolves both on this machine.
# Usage: debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || fail "$(cat "$work/cpack.log")"
packages=$(cd "$work" && ls -- *.deb | tr '\n' ' ')
cli=$(ls "$work"/ovrolestat_*.deb 2>/dev/null) || fail "no package ovrolestat among: $packages"
desktop=$(ls "$work"/ovhost_*.deb 2>/dev/null) || fail "no package ovhost among: $packages"
[ "$(wc -w <<<"$packages")" -eq 2 ] || fail "cpack makes $packages, not the two packages ovrolestat and ovhost"

# holds PACKAGE FILE...: every file is in the package.
holds() {
  local package=$1 contents
  shift
  contents=$(dpkg-deb --contents "$package")
  for file in "$@"; do
    grep -qE " \./${file#/}( |\$)" <<<"$contents" || fail "$(basename "$package") lacks $file:
$contents"
  done
}
holds "$cli" /usr/bin/ovrolestat /usr/share/ovrolestat/OVRoleStat.orl /usr/share/ovrolestat/OVStd.orl \
  /usr/share/man/man1/ovrolestat.1.gz /usr/libexec/ovrolestat/ovrolestat-report \
  /usr/lib/systemd/system/ovrolestat-report@.service /usr/lib/systemd/system/ovrolestat-report@.timer \
  /usr/share/doc/ovrolestat/examples/report.conf /usr/share/doc/ovrolestat/copyright \
  /usr/share/doc/ovrolestat/changelog.gz
holds "$desktop" /usr/bin/ovhost /usr/lib/ovhost/plugins/libOVRoleStat.so /usr/share/man/man1/ovhost.1.gz \
  /usr/share/applications/ovhost.desktop /usr/share/icons/hicolor/scalable/apps/ovhost.svg \
  /usr/share/doc/ovhost/copyright /usr/share/doc/ovhost/changelog.gz
# No file is in both; nothing of the desktop's is in ovrolestat.
files() { dpkg-deb --contents "$1" | awk '$1 !~ /^d/ { print $6 }' | sort; }
both=$(comm -12 <(files "$cli") <(files "$desktop"))
[ -z "$both" ] || fail "both packages hold: $both"
! files "$cli" | grep -E 'ovhost|plugins|applications|icons' || fail "ovrolestat holds files of the desktop host"

field() { dpkg-deb --field "$1" "$2"; }
cli_depends=$(field "$cli" Depends)
for library in libicu libxml2 libxslt1.1; do
  grep -q "$library" <<<"$cli_depends" || fail "ovrolestat does not depend on $library: $cli_depends"
done
! grep -qi 'qt' <<<"$cli_depends $(field "$cli" Recommends 2>/dev/null || true)" ||
  fail "ovrolestat depends on Qt: $cli_depends"
mkdir "$work/cli"
dpkg-deb --extract "$cli" "$work/cli"
while IFS= read -r -d '' file; do
  if [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = 177ELF ]; then
    ! ldd "$file" | grep -i 'qt' || fail "$file of the package ovrolestat loads Qt"
  fi
done < <(find "$work/cli" -type f -print0)

# The service starts the runner where the package puts it, not where cpack staged it.
exec_start=$(sed -n 's/^ExecStart=//p' "$work/cli/usr/lib/systemd/system/ovrolestat-report@.service")
[ "$exec_start" = "/usr/libexec/ovrolestat/ovrolestat-report %i" ] || fail "the packaged service starts \"$exec_start\""

desktop_depends=$(field "$desktop" Depends)
version=$(field "$cli" Version)
grep -qF "ovrolestat (= $version)" <<<"$desktop_depends" ||
  fail "ovhost does not depend on ovrolestat (= $version): $desktop_depends"
for library in libqt6widgets6 libqt6webenginecore6-bin libicu; do
  grep -q "$library" <<<"$desktop_depends" || fail "ovhost does not depend on $library: $desktop_depends"
done

# lintian's errors fail the packages; its warnings are printed for the packager to read.
for package in "$cli" "$desktop"; do
  lintian --fail-on error --tag-display-limit 0 "$package" >"$work/lintian.log" 2>&1 ||
    fail "lintian finds errors in $(basename "$package"):
$(cat "$work/lintian.log")"
  cat "$work/lintian.log"
done

# Installed together into a scratch root, whose dpkg database knows none of the libraries:
# their dependencies are left to apt below, the dependency between the two is not.
new_root() {
  mkdir -p "$1/var/lib/dpkg/info" "$1/var/lib/dpkg/updates"
  touch "$1/var/lib/dpkg/status"
}
dpkg_in() {
  local root=$1
  shift
  dpkg --root="$root" --log=/dev/null --force-not-root --force-script-chrootless "$@"
}
installed="$work/installed"
new_root "$installed"
external=$(sed 's/, /\n/g' <<<"$cli_depends, $desktop_depends" | sed 's/ .*//' | grep -vx 'ovrolestat' |
           sort -u | paste -sd, -)
dpkg_in "$installed" --force-depends-version --ignore-depends="$external" --install "$cli" "$desktop" \
  >"$work/dpkg.log" 2>&1 || fail "dpkg cannot install both packages: $(cat "$work/dpkg.log")"
for file in usr/bin/ovrolestat usr/bin/ovhost usr/lib/ovhost/plugins/libOVRoleStat.so \
            usr/lib/systemd/system/ovrolestat-report@.timer; do
  [ -e "$installed/$file" ] || fail "after installing both, /$file is missing"
done
[ ! -e "$installed/etc/systemd" ] || fail "installing enabled a unit: $(find "$installed/etc/systemd")"
alone="$work/alone"
new_root "$alone"
if dpkg_in "$alone" --ignore-depends="$external" --install "$desktop" >"$work/alone.log" 2>&1; then
  fail "ovhost installs without ovrolestat"
fi
grep -q 'depends on ovrolestat' "$work/alone.log" || fail "dpkg refuses ovhost alone, but not for ovrolestat: $(cat "$work/alone.log")"

# apt resolves the two together on this machine, the libraries from what it knows.
if command -v apt-get >/dev/null 2>&1; then
  apt-get install --simulate --no-install-recommends "$cli" "$desktop" >"$work/apt.log" 2>&1 ||
    fail "apt-get cannot install both: $(cat "$work/apt.log")"
  for name in ovrolestat ovhost; do
    grep -q "^Inst $name " "$work/apt.log" || fail "apt-get would not install $name: $(cat "$work/apt.log")"
  done
fi
echo "$(basename "$cli"): $cli_depends"
echo "$(basename "$desktop"): $desktop_depends"
