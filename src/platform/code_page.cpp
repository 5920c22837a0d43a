// The single-byte code page of the plug-in's own files.
#include "platform/code_page.h"

#include "platform/text.h"

#include <unicode/ucnv.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace ovr::platform {
namespace {

// The code page used when OVROLESTAT_CODEPAGE is unset, empty or names a code page that Named
// refuses.
constexpr std::string_view kDefaultCodePage = "windows-1252";

// Lets a unique_ptr close the ICU converter on every way out of Named, the throws included.
struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

}  // namespace

// Builds both lookup tables once from ICU, byte by byte; the tables are held through a shared_ptr,
// so copies of the returned CodePage share one set of tables.
CodePage CodePage::Named(std::string_view name) {
  const std::string nameText(name);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(nameText.c_str(), &status));
  if (U_FAILURE(status) || !converter) {
    throw std::invalid_argument("unknown code page \"" + nameText + "\"");
  }
  // ucnv_getMaxCharSize gives the most bytes one character can take; anything but 1 is a
  // multi-byte code page, which a 256-entry table cannot describe.
  if (ucnv_getMaxCharSize(converter.get()) != 1) {
    throw std::invalid_argument("code page \"" + nameText + "\" is not a single-byte code page");
  }
  // Undefined bytes must not turn into substitution characters: stop on them instead.
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);

  auto tables = std::make_shared<Tables>();
  // Each of the 256 byte values is converted on its own. A byte that fails to convert, or yields
  // more than one UTF-16 unit, keeps its own number as its code point: the control character of
  // the same number that Decode promises.
  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    UChar unit[4];
    status = U_ZERO_ERROR;
    const std::int32_t length = ucnv_toUChars(converter.get(), unit, 4, &byte, 1, &status);
    char32_t codePoint = static_cast<char32_t>(value);
    if (U_SUCCESS(status) && length == 1) codePoint = unit[0];
    // Decode and TryEncode pass bytes and code points below 0x80 through without the tables, so a
    // code page that maps any of them elsewhere is refused here.
    if (value < 0x80 && codePoint != static_cast<char32_t>(value)) {
      throw std::invalid_argument("code page \"" + nameText + "\" is not ASCII-compatible");
    }
    AppendUtf8(tables->decoded[static_cast<std::size_t>(value)], codePoint);
    // emplace keeps an existing entry, so when two bytes decode to one code point the lower byte
    // is the one Encode writes.
    tables->encoded.emplace(codePoint, static_cast<unsigned char>(value));
  }
  return CodePage(nameText, std::move(tables));
}

// Example: for the bytes "a", 0xE9, "b", at i = 1 the run "a" and decoded[0xE9] are appended and
// runStart becomes 2; after the loop "b" is appended.
std::string CodePage::Decode(std::string_view bytes) const {
  // Runs of ASCII bytes are their own text and are copied as they stand.
  std::string text;
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto value = static_cast<unsigned char>(bytes[i]);
    if (value < 0x80) continue;
    if (text.empty()) text.reserve(bytes.size() + 8);
    text.append(bytes.substr(runStart, i - runStart)).append(tables_->decoded[value]);
    runStart = i + 1;
  }
  // runStart stays 0 only when no byte reached 0x80, so pure ASCII input is returned as a single
  // copy.
  if (runStart == 0) return std::string(bytes);
  return text.append(bytes.substr(runStart));
}

bool CodePage::TryEncode(char32_t codePoint, unsigned char& byte) const {
  if (codePoint < 0x80) {
    byte = static_cast<unsigned char>(codePoint);
    return true;
  }
  // Above 0x7F only the table built by Named decides; a code point that no byte decoded to has no
  // byte.
  const auto found = tables_->encoded.find(codePoint);
  if (found == tables_->encoded.end()) return false;
  byte = found->second;
  return true;
}

std::string CodePage::Encode(std::string_view text) const {
  std::string bytes;
  bytes.reserve(text.size());
  // One byte per code point; a negative value or a code point without a byte becomes "?".
  ForEachCodePoint(text, [&](std::int32_t c, std::string_view) {
    unsigned char byte = '?';
    if (c < 0 || !TryEncode(static_cast<char32_t>(c), byte)) byte = '?';
    bytes.push_back(static_cast<char>(byte));
  });
  return bytes;
}

namespace {

// A setting that Named refuses is reported on standard error and the default is used; if the
// default itself is refused, that std::invalid_argument is not caught here.
CodePage CodePageFromEnvironment() {
  const char* setting = std::getenv("OVROLESTAT_CODEPAGE");
  if (setting != nullptr && *setting != '\0') {
    try {
      return CodePage::Named(setting);
    } catch (const std::invalid_argument& error) {
      std::cerr << "OVROLESTAT_CODEPAGE: " << error.what() << "; using " << kDefaultCodePage
                << " instead\n";
    }
  }
  return CodePage::Named(kDefaultCodePage);
}

std::optional<CodePage>& SystemCodePageSlot() {
  static std::optional<CodePage> slot;
  return slot;
}

}  // namespace

// A ThreadCodePage on the calling thread wins over the process-wide code page, which is built from
// the environment on first use and then kept.
const CodePage& SystemCodePage() {
  if (const CodePage* thread = ThreadCodePage::Current()) return *thread;
  auto& slot = SystemCodePageSlot();
  if (!slot) slot = CodePageFromEnvironment();
  return *slot;
}

// Replaces the process-wide code page; threads holding a ThreadCodePage keep theirs.
void SetSystemCodePage(const CodePage& codePage) { SystemCodePageSlot() = codePage; }

std::string FileNameToText(std::string_view name) {
  // ASCII names are valid UTF-8 and pass here unchanged.
  if (IsValidUtf8(name)) return std::string(name);
  return SystemCodePage().Decode(name);
}

std::string LinesToText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    // Each piece keeps its LF, and the last piece, with no LF after it, takes the rest: "a\nb" is
    // read as "a\n" and "b".
    const std::size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
    // Either rule reads the LF as LF, and a UTF-8 character never holds that byte.
    text += FileNameToText(bytes.substr(0, length));
    bytes.remove_prefix(length);
  }
  return text;
}

}  // namespace ovr::platform
