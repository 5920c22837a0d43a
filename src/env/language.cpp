// Texts by id in the host's language.
#include "env/language.h"

#include "env/diagnostics.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "env/version.h"
#include "ovpi/language_ids.h"
#include "platform/language_library.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace ovr::env {
namespace {

constexpr std::int32_t kBufferSize = 8192;

// The plug-in's language file name: empty until the first check names it.
std::string& LanguageFileName() {
  static std::string name;
  return name;
}

const std::string& PlugInLanguageFile() {
  if (LanguageFileName().empty()) LanguageFileName() = kLanguageFileName;
  return LanguageFileName();
}

std::string VersionText() {
  char version[48];
  std::snprintf(version, sizeof version, "%d.%02d.%03d", kVersionMajor, kVersionMinor, kVersionRevision);
  return GetResText(kTextVersionWord, PlugInLanguageFile()) + " " + version;
}

// The value of a placeholder name; no value when a numbered value is missing.
std::optional<std::string> PlaceholderValue(const std::string& name, const TextValues& values) {
  if (platform::ToUpper(name) == "#VERSION") return VersionText();
  if (name.front() == '#') {
    const std::string_view digits = std::string_view(name).substr(1);
    const bool number = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    const auto id = number ? platform::RoundToInt32(platform::LeadingNumber(digits)) : std::nullopt;
    if (id && *id > 0) return GetResText(*id, PlugInLanguageFile());
    return std::string();
  }
  const double position = platform::LeadingNumber(name);
  if (position >= 1 && position <= static_cast<double>(values.size()) && position == static_cast<std::size_t>(position)) {
    return values[static_cast<std::size_t>(position) - 1];
  }
  return std::nullopt;
}

// Deletes every occurrence of the placeholder with one adjacent blank.
std::string RemovePlaceholder(const std::string& text, const std::string& placeholder) {
  std::string result = platform::ReplaceAll(text, " " + placeholder + " ", " ");
  result = platform::ReplaceAll(result, " " + placeholder, "");
  result = platform::ReplaceAll(result, placeholder + " ", "");
  return platform::ReplaceAll(result, placeholder, "");
}

// No text grows beyond this many characters, however its inserted texts nest.
constexpr std::size_t kMaxTextLength = 8192;

std::string CutToLength(std::string text) {
  std::size_t characters = 0;
  std::size_t cut = text.size();
  platform::ForEachCodePoint(text, [&](std::int32_t, std::string_view bytes) {
    if (++characters == kMaxTextLength + 1 && cut == text.size()) {
      cut = static_cast<std::size_t>(bytes.data() - text.data());
    }
  });
  text.resize(cut);
  return text;
}

// Fills the placeholders of `text`, and those of every text it inserts, in that inserted text
// itself. `expanding` names the placeholders whose inserted text this is part of: such a
// name stays as written, so that no name expands inside its own expansion. Once the scan has
// passed the length bound (a character has at most four bytes) the text is cut there.
std::string Expand(std::string text, const TextValues& values, std::vector<std::string>& expanding) {
  std::map<std::string, std::string> filled;  // each name's inserted text, expanded once
  std::size_t position = 0;
  while (position < 4 * kMaxTextLength) {
    const std::size_t open = text.find('%', position);
    if (open == std::string::npos) break;
    const std::size_t close = text.find('%', open + 1);
    if (close == std::string::npos) break;
    const std::string name = text.substr(open + 1, close - open - 1);
    if (name.empty()) {
      text.erase(open, 1);
      position = open + 1;
      continue;
    }
    if (std::find(expanding.begin(), expanding.end(), name) != expanding.end()) {
      position = close + 1;
      continue;
    }
    const std::string placeholder = "%" + name + "%";
    auto known = filled.find(name);
    if (known == filled.end()) {
      const auto value = PlaceholderValue(name, values);
      if (!value) {
        text = RemovePlaceholder(text, placeholder);
        position = std::min(open, text.size());
        continue;
      }
      expanding.push_back(name);
      known = filled.emplace(name, Expand(*value, values, expanding)).first;
      expanding.pop_back();
    }
    // Each occurrence is filled where the scan meets it; the inserted text is expanded already.
    text.replace(open, placeholder.size(), known->second);
    position = open + known->second.size();
  }
  return CutToLength(std::move(text));
}

}  // namespace

void SetLanguage(std::int32_t languageId, std::int32_t subLanguageId) {
  Startup().languageId = languageId;
  Startup().subLanguageId = subLanguageId;
}

bool CheckLanguageFile() {
  std::string buffer;
  return platform::GetResString(PlugInLanguageFile(), kTextPlugInName, buffer, kBufferSize, 0, 1) != -1;
}

std::string GetResText(std::int32_t textId, std::string_view fileName) {
  if (fileName.empty() || textId <= 0) return {};
  std::string buffer;
  const std::int32_t count = platform::GetResString(fileName, textId, buffer, kBufferSize, Startup().languageId,
                                                    Startup().subLanguageId);
  return count >= 1 ? buffer.substr(0, static_cast<std::size_t>(count)) : std::string();
}

std::string GetText(std::int32_t textId, const TextValues& values) {
  std::string_view file;
  if (textId >= 1 && textId <= 19999) file = PlugInLanguageFile();
  else if (textId >= 20000 && textId <= 29999) file = kStandardLanguageFileName;
  else return {};
  std::string text = GetResText(textId, file);
  if (text.empty()) return text;

  std::vector<std::string> expanding;
  text = Expand(std::move(text), values, expanding);
  return platform::ReplaceAll(text, "#13#", "\r\n");
}

std::int32_t ParseTextId(std::string_view text) {
  if (platform::CodePointCount(text) < 2 || text.front() != '#') return 0;
  return platform::RoundToInt32(platform::LeadingNumber(text.substr(1))).value_or(0);
}

std::string TranslateCaption(std::string_view text) {
  const std::int32_t id = ParseTextId(text);
  return id >= 1 ? GetText(id) : std::string(text);
}

void ReportLanguageFileError() {
  const std::int32_t language = Startup().languageId;
  const std::string file(kLanguageFileName);
  const std::string text = language == 0 || language == ovpi::kGermanLanguageId
                               ? "Sprachen-Datei (" + file + ") konnte nicht geladen werden."
                               : "Could not load language file (" + file + ").";
  ShowMessage(text, platform::message_box::kIconExclamation);
}

}  // namespace ovr::env
