#!/usr/bin/env bash
# Installs the build into a temporary prefix and reads ovhost's desktop entry as the desktop's
# menu would: desktop-file-validate finds nothing wrong, the program it starts and the icon it
# names are installed, and the icon is well-formed SVG. Without desktop-file-validate the test
# is skipped (exit 77) and says why.
# Usage: desktop_entry_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

if ! command -v desktop-file-validate >/dev/null 2>&1; then
  echo "skipped: desktop-file-validate is missing (Debian package desktop-file-utils; scripts/bootstrap installs it)"
  exit 77
fi
cmake --install "$build" --prefix "$work/prefix" >/dev/null
entry="$work/prefix/share/applications/ovhost.desktop"
[ -f "$entry" ] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" >"$work/validate" 2>&1 || fail "desktop-file-validate: $(cat "$work/validate")"
# Hints are advice; warnings and errors are faults.
[ ! -s "$work/validate" ] || ! grep -qvE ': hint: ' "$work/validate" || fail "desktop-file-validate: $(cat "$work/validate")"

key() { sed -n "s/^$1=//p" "$entry"; }
exec_line=$(key Exec)
[ -x "$work/prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
icon="$work/prefix/share/icons/hicolor/scalable/apps/$(key Icon).svg"
[ -f "$icon" ] || fail "Icon=$(key Icon) names no icon in the hicolor theme: $icon is missing"
python3 - "$icon" <<'PYTHON' || fail "the icon $icon is no well-formed SVG"
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
sys.exit(0 if root.tag == "{http://www.w3.org/2000/svg}svg" and root.get("viewBox") else 1)
PYTHON
echo "the desktop entry validates and names the installed ovhost and its icon"
