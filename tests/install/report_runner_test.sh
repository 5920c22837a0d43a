#!/usr/bin/env bash
# The monthly report's runner, installed into a temporary prefix and run on the example tree
# with the clock fixed at 2026-12-01 06:00, so that the month before is November 2026: the
# files it writes and their names; the retention of its own files in its own folder (a decoy
# of another name, a link and a folder of its pattern, another instance's files and the months
# at the boundary survive); bad configuration files, each refused with a clear message before
# anything is written; values that a shell would interpret, passed as they stand; as root, the
# run as the user the file names.
# Usage: report_runner_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" --component ovrolestat >/dev/null
runner="$work/prefix/libexec/ovrolestat/ovrolestat-report"
[ -x "$runner" ] || fail "the runner is not installed at $runner"
export OVROLESTAT_REPORT_CONF_DIR="$work/etc" OVROLESTAT_NOW=2026-12-01T06:00:00
mkdir "$work/etc"
me=$(id -un)

# write_conf INSTANCE LINE...: the instance's configuration file.
write_conf() {
  local instance=$1
  shift
  printf '%s\n' "$@" >"$work/etc/$instance.conf"
}
# run_runner INSTANCE: runs it in the scratch folder, keeping its status, stdout and stderr.
run_runner() {
  status=0
  (cd "$work" && exec "$runner" "$1") >"$work/stdout" 2>"$work/stderr" || status=$?
}
listing() { (cd "$1" && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' '); }

# A month's report with every format, by author, in German.
mkdir "$work/out"
write_conf practice "# the practice's monthly report" "" "tree=$source/examples/dictations" "out=$work/out" \
  "by=author" "lang=de" "regional = de-DE" "formats=xml, html,csv ,insights" "user=$me"
run_runner practice
[ "$status" -eq 0 ] || fail "the runner failed ($status): $(cat "$work/stderr")"
[ ! -s "$work/stdout" ] || fail "the runner printed on stdout: $(cat "$work/stdout")"
[ ! -s "$work/stderr" ] || fail "the runner printed on stderr without a warning to give: $(cat "$work/stderr")"
expected=".practice-2026-11-insights.lock .practice-2026-11.lock practice-2026-11-insights.html practice-2026-11.csv \
practice-2026-11.html practice-2026-11.xml practice-2026-11.xsl "
[ "$(listing "$work/out")" = "$expected" ] || fail "the runner wrote: $(listing "$work/out"), not: $expected"
grep -q 'Diktatauswertung' "$work/out/practice-2026-11.xml" || fail "the report is not in German"
grep -q 'Zeitraum: November 2026' "$work/out/practice-2026-11.xml" || fail "the report is not of November 2026"
grep -q 'erstellt am 01.12.2026 06:00' "$work/out/practice-2026-11.xml" || fail "the report does not keep the runner's moment"

# Retention: the last 3 months of this instance's own files stay (November back to September,
# and a month ahead); August and before go, whatever their extension, insights and lock files
# too. Everything else in the folder stays.
mkdir "$work/kept" "$work/kept/practice-2020-03.xml"
touch "$work/kept/practice-2020-03.xml/inside" "$work/outside.xml"
ln -s "$work/outside.xml" "$work/kept/practice-2020-02.xml"
for name in practice-2026-09.xml practice-2026-10-insights.html practice-2027-01.xml practice-notes-2020-01.txt \
            practice-2020-01.xml.bak Practice-2020-01.xml practice-2020-1.xml practice2-2020-01.xml \
            other-2020-01.xml practice-2020-2020-01.xml practice-insights-2020-01.html practice-2020-13.xml \
            practice-2020-00.csv; do
  touch "$work/kept/$name"
done
mkdir "$work/retention"
cp -a "$work/kept/." "$work/retention/"
for name in practice-2026-08.xml practice-2026-08.xsl practice-2025-12-insights.html .practice-2026-01.lock \
            practice-1999-12.csv; do
  touch "$work/retention/$name"
done
write_conf practice "tree=$source/examples/dictations" "out=$work/retention" "by=typist" "keep-months=3" "user=$me"
run_runner practice
[ "$status" -eq 0 ] || fail "the run with retention failed ($status): $(cat "$work/stderr")"
expected="$(listing "$work/kept").practice-2026-11.lock practice-2026-11.xml practice-2026-11.xsl "
expected=$(tr ' ' '\n' <<<"$expected" | grep . | LC_ALL=C sort | tr '\n' ' ')
[ "$(listing "$work/retention")" = "$expected" ] ||
  fail "after the retention of 3 months the folder holds: $(listing "$work/retention"), not: $expected"
[ -f "$work/outside.xml" ] && [ -f "$work/retention/practice-2020-03.xml/inside" ] ||
  fail "the retention removed what a link or a folder of its pattern holds"

# Without keep-months, and after a failed run, nothing is deleted.
touch "$work/retention/practice-2020-01.xml"
write_conf practice "tree=$source/examples/dictations" "out=$work/retention" "by=author" "user=$me"
run_runner practice
[ "$status" -eq 0 ] && [ -f "$work/retention/practice-2020-01.xml" ] || fail "without keep-months a month was deleted"
# keep-months=none keeps every month, as 0 does.
write_conf practice "tree=$source/examples/dictations" "out=$work/retention" "by=author" "keep-months=none" "user=$me"
run_runner practice
[ "$status" -eq 0 ] || fail "keep-months=none was refused ($status): $(cat "$work/stderr")"
[ -f "$work/retention/practice-2020-01.xml" ] || fail "keep-months=none deleted an old month"
# A moment that is no date (a month 13, a 29 February of a common year) is refused before
# anything is written or deleted: ovrolestat would take the system's clock, the files' names and
# the retention another month.
write_conf practice "tree=$source/examples/dictations" "out=$work/retention" "by=author" "keep-months=1" "user=$me"
before=$(listing "$work/retention")
for bad_now in 2099-13-01T06:00:00 2027-02-29T06:00:00 2026-12-01T24:00:00; do
  OVROLESTAT_NOW=$bad_now run_runner practice
  [ "$status" -eq 2 ] || fail "OVROLESTAT_NOW=$bad_now ended with $status, not 2"
  grep -qF "OVROLESTAT_NOW=$bad_now is not" "$work/stderr" || fail "OVROLESTAT_NOW=$bad_now: $(cat "$work/stderr")"
  [ "$(listing "$work/retention")" = "$before" ] || fail "OVROLESTAT_NOW=$bad_now changed the folder: $(listing "$work/retention")"
done
write_conf practice "tree=$work/no-such-tree" "out=$work/retention" "by=author" "keep-months=1" "user=$me"
run_runner practice
[ "$status" -eq 1 ] || fail "a run on a missing tree ended with $status, not 1"
grep -q 'the report of 2026-11 failed' "$work/stderr" || fail "the failed run does not say so: $(cat "$work/stderr")"
[ -f "$work/retention/practice-2020-01.xml" ] || fail "a failed run deleted old months"

# Values are passed as they stand: a tree whose name a shell would run is read as a folder (a
# shell would touch the files "ran" in the scratch folder, where the runner runs).
strange="$work/tree \$(touch ran); touch ran2 \`touch ran3\`"
cp -r "$source/examples/dictations" "$strange"
# An instance with a dot in its name keeps it in the files' names, and its retention takes the
# dot as a dot.
mkdir "$work/strange-out"
touch "$work/strange-out/odd.name_1-2026-01.xml" "$work/strange-out/oddXname_1-2026-01.xml"
write_conf odd.name_1 "tree=$strange" "out=$work/strange-out" "by=author" "formats=xml" "keep-months=1" "user=$me"
run_runner odd.name_1
[ "$status" -eq 0 ] || fail "the tree \"$strange\" was not read as it stands ($status): $(cat "$work/stderr")"
[ ! -e "$work/ran" ] && [ ! -e "$work/ran2" ] && [ ! -e "$work/ran3" ] || fail "a value of the file was run as a command"
expected=".odd.name_1-2026-11.lock odd.name_1-2026-11.xml odd.name_1-2026-11.xsl oddXname_1-2026-01.xml "
[ "$(listing "$work/strange-out")" = "$expected" ] ||
  fail "the instance odd.name_1 leaves: $(listing "$work/strange-out"), not: $expected"

# The arguments each command gets, recorded by a program in ovrolestat's place: every value one
# argument as the file has it, the options in the order of the file's keys, organisation only
# when the file sets it.
cp -a "$work/prefix" "$work/recording"
cat >"$work/recording/bin/ovrolestat" <<'RECORDER'
#!/bin/sh
printf '%s\n' "$@" "--" >>"$RECORD"
RECORDER
recorder_runner="$work/recording/libexec/ovrolestat/ovrolestat-report"
export RECORD="$work/record"
organisation='Praxis "Dr. Ötzi" $(touch ran); echo & Co `id`'
write_conf practice "tree=/srv/dictation tree" "out=/srv/-out" "by=typist" "regional=en-US" "formats=insights,csv" \
  "organisation = $organisation" "user='$me'"
(cd "$work" && "$recorder_runner" practice) || fail "the runner failed with the recorder"
expected=$(printf '%s\n' evaluate "--tree=/srv/dictation tree" --out=/srv/-out --by=typist --last-month --quiet --yes \
  --regional=en-US "--organisation=$organisation" --name=practice-2026-11.xml --csv -- \
  insights "--tree=/srv/dictation tree" --out=/srv/-out --by=typist --last-month --quiet --yes \
  --regional=en-US "--organisation=$organisation" --name=practice-2026-11-insights.html --html --)
[ "$(cat "$RECORD")" = "$expected" ] || fail "the commands got:
$(cat "$RECORD")
not:
$expected"
[ ! -e "$work/ran" ] || fail "the organisation's name was run as a command"
rm "$RECORD"
write_conf practice "tree=/srv/dictation" "out=/srv/out" "by=author" "user=$me"
(cd "$work" && "$recorder_runner" practice) || fail "the runner failed with the recorder"
expected=$(printf '%s\n' evaluate --tree=/srv/dictation --out=/srv/out --by=author --last-month --quiet --yes \
  --name=practice-2026-11.xml --)
[ "$(cat "$RECORD")" = "$expected" ] || fail "without lang, regional, organisation and formats the command got:
$(cat "$RECORD")"

# Bad configuration files and instance names: exit 2, a message that names the fault, nothing
# written. Fields: instance | configuration lines (separated by "|") | what the message says.
mkdir "$work/empty"
good="tree=$source/examples/dictations|out=$work/empty|by=author"
bad_cases=(
  "practice|$good|user=$me|colour=blue|line 5: unknown key \"colour\""
  "practice|$good|user=$me|tree|line 5: \"tree\" is no key=value line"
  "practice|$good|user=$me|by=author|line 5: \"by\" is given twice"
  "practice|tree=$source/examples/dictations|by=author|user=$me|\"out\" is missing"
  "practice|tree=$source/examples/dictations|out=$work/empty|by=everyone|user=$me|by=everyone is neither author nor typist"
  "practice|tree=$source/examples/dictations|out=empty|by=author|user=$me|out=empty is no absolute path"
  "practice|tree=examples/dictations|out=$work/empty|by=author|user=$me|tree=examples/dictations is no absolute path"
  "practice|$good|user=$me|formats=xml,pdf|formats: \"pdf\" is not one of"
  "practice|$good|user=$me|keep-months=-1|keep-months=-1 is no number of months"
  "practice|$good|user=no-such-user-of-ovrolestat|user=no-such-user-of-ovrolestat"
  "practice|$good|user=$me|lang=fr|lang=fr is not a language"
  "practice|$good|user=$me|regional=fr-FR|regional=fr-FR is not one of"
  "practice|$good|user=$me|organisation=Praxis$(printf '\t')Meier|organisation holds a control character"
  "../etc/practice|$good|user=$me|is no instance name"
  "-practice|$good|user=$me|is no instance name"
  ".practice|$good|user=$me|is no instance name"
  "prac tice|$good|user=$me|is no instance name"
  "missing|$good|user=$me|no readable configuration file"
)
if [ "$(id -u)" -eq 0 ]; then
  bad_cases+=("practice|$good|\"user\" is missing: name the user the report runs as")
fi
for case in "${bad_cases[@]}"; do
  instance=${case%%|*}
  rest=${case#*|}
  message=${rest##*|}
  IFS='|' read -r -a lines <<<"${rest%|*}"
  rm -f "$work/etc/"*.conf
  [[ $instance == */* || $instance == missing ]] || write_conf "$instance" "${lines[@]}"
  run_runner "$instance"
  expected_status=2
  [[ $message != *failed* ]] || expected_status=1
  [ "$status" -eq "$expected_status" ] || fail "instance \"$instance\" with ${lines[*]}: exit $status, not $expected_status"
  grep -qF -- "$message" "$work/stderr" || fail "instance \"$instance\" with ${lines[*]}: the message is \"$(cat "$work/stderr")\", not \"$message\""
  [ -z "$(listing "$work/empty")" ] || fail "instance \"$instance\" with ${lines[*]}: wrote $(listing "$work/empty")"
done

# As root, the report runs as the user the file names, and user=root is needed to run as root.
if [ "$(id -u)" -eq 0 ] && getent passwd nobody >/dev/null; then
  mkdir "$work/nobody-out"
  chown nobody "$work/nobody-out"
  write_conf practice "tree=$source/examples/dictations" "out=$work/nobody-out" "by=author" "user=nobody"
  run_runner practice
  [ "$status" -eq 0 ] || fail "the run as nobody failed ($status): $(cat "$work/stderr")"
  owner=$(stat -c %U "$work/nobody-out/practice-2026-11.xml")
  [ "$owner" = nobody ] || fail "the report run as nobody is owned by $owner"
fi
echo "the runner writes the month's files by its instance's name, keeps only its own old months, refuses bad files"
