// Micro-benchmarks of the evaluation's steps after the log search: a record counted under
// its person, the persons sorted, the report's data rows built.
#include "evaluation/clsPersons.h"
#include "evaluation/xml_report.h"
#include "logs/clsLogFile.h"
#include "logs/dictation_enums.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using ovr::evaluation::clsPersons;
using ovr::logs::clsLogFile;

constexpr int kPersons = 10'000;
constexpr int kRecordsPerRun = 1'000;

// Records as a month of a small practice gives them: five authors, every priority.
std::vector<clsLogFile> TypicalRecords(int count) {
  // A practice's five authors, one of them spelled with non-ASCII bytes, so name handling meets
  // more than ASCII.
  const std::vector<std::string> authors = {"Meier", "Schulz", "M\xC3\xBCller", "Dr. Wagner", "Becker"};
  // Includes the empty priority as well as named and numeric ones.
  const std::vector<std::string> priorities = {"", "NORMAL", "1", "HOCH", "2", "FRIST", "MSG", "EDIT", "EILT"};
  // A fixed seed gives the same records on every run, so results compare between runs.
  std::mt19937 random(1);
  std::vector<clsLogFile> records(static_cast<std::size_t>(count));
  for (auto& record : records) {
    record.setDictationAuthor(authors[random() % authors.size()]);
    record.setDictationTypist("Anna");
    record.setDictationPriority(priorities[random() % priorities.size()]);
    // Lengths from 5 to 1804 seconds.
    record.setDictationSeconds(static_cast<std::int32_t>(random() % 1800) + 5);
    record.setDictationFileSizeBytes(static_cast<std::int32_t>(random() % 28'000'000));
    record.setDictationIsWritten(random() % 10 < 7);
    // Finished only if written: about 70 % written and 80 % of those finished, so about 56 %
    // finished.
    record.setDictationIsFinished(record.DictationIsWritten() && random() % 10 < 8);
  }
  return records;
}

// One record per person, the names in no order: "Müller 4711" and the like.
std::vector<clsLogFile> RecordsOfDistinctAuthors(int count) {
  const std::vector<std::string> surnames = {"Meier", "Schulz", "M\xC3\xBCller", "Dr. Wagner", "Becker",
                                             "\xC3\x96zdemir", "Hoffmann", "Schr\xC3\xB6" "der", "Klein", "Wolf"};
  std::vector<clsLogFile> records = TypicalRecords(count);
  // The number makes each name distinct: i = 12 gives surnames[2] followed by " 12", so count
  // records make count persons.
  for (int i = 0; i < count; ++i) {
    records[static_cast<std::size_t>(i)].setDictationAuthor(surnames[static_cast<std::size_t>(i) % surnames.size()] + " " +
                                                            std::to_string(i));
  }
  // The shuffle (seed 2) hands Sort persons in no order, not in surname rotation.
  std::shuffle(records.begin(), records.end(), std::mt19937(2));
  return records;
}

void AddRecords(clsPersons& persons, const std::vector<clsLogFile>& records) {
  for (const auto& record : records) benchmark::DoNotOptimize(persons.Add(ovr::logs::etByAuthor, record, false));
}

void PersonsAddOfARecord(benchmark::State& state) {
  const auto records = TypicalRecords(kRecordsPerRun);
  for (auto _ : state) {
    clsPersons persons;
    AddRecords(persons, records);
    // Every one of the kRecordsPerRun records must be counted; otherwise the run reports an error.
    if (persons.DictationsCountTotal() != kRecordsPerRun) state.SkipWithError("a record was not counted");
  }
  state.SetItemsProcessed(state.iterations() * kRecordsPerRun);  // records
}
BENCHMARK(PersonsAddOfARecord);

void PersonsSortOf10000(benchmark::State& state) {
  const auto records = RecordsOfDistinctAuthors(kPersons);
  for (auto _ : state) {
    // Only Sort is timed; building the persons is excluded from each iteration.
    state.PauseTiming();
    clsPersons persons;
    AddRecords(persons, records);
    state.ResumeTiming();
    persons.Sort();
    // Items are numbered from 1; reading one keeps the sort's result in use.
    benchmark::DoNotOptimize(persons.Item(1));
  }
  state.SetItemsProcessed(state.iterations() * kPersons);  // persons
}
BENCHMARK(PersonsSortOf10000)->Unit(benchmark::kMillisecond);

void GetDataRowOf10000(benchmark::State& state) {
  // Built and sorted once, outside the timing loop, since building rows leaves the persons
  // unchanged.
  clsPersons persons;
  AddRecords(persons, RecordsOfDistinctAuthors(kPersons));
  persons.Sort();
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (std::int32_t i = 1; i <= persons.Count(); ++i) {
      const std::string row = ovr::evaluation::GetDataRow(*persons.Item(i), i);
      bytes += row.size();
      benchmark::DoNotOptimize(row.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kPersons);  // rows
  // Bytes summed over all iterations give the rows' throughput in bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(GetDataRowOf10000)->Unit(benchmark::kMillisecond);

}  // namespace
