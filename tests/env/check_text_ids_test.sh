#!/usr/bin/env bash
# The check of text ids: it finds every text named by a bare number in a sample, with file and
# line, leaves named texts alone, and fails; the sources it guards pass it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check-text-ids"
failures=0

output=$(cd "$here" && bash "$check" bare_text_ids 2>/dev/null)
status=$?
expected="bare_text_ids/calls.cpp:4: GetText takes the bare text id 19008; name it in src/env/text_ids.h
bare_text_ids/calls.cpp:5: GetText takes the bare text id 1000; name it in src/env/text_ids.h
bare_text_ids/calls.cpp:6: GetText takes the bare text id 19007; name it in src/env/text_ids.h
bare_text_ids/calls.cpp:8: GetResText takes the bare text id 22; name it in src/env/text_ids.h
bare_text_ids/calls.cpp:9: the caption \"#1001\" names a text by a bare id; build it from its name in src/env/text_ids.h"
if [ "$status" -ne 1 ]; then
  echo "the check ends with $status on bare text ids, not 1"
  failures=$((failures + 1))
fi
if [ "$output" != "$expected" ]; then
  printf 'the check reports\n%s\ninstead of\n%s\n' "$output" "$expected"
  failures=$((failures + 1))
fi

if ! bash "$check"; then
  echo "the sources name a text by a bare number"
  failures=$((failures + 1))
fi
exit "$failures"
