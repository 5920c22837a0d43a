// The language library.
#include "platform/language_library.h"

#include "ovpi/language_ids.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/places.h"
#include "platform/text.h"

#include <unicode/utf8.h>

#include <charconv>
#include <map>
#include <optional>
#include <unordered_map>

namespace ovr::platform {
namespace {

// Texts by section ("7", "7.2") and id.
using LanguageFile = std::map<std::string, std::unordered_map<std::int32_t, std::string>>;

// A UTF-8 byte order mark is dropped. Blank lines and lines starting with ';' are skipped, and id
// lines that come before any header are ignored.
LanguageFile Parse(std::string_view content) {
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  LanguageFile file;
  std::unordered_map<std::int32_t, std::string>* section = nullptr;
  for (const std::string_view line : SplitLines(content)) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']') {
      // A pointer into the std::map stays valid while more sections are added. A repeated header
      // goes on filling the same section.
      section = &file[std::string(TrimBlanks(trimmed.substr(1, trimmed.size() - 2)))];
      continue;
    }
    // The text after '=' is taken from the untrimmed line, so its blanks are kept just as they
    // stand.
    const std::size_t equals = line.find('=');
    if (section == nullptr || equals == std::string_view::npos) continue;
    const std::string_view idText = TrimBlanks(line.substr(0, equals));
    std::int32_t id = 0;
    const auto [end_, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // The id must be a whole decimal integer, a leading '-' allowed, so "12a" and an empty id are
    // skipped. A later line with the same id replaces an earlier one.
    if (error != std::errc() || end_ != idText.data() + idText.size()) continue;
    (*section)[id] = std::string(line.substr(equals + 1));
  }
  return file;
}

struct CachedFile {
  std::string path;
  std::optional<LanguageFile> texts;  // no value: not found or unreadable
};

std::unordered_map<std::string, CachedFile>& Cache() {
  // The cache lives for the whole process and is keyed by the file name exactly as passed.
  static std::unordered_map<std::string, CachedFile> cache;
  return cache;
}

const std::optional<LanguageFile>& Load(std::string_view fileName) {
  auto& cache = Cache();
  const auto found = cache.find(std::string(fileName));
  // A file that was not found is cached as well, so it is not searched for again until
  // ForgetLanguageFiles.
  if (found != cache.end()) return found->second.texts;
  CachedFile loaded;
  // A name with a directory part is never looked for outside the language directories.
  if (!fileName.empty() && FindLastSeparator(fileName) == std::string_view::npos && fileName != "." && fileName != "..") {
    // The first directory in which the file can be read wins, so the order of
    // LanguageDirectories() decides.
    for (const auto& directory : LanguageDirectories()) {
      std::error_code error;
      const std::string path = JoinPath(directory, fileName);
      if (auto content = ReadWholeFile(path, error)) {
        loaded.path = path;
        loaded.texts = Parse(*content);
        break;
      }
    }
  }
  // A reference to an unordered_map element stays valid through rehashing, but only until the
  // cache is cleared.
  return cache.emplace(std::string(fileName), std::move(loaded)).first->second.texts;
}

const std::string* Find(const LanguageFile& file, const std::string& section, std::int32_t id) {
  const auto texts = file.find(section);
  if (texts == file.end()) return nullptr;
  const auto text = texts->second.find(id);
  return text == texts->second.end() ? nullptr : &text->second;
}

}  // namespace

std::int32_t GetResString(std::string_view fileName, std::int32_t id, std::string& buffer, std::int32_t size,
                          std::int32_t language, std::int32_t subLanguage) {
  const auto& file = Load(fileName);
  if (!file) return -1;
  const std::string primary = std::to_string(language);
  // For language 7 and sub-language 2, the sections tried are "7.2", then "7", then the English
  // id's section.
  const std::string* text = Find(*file, primary + "." + std::to_string(subLanguage), id);
  if (text == nullptr) text = Find(*file, primary, id);
  if (text == nullptr) text = Find(*file, std::to_string(ovpi::kEnglishLanguageId), id);
  // A size of 0 or less answers 0, the same as a missing text.
  if (text == nullptr || size <= 0) return 0;
  // Cut at a character boundary when the text does not fit.
  std::size_t length = std::min(text->size(), static_cast<std::size_t>(size));
  while (length < text->size() && length > 0 && U8_IS_TRAIL(static_cast<unsigned char>((*text)[length]))) --length;
  // With size 2 and text "aé" (61 C3 A9), the cut lands on trail byte A9 and steps back to length
  // 1. The buffer grows to size bytes but never shrinks, and only its first length bytes are
  // replaced.
  if (buffer.size() < static_cast<std::size_t>(size)) buffer.resize(static_cast<std::size_t>(size));
  buffer.replace(0, length, *text, 0, length);
  return static_cast<std::int32_t>(length);
}

// Failures are forgotten as well, so a file that was missing before is looked for again.
void ForgetLanguageFiles() { Cache().clear(); }

}  // namespace ovr::platform
