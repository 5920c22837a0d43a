// Micro-benchmarks of the steps the log search repeats for every file: the directory entry
// matched against the pattern, the metadata decoded from the file name, and the event
// lookups in one log file.
#include "logs/dictation_name.h"
#include "logs/log_entry.h"
#include "platform/wildcard.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A finished dictation's name as the workflow writes it: author, typist, length, priority, state.
constexpr const char* kTypicalName = "D100042@@3$Dr!! Wagner@@16$Bianca@@6$12$37@@5$HOCH@@17$9";

// The six lines of a dictation that was recorded, written, corrected and finished (fields
// separated by SOH, CR LF line ends, as the workflow writes them).
constexpr const char* kTypicalLog =
    "03-11-2026\x01" "09$12$00\x01" "0\x01" "NEW\x01" "Dr. Wagner\x01" "0\r\n"
    "03-11-2026\x01" "09$12$00\x01" "102\x01" "REC\x01" "Dr. Wagner\x01" "0\x01\x01" "/srv/dictation/_Sound\r\n"
    "03-11-2026\x01" "09$12$00\x01" "401\x01" "SIZE\x01" "Dr. Wagner\x01" "0\x01" "12112000\r\n"
    "03-11-2026\x01" "10$15$00\x01" "501\x01" "TYPE\x01" "Bianca\x01" "0\r\n"
    "03-11-2026\x01" "10$40$00\x01" "122\x01" "CORR\x01" "Bianca\x01" "0\x01" "7\r\n"
    "03-11-2026\x01" "11$00$00\x01" "999\x01" "DONE\x01" "Bianca\x01" "0\r\n";

// The events a dictation record is filled from: begin, sound directory, size, written,
// corrections, finished.
constexpr std::array<std::int32_t, 6> kRecordEvents = {102, 999, 501, 0, 401, 122};

// The typical log in a directory of its own, removed at the end of the program.
class TypicalLogFile {
 public:
  TypicalLogFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovrolestat-micro-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    directory_ = pattern;
    path_ = directory_ + "/" + kTypicalName + ".log";
    std::ofstream(path_, std::ios::binary) << kTypicalLog;
  }
  ~TypicalLogFile() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string directory_;
  std::string path_;
};

void GetLogEntriesOfOneFile(benchmark::State& state) {
  static const TypicalLogFile file;
  for (auto _ : state) {
    auto entries = ovr::logs::GetLogEntries(file.path(), kRecordEvents);
    if (entries[1].fields[0].empty()) state.SkipWithError("the finished event was not found");
    benchmark::DoNotOptimize(entries);
  }
  state.SetItemsProcessed(state.iterations());  // log files
}
BENCHMARK(GetLogEntriesOfOneFile);

// The four fields every record takes from its name; an item is one name.
void GetDictationInfoOfOneName(benchmark::State& state) {
  const std::string name = std::string(kTypicalName) + ".wav";
  constexpr std::array<int, 4> kFields = {ovr::logs::kFieldAuthor, ovr::logs::kFieldTypist,
                                          ovr::logs::kFieldPriority, ovr::logs::kFieldLength};
  std::string value;
  for (auto _ : state) {
    for (const int field : kFields) {
      if (!ovr::logs::GetDictationInfo(field, name, value)) state.SkipWithError("a field was not found");
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations());  // names
}
BENCHMARK(GetDictationInfoOfOneName);

// A day directory holds ".log" and ".erl" files side by side; both are matched.
void MatchesWildcardOfOneEntry(benchmark::State& state) {
  const std::array<std::string, 2> entries = {std::string(kTypicalName) + ".log", std::string(kTypicalName) + ".erl"};
  std::int64_t matched = 0;
  for (auto _ : state) {
    for (const auto& entry : entries) matched += ovr::platform::MatchesWildcard(entry, "*.log") ? 1 : 0;
  }
  if (matched != state.iterations()) state.SkipWithError("the match is wrong");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries.size()));  // directory entries
}
BENCHMARK(MatchesWildcardOfOneEntry);

}  // namespace
