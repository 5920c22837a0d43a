// Texts by id in the host's language: ids 1 to 19999 from the plug-in's language file,
// 20000 to 29999 from the standard language file. Placeholders between two "%" take values
// ("%1%"), nested texts ("%#1050%") and the version ("%#VERSION%"); "#13#" is a line break.
// The ids the program uses are named in env/text_ids.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::env {

inline constexpr std::string_view kLanguageFileName = "OVRoleStat.orl";
inline constexpr std::string_view kStandardLanguageFileName = "OVStd.orl";

using TextValues = std::vector<std::string>;

// The host's language and sub-language ids for every later lookup.
void SetLanguage(std::int32_t languageId, std::int32_t subLanguageId);

// True when the language file can be loaded (naming it first when no name is set).
bool CheckLanguageFile();

// The raw text of an id from the named file; empty for none.
std::string GetResText(std::int32_t textId, std::string_view fileName);

// The finished text of an id with its placeholders filled from `values`.
std::string GetText(std::int32_t textId, const TextValues& values = {});

// The id of a caption written "#" + digits; 0 for any other text.
std::int32_t ParseTextId(std::string_view text);

// The text a caption of the form "#id" names, or the caption unchanged.
std::string TranslateCaption(std::string_view text);

// Tells the user that the language file cannot be loaded (German for language 0 and 7).
void ReportLanguageFileError();

}  // namespace ovr::env
