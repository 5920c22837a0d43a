// The single-byte code page of every file the plug-in reads or writes itself.
// Tables are built once with an ICU converter; conversion is then a table lookup.
#pragma once

#include "platform/thread_override.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ovr::platform {

class CodePage {
 public:
  // The converter name (an ICU name or alias, e.g. "windows-1252", "ISO-8859-15").
  // Throws std::invalid_argument for an unknown or multi-byte code page.
  static CodePage Named(std::string_view name);

  const std::string& Name() const { return name_; }  // as it was asked for

  // Bytes in this code page -> UTF-8. Never fails: a byte the code page leaves undefined
  // becomes the control character of the same number, as the platform's own conversion does.
  std::string Decode(std::string_view bytes) const;

  // UTF-8 -> bytes in this code page. A character the code page cannot hold, or an invalid
  // UTF-8 byte, is written as "?".
  std::string Encode(std::string_view text) const;

  // The code page byte of one code point, or no value when it has none.
  bool TryEncode(char32_t codePoint, unsigned char& byte) const;

 private:
  struct Tables {
    std::array<std::string, 256> decoded;
    std::unordered_map<char32_t, unsigned char> encoded;
  };
  CodePage(std::string name, std::shared_ptr<const Tables> tables)
      : name_(std::move(name)), tables_(std::move(tables)) {}

  std::string name_;
  std::shared_ptr<const Tables> tables_;
};

// The code page of the process: the setting OVROLESTAT_CODEPAGE, else windows-1252; on a
// thread that holds a ThreadCodePage, that one.
const CodePage& SystemCodePage();
void SetSystemCodePage(const CodePage& codePage);

// For its lifetime the code page of the thread that creates it.
using ThreadCodePage = ThreadOverride<CodePage>;

// A file name as text: UTF-8 as the file system holds it, or, when the bytes are not valid
// UTF-8, read in the system code page.
std::string FileNameToText(std::string_view name);

// A text file that may be UTF-8 or in the system code page, decided line by line (a line ends
// at LF): a line that is valid UTF-8 is UTF-8, any other is read in the code page. A file
// edited on two systems mixes both; one stray code-page byte must not turn the UTF-8 of every
// other line into other characters.
std::string LinesToText(std::string_view bytes);

}  // namespace ovr::platform
