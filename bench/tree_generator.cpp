// Generates dictation trees in the host's layout.
#include "tree_generator.h"

#include "platform/code_page.h"
#include "platform/ole_date.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace ovr::bench {
namespace {

namespace fs = std::filesystem;

// The priorities the workflow writes, with a few it does not know.
const std::vector<std::string> kPriorities = {"", "NORMAL", "1", "HOCH", "2", "hoch", "FRIST", "3",
                                              "MSG", "4", "EDIT", "5", "EILT"};

// Pads to at least two digits, so 7 becomes "07"; the file and log times and dates all rely on
// this fixed width.
std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// A name value with the substitutes a file name needs ("." is written "!!", "/" as "_").
std::string EncodeNameText(const std::string& text) {
  // For example, "Dr. Wagner" becomes "Dr!! Wagner".
  std::string encoded;
  for (const char c : text) {
    if (c == '.') encoded += "!!";
    else if (c == '/') encoded += "_";
    else encoded.push_back(c);
  }
  return encoded;
}

// Joins the fields with the byte 0x01 and ends the line with CR LF; {"a", "b"} gives "a\x01b\r\n".
std::string Field(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line.push_back('\x01');
    line += fields[i];
  }
  return line + "\r\n";
}

void WriteFile(const fs::path& path, const std::string& utf8) {
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  // The text is built as UTF-8 and converted to windows-1252 only here, so every file in the tree
  // is in that code page.
  const std::string bytes = platform::CodePage::Named("windows-1252").Encode(utf8);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream state is checked only after the write, so a failure to open or to write both throw.
  if (!stream) throw std::runtime_error("cannot write " + path.string());
}

void WriteList(const fs::path& path, const std::vector<std::string>& names) {
  std::string text;
  // CR LF goes between names only, with none after the last one.
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? "\r\n" : "") + names[i];
  WriteFile(path, text);
}

}  // namespace

TreeSummary GenerateTree(const TreeSpec& spec) {
  // Every random choice draws from this one generator in a fixed order, so the same seed gives the
  // same tree. Reordering or adding draws changes the trees for existing seeds.
  std::mt19937 random(spec.seed);
  auto pick = [&](const auto& list) { return list[random() % list.size()]; };
  auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };

  TreeSummary summary;
  const fs::path root(spec.root);
  fs::create_directories(root / "_OVData");
  if (!spec.typistList.empty()) WriteList(root / "_OVData" / "ovTypistList.ov", spec.typistList);
  if (!spec.authorList.empty()) WriteList(root / "_OVData" / "ovAuthorList.ov", spec.authorList);
  const bool ownSounds = spec.soundDirectory.empty();
  const fs::path sounds = root / "_Sound";
  if (ownSounds) fs::create_directories(sounds);
  const std::string soundDirectory = ownSounds ? sounds.string() : spec.soundDirectory;
  int finishedCount = 0;

  const auto first = platform::OleDate::FromParts(spec.year, spec.month, spec.day);
  if (!first.HasValue()) throw std::runtime_error("invalid first day");
  int sequence = 0;
  for (int d = 0; d < spec.days; ++d) {
    const auto parts = first.AddDays(d).Parts();
    const fs::path dayDirectory = root / "_Log" / std::to_string(parts.year) / TwoDigits(parts.month) / TwoDigits(parts.day);
    fs::create_directories(dayDirectory);
    const std::string date = TwoDigits(parts.day) + "-" + TwoDigits(parts.month) + "-" + std::to_string(parts.year);
    for (int i = 0; i < spec.dictationsPerDay; ++i) {
      // The sequence runs across all days, so names stay distinct: the first dictation is D100001,
      // the second D100002.
      ++sequence;
      const std::string author = pick(spec.authors);
      const std::string typist = pick(spec.typists);
      // Gives a length from 5 to 1804 seconds.
      const int seconds = static_cast<int>(random() % 1800) + 5;
      const bool written = chance(70);
      // A finished dictation is always also written, so the state segment is 9 for finished, 5 for
      // written only and 2 for neither.
      const bool finished = written && chance(80);
      // With sequence 1, author "Dr. Wagner", typist "Anna" and 125 seconds, this gives
      // "D100001@@3$Dr!! Wagner@@16$Anna@@6$02$05@@5$…@@17$…".
      const std::string name = "D" + std::to_string(100000 + sequence) + "@@3$" + EncodeNameText(author) +
                               "@@16$" + EncodeNameText(typist) + "@@6$" + TwoDigits(seconds / 60) + "$" +
                               TwoDigits(seconds % 60) + "@@5$" + pick(kPriorities) + "@@17$" +
                               std::to_string(finished ? 9 : written ? 5 : 2);
      // Hours run from 7 to 16, so the later events at hour+2 stay within 18.
      const int hour = 7 + i % 10;
      const std::string start = TwoDigits(hour) + "$" + TwoDigits(static_cast<int>(random() % 60)) + "$00";
      std::string log = Field({date, start, "0", "NEW", author, "0"});
      log += Field({date, start, "102", "REC", author, "0", "", soundDirectory});
      // For example, 125 seconds gives 2,000,000 bytes.
      const int bytes = seconds * 16000;
      log += Field({date, start, "401", "SIZE", author, "0", std::to_string(bytes)});
      if (written) {
        log += Field({date, TwoDigits(hour + 1) + "$15$00", "501", "TYPE", typist, "0"});
        // This chance is drawn only for written dictations, so later random values depend on
        // earlier outcomes.
        if (chance(30)) log += Field({date, TwoDigits(hour + 1) + "$40$00", "122", "CORR", typist, "0", std::to_string(random() % 20)});
      }
      if (finished) log += Field({date, TwoDigits(hour + 2) + "$00$00", "999", "DONE", typist, "0"});
      // Only indexes 0 and 7 of each day get a sound file, and its content is just "RIFF".
      if (ownSounds && i % 7 == 0) WriteFile(sounds / (name + ".wav"), "RIFF");
      WriteFile(dayDirectory / (name + ".log"), log);
      ++summary.logFiles;
      if (finished) {
        WriteFile(dayDirectory / (name + ".erl"), log);
        ++summary.erlFiles;
        // The counter advances only when workFileEvery is positive. It counts across all days, so
        // a value of 3 marks the 3rd, 6th and later finished dictations of the tree.
        if (spec.workFileEvery > 0 && ++finishedCount % spec.workFileEvery == 0) {
          WriteFile(dayDirectory / (name + ".wrk"), log);
          ++summary.wrkFiles;
        }
      }
    }
  }
  return summary;
}

}  // namespace ovr::bench
