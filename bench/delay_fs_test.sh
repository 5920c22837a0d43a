#!/usr/bin/env bash
# The simulated share serves a tree as it is: an evaluation over the mount writes the same
# report as over the tree itself, and the mount counts the requests it answered. Skipped (exit
# 77) with the reason where FUSE cannot mount here; unmounted on every way out.
# Usage: delay_fs_test.sh BIN_DIR
set -euo pipefail
bin=$1
work=$(mktemp -d)
mounted=""
daemon=""
cleanup() {
  if [ -n "$mounted" ]; then fusermount3 -u "$work/share" 2>/dev/null || umount -l "$work/share" 2>/dev/null || true; fi
  if [ -n "$daemon" ]; then kill "$daemon" 2>/dev/null || true; wait "$daemon" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
skip() { echo "skipped: $*"; exit 77; }

[ -c /dev/fuse ] || skip "/dev/fuse is missing"
command -v fusermount3 >/dev/null || skip "fusermount3 is missing (Debian package fuse3)"

"$bin/generate_tree" "$work/tree" --from 2025-03-01 --days 3 --per-day 20 >/dev/null
mkdir "$work/share" "$work/local" "$work/shared" "$work/shared-one"
# In the foreground, so that the test can wait for it to end: it writes its counts then.
"$bin/delay_fs" "$work/tree" "$work/share" --delay-us=200 --counts="$work/counts" -f 2>"$work/mount.log" &
daemon=$!
for _ in $(seq 200); do
  mountpoint -q "$work/share" && break
  kill -0 "$daemon" 2>/dev/null || { wait "$daemon" || true; daemon=""; skip "the mount is refused here: $(cat "$work/mount.log")"; }
  sleep 0.05
done
mountpoint -q "$work/share" || skip "the mount did not come up within 10 s: $(cat "$work/mount.log")"
mounted=yes

run() {  # tree output [option...]
  "$bin/ovrolestat" evaluate --tree "$1" --by author --from 2025-03-01 --to 2025-03-03 --out "$2" --lang en \
    --regional en-US --yes --quiet "${@:3}"
}
run "$work/tree" "$work/local"
run "$work/share" "$work/shared"
run "$work/share" "$work/shared-one" --requests 1
report=EvalSB_20250301_20250303.xml
# The title carries the moment of the run; everything after it must be the same.
for shared in shared shared-one; do
  diff <(grep -v '<title>' "$work/local/$report") <(grep -v '<title>' "$work/$shared/$report") ||
    { echo "the report over the share ($shared) differs from the local one" >&2; exit 1; }
done

fusermount3 -u "$work/share"
mounted=""
wait "$daemon"
daemon=""
opens=$(awk '$1 == "open" { print $2 }' "$work/counts")
[ "${opens:-0}" -ge 120 ] || { echo "the share counted ${opens:-no} opens of 60 logs read twice: $(cat "$work/counts")" >&2; exit 1; }
echo "the report over the share is the local one; the share answered: $(tr '\n' ' ' <"$work/counts")"
