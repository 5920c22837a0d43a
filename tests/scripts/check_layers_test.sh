#!/usr/bin/env bash
# scripts/check-layers on a small tree with one breach of each rule beside includes that every
# rule allows: it must name exactly the breaches, each with its file, line and include, and fail.
# Usage: check_layers_test.sh SOURCE_DIR
set -euo pipefail
check_layers="$1/scripts/check-layers"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# path | a line of the file | what check-layers says of that line (empty: nothing)
cases=(
  'src/plugin/control/CMakeLists.txt|add_library(SamplePlugIn MODULE plugin_library.cpp)|'
  'src/platform/files.h|#include "platform/text.h"|'
  'src/env/settings.cpp|#include "logs/record.h"|src/env/settings.cpp:2: env includes "logs/record.h", a layer above it'
  'src/env/texts.cpp|#include "ovpi/interfaces.h"|'
  'src/ovpi/interfaces.h|#include "ovpi/parameters.h"|'
  'src/ovpi/parameters.h|#include "env/settings.h"|src/ovpi/parameters.h:2: the host interface library includes "env/settings.h"'
  'src/ovpi/plugin_library.h|SamplePlugIn_Create(const char* id);|src/ovpi/plugin_library.h:2: the host interface library names the plug-in SamplePlugIn: SamplePlugIn_Create(const char* id);'
  'src/ovpi/CMakeLists.txt|# the interfaces SamplePlugIn implements|src/ovpi/CMakeLists.txt:2: the host interface library names the plug-in SamplePlugIn: # the interfaces SamplePlugIn implements'
  'src/plugin/run_command.cpp|#include "plugin/control/widget.h"|src/plugin/run_command.cpp:2: the plug-in'"'"'s Qt-free part includes "plugin/control/widget.h", the user control above it'
  'src/plugin/connector.cpp|#include "plugin/run_command.h"|'
  'src/plugin/control/widget.cpp|#include "plugin/control/widget.h"|'
  'src/plugin/control/plugin_library.cpp|#include "plugin/connector.h"|'
  'apps/ovrolestat/main.cpp|#include "plugin/connector.h"|'
  'apps/ovhost/main_window.cpp|#include "ovhost/loader.h"|'
  'apps/ovhost/loader.cpp|#include "ovpi/plugin_library.h"|'
  'apps/ovhost/settings.cpp|#include "platform/settings_target.h"|'
  'apps/ovhost/texts.cpp|#include "platform/text.h"|apps/ovhost/texts.cpp:2: ovhost includes "platform/text.h"; it knows plug-ins only through "ovpi/"'
  'apps/ovhost/control.cpp|#include "plugin/control/widget.h"|apps/ovhost/control.cpp:2: ovhost includes "plugin/control/widget.h"; it knows plug-ins only through "ovpi/"'
  'apps/ovhost/window.cpp|#include <QWidget>|'
  'src/plugin/control/pane.cpp|#include <QWebEngineView>|'
  'src/export/web_page.cpp|#include <QString>|src/export/web_page.cpp:2: Qt outside the user control: #include <QString>'
)

expected=()
for entry in "${cases[@]}"; do
  IFS='|' read -r path line message <<<"$entry"
  mkdir -p "$tree/$(dirname "$path")"
  printf '// %s\n%s\n' "$path" "$line" >"$tree/$path"
  [ -n "$message" ] && expected+=("$message")
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

status=0
said=$(bash "$check_layers" "$tree" 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "check-layers passed a tree that breaks its rules"
for message in "${expected[@]}"; do
  grep -qxF -- "$message" <<<"$said" || fail "check-layers did not say: $message"
done
breaches=$(grep -cv '^check-layers: ' <<<"$said" || true)
[ "$breaches" -eq "${#expected[@]}" ] || fail "check-layers named $breaches lines, not ${#expected[@]}"
grep -qxF "check-layers: ${#expected[@]} line(s) break the layers" <<<"$said" || fail "no summary of the breaches"

# Without a plug-in library to go by, the name rule could not hold anything: that is an error.
rm "$tree/src/plugin/control/CMakeLists.txt"
status=0
said_without=$(bash "$check_layers" "$tree" 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "check-layers passed a tree in which it found no plug-in library"
grep -qF "no plug-in library" <<<"$said_without" || fail "check-layers did not say it found no plug-in library"

if [ "$failures" -gt 0 ]; then
  echo "check-layers said:" >&2
  echo "$said" >&2
  exit 1
fi
echo "check-layers names each of the ${#expected[@]} breaches and passes the rest"
