#!/usr/bin/env bash
# The monthly report's systemd units, installed as a package installs them (DESTDIR, prefix
# /usr) into a staging root: systemd-analyze verifies an instance of the service and of the
# timer against that root (the runner they start is there, the man page they name too), the
# service starts the installed runner, and the timer is installed disabled (nothing enables it). Without
# systemd-analyze the test is skipped (exit 77) and says why.
# Usage: report_units_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

if ! command -v systemd-analyze >/dev/null 2>&1; then
  echo "skipped: systemd-analyze is missing (Debian package systemd; scripts/bootstrap installs it)"
  exit 77
fi
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr --component ovrolestat >/dev/null
units="$root/usr/lib/systemd/system"
for unit in ovrolestat-report@.service ovrolestat-report@.timer; do
  [ -f "$units/$unit" ] || fail "$unit is not installed in /usr/lib/systemd/system: $(ls -R "$root")"
done
exec_start=$(sed -n 's/^ExecStart=//p' "$units/ovrolestat-report@.service")
[ "$exec_start" = "/usr/libexec/ovrolestat/ovrolestat-report %i" ] || fail "the service starts \"$exec_start\""
[ -x "$root/usr/libexec/ovrolestat/ovrolestat-report" ] || fail "the runner the service starts is not installed"

# The root gets this machine's targets and slices, which the units are ordered against, as a
# system with systemd has them; the man page the units name is looked up in the root.
cp /usr/lib/systemd/system/*.target /usr/lib/systemd/system/*.slice "$units/"
# systemd-analyze names every fault it finds on stderr, with or without a failing status.
MANPATH="$root/usr/share/man" systemd-analyze verify --root="$root" ovrolestat-report@practice.service ovrolestat-report@practice.timer \
  >"$work/verify" 2>&1 || fail "systemd-analyze verify fails: $(cat "$work/verify")"
[ ! -s "$work/verify" ] || fail "systemd-analyze verify finds: $(cat "$work/verify")"

if command -v systemctl >/dev/null 2>&1; then
  state=$(systemctl --root="$root" is-enabled ovrolestat-report@practice.timer 2>&1 || true)
  [ "$state" = disabled ] || fail "the timer is installed \"$state\", not disabled"
fi
echo "the report's service and timer verify against the staged install and are installed disabled"
