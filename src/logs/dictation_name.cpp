// The metadata in a dictation's file name.
#include "logs/dictation_name.h"

#include "logs/path_text.h"
#include "platform/text.h"

#include <array>
#include <utility>

namespace ovr::logs {
namespace {

// Maps a field number to the segment id written in the name, e.g. kFieldLength (13) looks for
// segment 6; -1 marks a field without a segment.
int SegmentIdOfField(int fieldNumber) {
  switch (fieldNumber) {
    case kFieldAuthor: return 3;
    case kFieldTypist: return 16;
    case kFieldState: return 17;
    case kFieldLength: return 6;
    case kFieldPriority: return 5;
    default: return -1;
  }
}

}  // namespace

bool GetDictationInfo(int fieldNumber, std::string_view fileName, std::string& value) {
  value.clear();
  if (fileName.empty()) return false;
  const int segmentId = SegmentIdOfField(fieldNumber);
  if (segmentId < 0) return false;
  // For kFieldAuthor the tag is "@@3$"; find takes the first occurrence, so a repeated segment
  // gives the earlier value.
  const std::string tag = "@@" + std::to_string(segmentId) + "$";
  const std::size_t found = fileName.find(tag);
  if (found == std::string_view::npos) return false;
  std::string_view text = fileName.substr(found + tag.size());
  // The value runs to the next "@@" or to the name's end: "x@@6$02$15@@5$1" gives "02$15".
  text = text.substr(0, text.find("@@"));
  value = DecodeNameText(text);
  return true;
}

std::string DecodeNameText(std::string_view text) {
  static const std::array<std::pair<std::string_view, std::string_view>, 8> kSubstitutes = {{
      {"~", "*"},
      {"_", "/"},
      {"\u00B2\u00B2", "?"},
      {"\u00B3\u00B3", "<"},
      {"%%", ">"},
      {"'", "\""},
      {"!!", "."},
      {"$#", ":"},
  }};
  std::string decoded(text);
  // Most names hold no substitute at all: the first byte of each tells.
  if (decoded.find_first_of("~_\xC2%'!$") == std::string::npos) return decoded;
  // Pairs apply in table order, each over the whole text, so a later pair sees what earlier ones
  // produced.
  for (const auto& [written, meant] : kSubstitutes) {
    if (decoded.find(written) != std::string::npos) decoded = platform::ReplaceAll(decoded, written, meant);
  }
  return decoded;
}

std::int32_t LengthToSeconds(std::string_view text) {
  // Counts code points, not bytes: "02$15" passes, "2$15" gives 0.
  if (platform::CodePointCount(text) != 5 || text.find('$') == std::string_view::npos) return 0;
  const auto parts = SplitText(text, "$");
  if (ArrayCount(parts) != 2) return 0;
  // "02$15" gives 2*60+15 = 135 seconds.
  const double seconds = platform::LeadingNumber(parts[0]) * 60 + platform::LeadingNumber(parts[1]);
  return platform::RoundToInt32(seconds).value_or(0);
}

}  // namespace ovr::logs
