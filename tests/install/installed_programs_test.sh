#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere, and runs the
# installed ovrolestat on the example tree: the programs, the plug-in, the language files and
# the man pages, ovhost's desktop entry and icon, the monthly report's runner, units and example
# are where they belong, and the program finds its texts relative to itself.
# Usage: installed_programs_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/ovrolestat bin/ovhost lib/ovhost/plugins/libOVRoleStat.so share/ovrolestat/OVRoleStat.orl \
            share/ovrolestat/OVStd.orl share/man/man1/ovrolestat.1.gz share/man/man1/ovhost.1.gz \
            share/applications/ovhost.desktop share/icons/hicolor/scalable/apps/ovhost.svg \
            share/doc/ovrolestat/copyright share/doc/ovrolestat/examples/report.conf \
            libexec/ovrolestat/ovrolestat-report lib/systemd/system/ovrolestat-report@.service \
            lib/systemd/system/ovrolestat-report@.timer; do
  [ -f "$work/prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done

# Any prefix works: the language files are found from the program's own place.
mv "$work/prefix" "$work/moved"
mkdir "$work/out"
env -u OVROLESTAT_LANG_DIR "$work/moved/bin/ovrolestat" evaluate --tree "$source/examples/dictations" --by author \
  --months 2026-11 --out "$work/out" --lang de --quiet >"$work/stdout" 2>"$work/stderr" || {
  cat "$work/stderr" >&2
  exit 1
}
report="$work/out/EvalSB_20261101_20261130.xml"
[ -f "$report" ] || { echo "no report at $report" >&2; cat "$work/stdout" "$work/stderr" >&2; exit 1; }
grep -q "Diktatauswertung" "$report" || { echo "the report's title is not the German text" >&2; exit 1; }
zgrep -q "EXAMPLES" "$work/moved/share/man/man1/ovrolestat.1.gz" || { echo "the man page has no examples" >&2; exit 1; }
echo "installed and run from a moved prefix"
