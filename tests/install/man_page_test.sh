#!/usr/bin/env bash
# Reads a program's built man page as a user and a packager would: it renders without a
# warning, has the sections a man page has in their order, names the program's version, and
# describes exactly the options that the program's help lists. The programs run without a
# display, as a man page reader's terminal may have none.
# Usage: man_page_test.sh BUILD_DIR PROGRAM HELP_OPTION "SECTION SECTION ..."
set -euo pipefail
build=$1
name=$2
help_option=$3
expected=$4
page="$build/packaging/$name.1.gz"
program="$build/bin/$name"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

[ -f "$page" ] || fail "no man page at $page"
gzip -dc "$page" >"$work/$name.1"

# Rendered with every warning on: a stray escape or an unknown request shows here.
groff -man -Tutf8 -ww -z "$work/$name.1" 2>"$work/warnings" || fail "groff failed on the man page"
[ ! -s "$work/warnings" ] || fail "the man page renders with warnings: $(cat "$work/warnings")"

sections=$(sed -n 's/^\.SH "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$work/$name.1" | tr '\n' ' ' | sed 's/ $//')
[ "$sections" = "$expected" ] || fail "the man page's sections are \"$sections\", not \"$expected\""

version=$(run --version | awk '{print $2}')
title=$(tr '[:lower:]' '[:upper:]' <<<"$name")
grep -q "^\.TH $title 1 \"[0-9-]*\" \"$name $version\"" "$work/$name.1" ||
  fail "the man page does not name version $version: $(grep '^\.TH' "$work/$name.1")"

# The long options of the help, against those the OPTIONS section describes (its tagged
# paragraphs, with troff's "\-" read as "-").
run "$help_option" | grep -oE '(^|[ ,])--[a-z][a-z-]*' | sed 's/^[ ,]//' | sort -u >"$work/help"
sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$work/$name.1" | sed 's/\\-/-/g' |
  awk '/^\.TP/ { tag = 1; next } tag { print; tag = 0 }' |
  grep -oE -- '--[a-z][a-z-]*' | sort -u >"$work/man"
[ -s "$work/help" ] || fail "$name $help_option lists no option"
if ! diff -u "$work/help" "$work/man" >"$work/difference"; then
  fail "the man page's OPTIONS and $help_option differ (- only in $help_option, + only in the man page):
$(cat "$work/difference")"
fi
echo "the man page of $name renders cleanly and describes the $(wc -l <"$work/help") options of $help_option"
