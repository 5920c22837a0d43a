// The language library: texts by numeric id from language files, per Windows primary
// language id (7 German, 9 English) with an optional sub-language. A file has sections
// "[7]" or "[7.2]" and lines "id=text" in UTF-8; lines starting with ";" are comments.
// A lookup falls back from language.sub-language to language to English.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::platform {

// Writes the text of `id` from the language file `fileName` (a bare name, looked for in
// LanguageDirectories()) to the start of `buffer`, at most `size` bytes cut at a character
// boundary, and returns its length in bytes. 0 when there is no such text; -1 when the file
// cannot be found or read.
std::int32_t GetResString(std::string_view fileName, std::int32_t id, std::string& buffer, std::int32_t size,
                          std::int32_t language, std::int32_t subLanguage);

// Forgets the files read so far, so that changed files are read again.
void ForgetLanguageFiles();

}  // namespace ovr::platform
