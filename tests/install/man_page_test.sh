#!/usr/bin/env bash
# Reads the built man page of ovrolestat as a user and a packager would: it renders without a
# warning, has the sections a man page has in their order, names the program's version, and
# describes exactly the options that "ovrolestat --help-all" lists.
# Usage: man_page_test.sh BUILD_DIR
set -euo pipefail
build=$1
page="$build/packaging/ovrolestat.1.gz"
program="$build/bin/ovrolestat"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

[ -f "$page" ] || fail "no man page at $page"
gzip -dc "$page" >"$work/ovrolestat.1"

# Rendered with every warning on: a stray escape or an unknown request shows here.
groff -man -Tutf8 -ww -z "$work/ovrolestat.1" 2>"$work/warnings" || fail "groff failed on the man page"
[ ! -s "$work/warnings" ] || fail "the man page renders with warnings: $(cat "$work/warnings")"

expected="NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS ENVIRONMENT FILES EXIT STATUS EXAMPLES"
sections=$(sed -n 's/^\.SH "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$work/ovrolestat.1" | tr '\n' ' ' | sed 's/ $//')
[ "$sections" = "$expected" ] || fail "the man page's sections are \"$sections\", not \"$expected\""

version=$("$program" --version | awk '{print $2}')
grep -q "^\.TH OVROLESTAT 1 \"[0-9-]*\" \"ovrolestat $version\"" "$work/ovrolestat.1" ||
  fail "the man page does not name version $version: $(grep '^\.TH' "$work/ovrolestat.1")"

# The long options of every command's help, against those the OPTIONS section describes
# (its tagged paragraphs, with troff's "\-" read as "-").
"$program" --help-all | grep -oE '(^|[ ,])--[a-z][a-z-]*' | sed 's/^[ ,]//' | sort -u >"$work/help"
sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$work/ovrolestat.1" | sed 's/\\-/-/g' |
  awk '/^\.TP/ { tag = 1; next } tag { print; tag = 0 }' |
  grep -oE -- '--[a-z][a-z-]*' | sort -u >"$work/man"
[ -s "$work/help" ] || fail "ovrolestat --help-all lists no option"
if ! diff -u "$work/help" "$work/man" >"$work/difference"; then
  fail "the man page's OPTIONS and --help-all differ (- only in --help-all, + only in the man page):
$(cat "$work/difference")"
fi
echo "the man page renders cleanly and describes the $(wc -l <"$work/help") options of --help-all"
