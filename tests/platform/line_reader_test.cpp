// Line-by-line reading through a fixed buffer: line ends, buffer boundaries, refused files.
#include "platform/line_reader.h"

#include "support/file_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ovr::platform {
namespace {

using namespace std::string_literals;
using ovr::testing::BlockingWatchdog;
using ovr::testing::MakeFifo;
using ovr::testing::TempDir;

// The boundary cases below are built around this size. A line of kBufferSize - 1 bytes puts the
// first byte of its line end in the last slot of the first buffer.
constexpr std::size_t kBufferSize = 65536;

// Reads until Next gives false, then calls Next once more to check that the end stays the end.
std::vector<std::string> ReadLines(const std::string& path) {
  LineReader reader;
  std::error_code error;
  EXPECT_TRUE(reader.Open(path, error)) << error.message();
  std::vector<std::string> lines;
  std::string line;
  while (reader.Next(line)) lines.push_back(line);
  EXPECT_FALSE(reader.Next(line)) << "the end stays the end";
  return lines;
}

using Lines = std::vector<std::string>;

// A CR LF pair ends one line, and a lone CR or a lone LF each end one. A last line without an
// ending is still returned, and the final ending does not add an empty line. NUL and control bytes
// stay in the line.
TEST(LineReader, EndsLinesAtCrLfLfAndALoneCr) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"x\ny\r\nz\rw", {"x", "y", "z", "w"}},
      {"last line without end", {"last line without end"}},
      {"a\r\nlast", {"a", "last"}},
      {"", {}},
      {"\r\n", {""}},
      {"\n", {""}},
      {"\r", {""}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"\n\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},  // CR, then CR LF
      {"a\n\rb", {"a", "", "b"}},    // LF, then a lone CR
      {"a\r\n\r", {"a", ""}},
      {"f0\x01" "f1\0x\r\n"s, {"f0\x01" "f1\0x"s}},
  };
  TempDir temp;
  for (const auto& c : cases) {
    EXPECT_EQ(ReadLines(temp.WriteFile("case.log", c.bytes)), c.lines) << '"' << c.bytes << '"';
  }
}

// With 65535 x's, the CR of "\r\n" is the last byte of the first buffer and the LF is the first
// byte of the next, and they must still count as one ending. In the third case the CR fills the
// buffer, and the next buffer's CR LF ends an empty line. In the last case, 65536 y's fill the
// buffer and the second read brings only CR LF.
TEST(LineReader, JoinsLinesAndLineEndsSplitAcrossTheBuffer) {
  const std::string full(kBufferSize - 1, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"CR LF split", full + "\r\nnext\r\n", {full, "next"}},
      {"lone CR at the end of the buffer", full + "\rnext", {full, "next"}},
      {"CR at the end of the buffer, then an empty line", full + "\r\r\nnext", {full, "", "next"}},
      {"LF as the first byte of the second buffer", full + "x\nnext", {full + "x", "next"}},
      {"line across the boundary", "ab\r\n" + full + "\r\n", {"ab", full}},
      {"CR LF as the whole second buffer", std::string(kBufferSize, 'y') + "\r\n", {std::string(kBufferSize, 'y')}},
  };
  TempDir temp;
  for (const auto& c : cases) EXPECT_EQ(ReadLines(temp.WriteFile("boundary.log", c.bytes)), c.lines) << c.what;
}

TEST(LineReader, ReadsALineLongerThanTheBuffer) {
  std::string longLine(200000, 'a');
  // A digit every 1000 bytes, '0' at 0, '1' at 1000, '0' again at 10000, makes a misplaced piece
  // of the line show.
  for (std::size_t i = 0; i < longLine.size(); i += 1000) longLine[i] = static_cast<char>('0' + i / 1000 % 10);
  TempDir temp;
  const auto lines = ReadLines(temp.WriteFile("long.log", "first\r\n" + longLine + "\r\nlast"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "first");
  EXPECT_EQ(lines[1], longLine);
  EXPECT_EQ(lines[2], "last");
}

// A line beyond the limit keeps its head; the lines after it are read as ever.
TEST(LineReader, KeepsTheHeadOfALineBeyondItsLimit) {
  // With limit 100, the lines are "first", 100 a's with the rest of that line and its "b" dropped,
  // "last", and 100 c's. With limit 1 they are "f", "a", "l", "c". With limit 0 all four lines
  // still arrive, each empty, so cutting never merges or loses a line.
  TempDir temp;
  const std::string path = temp.WriteFile("long.log", "first\r\n" + std::string(200000, 'a') + "b\r\nlast\n" +
                                                          std::string(100, 'c'));
  for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{100}, std::size_t{65536}}) {
    SCOPED_TRACE(limit);
    LineReader reader(limit);
    std::error_code error;
    ASSERT_TRUE(reader.Open(path, error));
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) lines.push_back(line);
    const std::vector<std::string> expected = {std::string("first").substr(0, limit), std::string(limit, 'a'),
                                               std::string("last").substr(0, limit),
                                               std::string(std::min<std::size_t>(limit, 100), 'c')};
    EXPECT_EQ(lines, expected);
  }
}

// The FIFO has no writer, so a blocking open would wait. After a failed Open, Next gives nothing.
TEST(LineReader, RefusesDirectoriesFifosAndMissingFilesWithoutBlocking) {
  TempDir temp;
  const std::string fifo = MakeFifo(temp / "pipe.log");
  BlockingWatchdog watchdog;
  struct Case {
    std::string path;
    std::errc reason;
  } cases[] = {
      {temp.path(), std::errc::is_a_directory},
      {fifo, std::errc::invalid_argument},
      {temp / "missing.log", std::errc::no_such_file_or_directory},
  };
  for (const auto& c : cases) {
    LineReader reader;
    std::error_code error;
    EXPECT_FALSE(reader.Open(c.path, error)) << c.path;
    EXPECT_EQ(error, c.reason) << c.path;
    std::string line;
    EXPECT_FALSE(reader.Next(line)) << c.path;
  }
}

// "two" and "three" may already be buffered when Close is called, yet Next must give nothing
// before Open and after Close.
TEST(LineReader, GivesNothingBeforeOpenAndAfterClose) {
  TempDir temp;
  const std::string path = temp.WriteFile("a.log", "one\r\ntwo\r\nthree\r\n");
  LineReader reader;
  std::string line;
  EXPECT_FALSE(reader.Next(line));
  std::error_code error;
  ASSERT_TRUE(reader.Open(path, error));
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "one");
  reader.Close();
  EXPECT_FALSE(reader.Next(line)) << "a closed reader must not hand out buffered lines";
}

TEST(LineReader, StartsAfreshOnEveryOpen) {
  TempDir temp;
  const std::string first = temp.WriteFile("first.log", "one\r\ntwo\r");
  const std::string second = temp.WriteFile("second.log", "\nthree\r\n");
  LineReader reader;
  std::error_code error;
  std::string line;
  ASSERT_TRUE(reader.Open(first, error));
  ASSERT_TRUE(reader.Next(line));
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "two");
  // The CR that ended "two" must not swallow the LF that starts the next file.
  ASSERT_TRUE(reader.Open(second, error));
  Lines lines;
  while (reader.Next(line)) lines.push_back(line);
  EXPECT_EQ(lines, (Lines{"", "three"}));

  // A failed open leaves nothing of the earlier file behind.
  ASSERT_TRUE(reader.Open(first, error));
  ASSERT_TRUE(reader.Next(line));
  // "two" of the first file was still unread when this Open failed.
  EXPECT_FALSE(reader.Open(temp / "missing.log", error));
  EXPECT_FALSE(reader.Next(line));
}

}  // namespace
}  // namespace ovr::platform
