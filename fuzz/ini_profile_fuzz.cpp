// Fuzz target: any bytes as an INI file are read without failing, a small buffer gives a
// prefix of the value cut at a character boundary, a key written into the file reads back
// exactly while another key keeps its value, and a write of what a line cannot hold (a line
// break, a NUL) fails and leaves the file as it was.
// Input: section, key and value to write, then another section and key, one a line; the rest
// is the file's bytes (no bytes: no file).
#include "input_lines.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/ini_profile.h"
#include "platform/text.h"
#include "scratch_dir.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using ovr::platform::GetProfileString;

constexpr std::size_t kLargeBuffer = 1 << 20;
constexpr std::string_view kMissing = "=missing=";  // no key written here can have this value

bool IsOuterWhitespace(char c) { return c == ' ' || c == '\t'; }

bool HoldsALineEnd(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// Whether a name or value can stand in a key line as it is: no brackets, "=", line breaks,
// NUL or whitespace at its ends, and only characters the code page holds.
bool FitsTheFormat(std::string_view text) {
  if (text.find_first_of("[]=") != std::string_view::npos || HoldsALineEnd(text)) return false;
  if (!text.empty() && (IsOuterWhitespace(text.front()) || IsOuterWhitespace(text.back()))) return false;
  const auto& codePage = ovr::platform::SystemCodePage();
  return codePage.Decode(codePage.Encode(text)) == text;
}

// The value as it reads back: one pair of enclosing quotes is dropped.
std::string_view ReadBackValue(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

void CheckSmallBuffer(std::string_view section, std::string_view key, const std::string& path) {
  const std::string whole = GetProfileString(section, key, "", path, kLargeBuffer);
  const std::string cut = GetProfileString(section, key, "", path, 8);
  if (cut.size() > 7 || whole.compare(0, cut.size(), cut) != 0) std::abort();
  if (whole.size() <= 7 && cut != whole) std::abort();
  if (ovr::platform::IsValidUtf8(whole) && !ovr::platform::IsValidUtf8(cut)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view section = ovr::fuzz::TakeLine(input);
  const std::string_view key = ovr::fuzz::TakeLine(input);
  const std::string_view value = ovr::fuzz::TakeLine(input);
  const std::string_view otherSection = ovr::fuzz::TakeLine(input);
  const std::string_view otherKey = ovr::fuzz::TakeLine(input);

  const std::string path = ovr::fuzz::ScratchDirectory() + "/profile.ini";
  if (input.empty()) {
    std::error_code error;
    std::filesystem::remove(path, error);
  } else {
    ovr::fuzz::WriteScratchFile(path, input);
  }
  CheckSmallBuffer(section, key, path);
  CheckSmallBuffer(otherSection, otherKey, path);

  if (HoldsALineEnd(section) || HoldsALineEnd(key) || HoldsALineEnd(value)) {
    std::error_code error;
    const auto before = ovr::platform::ReadWholeFile(path, error);
    if (ovr::platform::WriteProfileString(section, key, value, path, error)) std::abort();
    if (ovr::platform::ReadWholeFile(path, error) != before) std::abort();
    return 0;
  }
  // A key line starting with ";" is a comment, so such a key cannot be written.
  if (section.empty() || key.empty() || key.front() == ';' || !FitsTheFormat(section) || !FitsTheFormat(key) ||
      !FitsTheFormat(value)) {
    return 0;
  }
  const std::string otherBefore = GetProfileString(otherSection, otherKey, kMissing, path, kLargeBuffer);
  std::error_code error;
  if (!ovr::platform::WriteProfileString(section, key, value, path, error)) std::abort();
  if (GetProfileString(section, key, kMissing, path, value.size() + 1) != ReadBackValue(value)) std::abort();
  const bool sameKey = ovr::platform::EqualsIgnoringCase(otherSection, section) &&
                       ovr::platform::EqualsIgnoringCase(otherKey, key);
  if (!sameKey && GetProfileString(otherSection, otherKey, kMissing, path, kLargeBuffer) != otherBefore) {
    std::abort();
  }
  return 0;
}
