// Shared pieces of the evaluation tests.
#include "evaluation_test_support.h"

#include "support/temp_dir.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ovr::evaluation::testing {
namespace {

// Each piece keeps its own '\n', and a last piece without one is kept as it is. So "a\nb" gives
// "a\n" and "b", a line that differs only in its line end still compares unequal, and empty input
// gives no lines.
std::vector<std::string_view> SplitAfterLineFeeds(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    const auto length = end == std::string_view::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(0, length));
    bytes.remove_prefix(length);
  }
  return lines;
}

// CR, LF and every byte outside printable ASCII shown as an escape, so that line ends and
// code-page bytes are visible in the failure message.
std::string Visible(std::string_view line) {
  std::string shown;
  for (const char c : line) {
    // The cast makes bytes from 0x80 up compare as 128 to 255 instead of as negative chars.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (byte < 0x20 || byte >= 0x7F) {
      char escape[8];
      // The escape is four characters plus the terminator, well within the 8-byte buffer; 0x7F,
      // for example, shows as \x7F.
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      shown += escape;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

logs::clsLogFile MakeRecord(const Dictation& dictation) {
  logs::clsLogFile record;
  record.setDictationAuthor(dictation.author);
  record.setDictationTypist(dictation.typist);
  record.setDictationPriority(dictation.priority);
  record.setDictationIsWritten(dictation.written);
  record.setDictationIsFinished(dictation.finished);
  // The finished type is derived from the finished flag, so the two can never disagree in a record
  // built here.
  record.setDictationFinishedType(dictation.finished ? logs::dftFinished : logs::dftUnFinished);
  record.setDictationSeconds(dictation.seconds);
  record.setDictationFileSizeBytes(dictation.bytes);
  return record;
}

::testing::AssertionResult MatchesGolden(std::string_view goldenName, std::string_view actual) {
  const std::string path = std::string(OVR_GOLDEN_DIR) + "/" + std::string(goldenName);
  // A missing golden file fails with its path instead of comparing against empty text.
  if (!ovr::testing::PathExists(path)) return ::testing::AssertionFailure() << "no golden file " << path;
  const std::string expected = ovr::testing::ReadFile(path);
  if (expected == actual) return ::testing::AssertionSuccess();

  // Lines are split only after a mismatch, to locate it.
  const auto expectedLines = SplitAfterLineFeeds(expected);
  const auto actualLines = SplitAfterLineFeeds(actual);
  const std::size_t common = std::min(expectedLines.size(), actualLines.size());
  std::size_t line = 0;
  while (line < common && expectedLines[line] == actualLines[line]) ++line;
  auto failure = ::testing::AssertionFailure();
  // `line` counts from 0, so one is added for the message.
  failure << goldenName << " differs at line " << (line + 1) << " (" << expectedLines.size() << " lines expected, "
          << actualLines.size() << " written)\n";
  failure << "  expected: " << (line < expectedLines.size() ? Visible(expectedLines[line]) : "<end of file>") << "\n";
  failure << "  actual:   " << (line < actualLines.size() ? Visible(actualLines[line]) : "<end of file>");
  return failure;
}

}  // namespace ovr::evaluation::testing
