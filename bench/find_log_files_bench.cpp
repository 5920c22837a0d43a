// How many log files per second the log search reaches on a generated tree of 10,000 log
// files (warm cache: the tree is walked once before measuring).
#include "logs/clsLogFiles.h"
#include "support/test_host.h"
#include "tree_generator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Built in a fresh directory whose name mkdtemp makes unique by replacing the XXXXXX; without one
// the benchmark cannot run and aborts. The spec asks for 100 days of 100 dictations each, 10,000
// in all.
struct Tree {
  Tree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovrolestat-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    ovr::bench::TreeSpec spec;
    spec.root = root;
    spec.days = 100;
    spec.dictationsPerDay = 100;
    summary = ovr::bench::GenerateTree(spec);
  }
  // Being static, the tree is removed when the program exits.
  ~Tree() { std::filesystem::remove_all(root); }
  std::string root;
  ovr::bench::TreeSummary summary;
};

void FindLogFiles(benchmark::State& state, ovr::logs::enumEvaluationType type) {
  // Built on the first call and shared by both benchmarks; the generating is done before the timed
  // loop and is not measured.
  static Tree tree;
  ovr::testing::ScopedTestHost host;
  const auto from = ovr::platform::OleDate::FromParts(2026, 11, 1);
  // From and to span 100 days, counting both ends, as many days as the tree was generated with.
  const auto to = from.AddDays(99);
  std::int64_t files = 0;
  for (auto _ : state) {
    ovr::logs::clsLogFiles logFiles;
    const auto found = logFiles.FindLogFiles(type, from, to, tree.root + "/_Log");
    // A search that finds nothing marks the run as failed instead of reporting a meaningless rate.
    if (found <= 0) state.SkipWithError("no log files found");
    files += found;
    host->clear();
  }
  // `files` is the average per search; the kIsRate counter divides the total by the elapsed time,
  // giving files per second.
  state.counters["files"] = benchmark::Counter(static_cast<double>(files) / static_cast<double>(state.iterations()));
  state.counters["files_per_second"] = benchmark::Counter(static_cast<double>(files), benchmark::Counter::kIsRate);
}

// One run per evaluation type, each measured for at least 2 s and reported in milliseconds.
BENCHMARK_CAPTURE(FindLogFiles, by_author, ovr::logs::etByAuthor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(FindLogFiles, by_typist, ovr::logs::etByTypist)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Supplies main, which runs both registered benchmarks.
BENCHMARK_MAIN();
