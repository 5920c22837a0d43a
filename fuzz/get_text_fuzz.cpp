// Fuzz target: texts by id from any language file with any placeholder values. A finished
// text has at most 8,192 characters, a text without placeholders comes out as written, and a
// placeholder never expands inside its own expansion, however the texts refer to each other.
// Input: the values, one a line, up to the first empty line; the rest is the language file.
// Without an empty line the whole input is the language file.
#include "env/language.h"
#include "input_lines.h"
#include "platform/language_library.h"
#include "platform/places.h"
#include "platform/text.h"
#include "scratch_dir.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

using ovr::env::GetText;
using ovr::env::TextValues;

constexpr std::size_t kMaxTextLength = 8192;
constexpr std::size_t kMaxIdsLookedUp = 32;

// The language directory, the scratch directory. Lookups are in German (Austria), so that
// every lookup can fall back twice, to German and to English.
const std::string& LanguageDirectory() {
  static const std::string directory = [] {
    ovr::platform::Places places = ovr::platform::CurrentPlaces();
    places.languageDirectory = ovr::fuzz::ScratchDirectory();
    ovr::platform::SetPlaces(places);
    ovr::env::SetLanguage(7, 2);
    return *places.languageDirectory;
  }();
  return directory;
}

void InstallLanguageFiles(std::string_view own, std::string_view standard) {
  const std::string& directory = LanguageDirectory();
  ovr::fuzz::WriteScratchFile(directory + "/" + std::string(ovr::env::kLanguageFileName), own);
  ovr::fuzz::WriteScratchFile(directory + "/" + std::string(ovr::env::kStandardLanguageFileName), standard);
  ovr::platform::ForgetLanguageFiles();
}

// The ids the file's lines name ("id=text"), in any section.
std::set<std::int32_t> IdsOf(std::string_view file) {
  std::set<std::int32_t> ids;
  while (!file.empty() && ids.size() < kMaxIdsLookedUp) {
    const std::string_view line = ovr::fuzz::TakeLine(file);
    const std::string_view idText = ovr::platform::TrimBlanks(line.substr(0, line.find('=')));
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    if (error == std::errc() && end == idText.data() + idText.size()) ids.insert(id);
  }
  return ids;
}

void CheckTextsOf(std::string_view file, const TextValues& values) {
  InstallLanguageFiles(file, file);
  for (const std::int32_t id : IdsOf(file)) {
    const std::string text = GetText(id, values);
    if (ovr::platform::CodePointCount(text) > kMaxTextLength) std::abort();
    if (id < 1 || id > 29999) continue;
    const std::string raw = ovr::env::GetResText(
        id, id <= 19999 ? ovr::env::kLanguageFileName : ovr::env::kStandardLanguageFileName);
    if (raw.find('%') == std::string::npos && text != ovr::platform::ReplaceAll(raw, "#13#", "\r\n")) {
      std::abort();
    }
  }
}

// A value, a text and a pair of texts that each name themselves: the inner name stays as it
// is written instead of growing the text.
void CheckSelfReferences(std::string word) {
  std::erase_if(word, [](char c) { return c == '%' || c == '#' || c == '\r' || c == '\n'; });
  if (word.size() > 1000) word.resize(1000);
  InstallLanguageFiles("[9]\n1=%1%\n2=" + word + "%#2%" + word + "\n3=" + word + "%#4%\n4=%#3%" + word + "\n", "");
  const std::string value = word + "%1%" + word;
  if (GetText(1, {value}) != value) std::abort();
  if (GetText(2) != word + word + "%#2%" + word + word) std::abort();
  if (GetText(3) != word + word + "%#4%" + word) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view file = input;
  TextValues values;
  bool blankLine = false;
  while (!file.empty() && !blankLine) {
    const std::string_view line = ovr::fuzz::TakeLine(file);
    blankLine = line.empty();
    if (!blankLine) values.emplace_back(line);
  }
  if (!blankLine) {
    values.clear();
    file = input;
  }
  CheckTextsOf(file, values);
  CheckSelfReferences(values.empty() ? std::string(file.substr(0, 64)) : values.front());
  return 0;
}
