#!/usr/bin/env bash
# ovhost --help and --version, run where no display is (no DISPLAY, no WAYLAND_DISPLAY, no
# QT_QPA_PLATFORM): they answer and exit 0 instead of aborting on Qt's platform; the help lists
# the scripted options with the names of the lists, buttons and menu actions they take. An
# unknown action is a usage error there too.
# Usage: help_without_display_test.sh OVHOST VERSION
set -euo pipefail
ovhost=$1
version=$2
fail() { echo "$*" >&2; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ovhost" "$@" 2>&1; }

help=$(run --help) || fail "ovhost --help failed without a display: $help"
for expected in --settings --select --click --action --screenshot cboEvalMonthStart cboEvalYearEnd optEval_1 \
                optEvalType_1 cmdEvaluationOptions_0 save-page save-pdf export-spreadsheet open-folder insights; do
  grep -qF -- "$expected" <<<"$help" || fail "ovhost --help does not name $expected: $help"
done
short_help=$(run -h) || fail "ovhost -h failed without a display: $short_help"
[ "$short_help" = "$help" ] || fail "ovhost -h differs from --help"
output=$(run --version) || fail "ovhost --version failed without a display: $output"
[ "$output" = "ovhost $version" ] || fail "ovhost --version says \"$output\", not \"ovhost $version\""
status=0
output=$(run --action print-everything) || status=$?
[ "$status" = 2 ] || fail "ovhost --action print-everything exited with $status without a display: $output"
grep -qF "unknown action print-everything; the actions are save-page," <<<"$output" ||
  fail "ovhost --action print-everything does not name the actions: $output"
echo "ovhost --help, --version and a usage error answer without a display"
