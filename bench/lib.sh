# bench/lib.sh: what the benchmark scripts share, sourced by bench/run and bench/share from the
# repository's root: the build in build-bench/, the generated trees, the settings kept apart
# from the user's, the timing of a run and the median of several, the figures' format and the
# head of a section of bench/RESULTS.md. Each script defines its own `usage` before it parses.
# The functions set globals the scripts read (runs, wall_us, cpu_us, rss_kib ...).
# shellcheck shell=bash disable=SC2034

readonly bench_script=bench/${0##*/}
build="build-bench"
bin=$build/bin
scratch=$PWD/$build/bench-trees
# The programs measured; the tools around them always come from the working tree.
ovrolestat_program=$bin/ovrolestat
commit=""
ovrolestat_args=()  # more arguments for every measured ovrolestat run

refuse() {
  echo "$bench_script: $1" >&2
  usage >&2
  exit 2
}

# Progress on stderr, so that stdout holds the table alone.
say() { echo "$bench_script: $*" >&2; }

# The values of the options both scripts take: `--runs N` sets runs, `--commit REV` commit.
take_runs() {
  [[ "$1" =~ ^[1-9][0-9]{0,2}$ ]] || refuse "--runs wants a number from 1 to 999, not '$1'"
  runs=$1
}
take_commit() {
  commit=$(git rev-parse --verify --quiet --short "$1^{commit}") || refuse "--commit: no commit '$1' in this repository"
}

# The trees span 250 days from the first day of 2025, so that every size has the same days
# and more log files make fuller day directories, as a busier workflow does.
readonly tree_days=250 tree_from=2025-01-01
tree_to=$(date -u -d "$tree_from + $((tree_days - 1)) days" +%F)
readonly tree_to

# A tree size is a number of log files that fills every day directory alike.
valid_size() { [[ "$1" =~ ^[1-9][0-9]*$ ]] && [ $(($1 % tree_days)) -eq 0 ]; }

configure_build() { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVR_CORE_ONLY=ON >/dev/null; }

# Whether the configured build has the target: some are made only where their library is found.
has_target() { cmake --build "$build" --target help | grep "^$1:" >/dev/null; }

build_programs() {  # targets...
  say "building $* in $build"
  configure_build
  cmake --build "$build" -j 2 --target "$@" >/dev/null
}

# ovrolestat as committed in $commit, from a source tree of its own: the working tree and the
# index stay untouched. The further targets named, benchmarks that call only public functions,
# are built there too, from the working tree's bench/. Sets commit_bin to where they are.
build_at_commit() {  # [bench targets...]
  local at=$build/at-$commit targets=(ovrolestat "$@") tests=OFF
  if [ ! -f "$at/source/CMakeLists.txt" ]; then
    say "exporting $commit into $at/source"
    rm -rf "$at/source"
    mkdir -p "$at/source"
    git archive "$commit" | tar -x -C "$at/source"
  fi
  if [ $# -gt 0 ]; then
    cp -r bench/. "$at/source/bench/"
    tests=ON
  fi
  say "building ${targets[*]} of $commit in $at/build"
  cmake -S "$at/source" -B "$at/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVR_CORE_ONLY=ON -DOVR_BUILD_TESTS=$tests >/dev/null
  cmake --build "$at/build" -j 2 --target "${targets[@]}" >/dev/null
  commit_bin=$at/build/bin
  ovrolestat_program=$commit_bin/ovrolestat
}

# The user's settings never reach the measured runs, and the runs never write into them.
isolate_settings() {
  local home=$scratch/home
  mkdir -p "$home"
  export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
  export OVROLESTAT_WINDOWS_DIR=$home/windows OVROLESTAT_REGISTRY=$home/registry.reg
  export OVROLESTAT_CODEPAGE=windows-1252 OVROLESTAT_REGIONAL=en-US
  unset OVROLESTAT_LANG_DIR
}

count_files() { find "$1/_Log" -type f -name "$2" | wc -l; }

# The tree of `size` log files, generated unless one of that very size is there already.
ensure_tree() {
  local size=$1 tree=$scratch/tree-$1
  local marker="generate_tree --from $tree_from --days $tree_days --per-day $((size / tree_days))"
  if [ -f "$tree/.generated" ] && [ "$(cat "$tree/.generated")" = "$marker" ] &&
    [ "$(count_files "$tree" '*.log')" -eq "$size" ]; then
    say "reusing $tree"
    return
  fi
  say "generating $tree ($size log files)"
  rm -rf "$tree"
  "$bin/generate_tree" "$tree" --from "$tree_from" --days "$tree_days" --per-day "$((size / tree_days))" >/dev/null
  echo "$marker" >"$tree/.generated"
}

warm() {
  say "warming the page cache with $1"
  find "$1" -type f -print0 | xargs -0 cat >/dev/null
}

now_us() {
  if [ -n "${EPOCHREALTIME:-}" ]; then
    now=${EPOCHREALTIME/[.,]/}
  else
    now=$(($(date +%s%N) / 1000))
  fi
}

# How a measured command runs; a script that must stop it on a signal defines its own.
run_measured() { "$bin/peak_rss" "$@"; }

# One command under peak_rss: sets wall_us, cpu_us and rss_kib; its stdout goes to `stdout_file`.
measure() {
  local stdout_file=$1 errors=$scratch/stderr
  shift
  local start
  now_us; start=$now
  if ! run_measured "$@" >"$stdout_file" 2>"$errors"; then
    say "failed: $*"
    cat "$errors" >&2
    exit 1
  fi
  now_us; wall_us=$((now - start))
  rss_kib=$(sed -n 's/^peak_rss_kib //p' "$errors")
  cpu_us=$(sed -n 's/^cpu_us //p' "$errors")
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

evaluate() {  # report-name tree by from to
  measure /dev/null "$ovrolestat_program" evaluate --tree "$2" --by "$3" --from "$4" --to "$5" \
    --out "$scratch/out" --name "$1" --without-circulate --quiet --yes --lang en --regional en-US "${ovrolestat_args[@]}"
}

insights() {  # tree by from to [more options]
  measure /dev/null "$ovrolestat_program" insights --tree "$1" --by "$2" --from "$3" --to "$4" \
    --without-circulate --quiet --lang en --regional en-US "${ovrolestat_args[@]}" "${@:5}"
}

# An ovrolestat of a commit from before the insights cannot be asked for them.
has_insights() { "$ovrolestat_program" insights --help >/dev/null 2>&1; }
# Nor one from before the comparison with the period before for `--compare`.
has_comparison() { "$ovrolestat_program" insights --help 2>/dev/null | grep -q -- --compare; }

# The dictations a report counts: the sum row's total (by author) or finished (by typist).
reported_count() {
  sed -n '/<row typ="sum">/,/<\/row>/s/^<\(total\|finished\)>\([0-9]*\)<.*/\2/p' "$scratch/out/$1.xml"
}

with_commas() { echo "$1" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f×", a / b; else print "–" }'; }

# The section's title, date, machine and commit. `measured` says where the figures' programs
# come from: a commit alone, or the working tree; `note` adds to a commit's line.
section_head() {  # title [note]
  local head cpu measured
  head=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
  if [ -n "$commit" ]; then
    measured="$commit, built from the commit alone${2:-}"
  elif [ -n "$(git --no-optional-locks status --porcelain -- src apps 2>/dev/null)" ]; then
    measured="$head with uncommitted changes in src/ or apps/"
  else
    measured="$head"
  fi
  cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
  echo "## $1, $(date '+%Y-%m-%d %H:%M %Z')"
  echo
  echo "- machine: $(nproc) cores, ${cpu:-$(uname -m)}, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "- commit: $measured"
}

append_to_results() {  # report
  local results=bench/RESULTS.md
  if [ ! -f "$results" ]; then
    printf '# Benchmark results\n\nEach section is one run of `bench/run` or `bench/share`, newest last; older sections stay, so\nthat the figures before and after a change stand side by side.\n' >"$results"
  fi
  printf '\n%s\n' "$1" >>"$results"
  say "appended to $results"
}
