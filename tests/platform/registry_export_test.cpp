// Parsing regedit export files: headers, encodings, value types, deletions, bad lines.
#include "platform/registry_export.h"

#include "support/file_fixtures.h"
#include "support/scoped_settings.h"

#include <gtest/gtest.h>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <string>
#include <string_view>

namespace ovr::platform {
namespace {

using namespace std::string_literals;

// Keys come back upper-cased: the files below write them in mixed case, yet every lookup uses this
// all-capital form, just as value names such as "Name" are found as "NAME".
constexpr std::string_view kKey = "HKEY_CURRENT_USER\\SOFTWARE\\ORVANTA\\WF\\ZA2000";

// Text as regedit writes a Unicode export: UTF-16LE after a byte-order mark.
std::string Utf16LeWithBom(std::string_view utf8) {
  // UTF-16LE byte-order mark, low byte first.
  std::string bytes = "\xFF\xFE";
  const auto* data = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  std::int32_t offset = 0;
  while (offset < length) {
    UChar32 c;
    // U8_NEXT reads one code point and advances offset; U16_APPEND then writes one or two UTF-16
    // units, two being a surrogate pair, and its error flag is ignored.
    U8_NEXT(data, offset, length, c);
    UChar units[2];
    std::int32_t count = 0;
    UBool unused = false;
    U16_APPEND(units, count, 2, c, unused);
    (void)unused;
    // Each unit is emitted low byte first, which makes the result little-endian.
    for (std::int32_t i = 0; i < count; ++i) {
      bytes.push_back(static_cast<char>(units[i] & 0xFF));
      bytes.push_back(static_cast<char>(units[i] >> 8));
    }
  }
  return bytes;
}

// A refused input is reported with its first 60 bytes and replaced by an empty document, so later
// lookups fail as missing values instead of crashing.
RegistryDocument Parse(std::string_view bytes) {
  auto document = ParseRegistryExport(bytes);
  EXPECT_TRUE(document.has_value()) << bytes.substr(0, 60);
  return document.value_or(RegistryDocument{});
}

// Looks up the key, then the value name, and returns null if either one is absent.
const RegistryValue* Find(const RegistryDocument& document, std::string_view key, std::string_view name) {
  const auto found = document.find(std::string(key));
  if (found == document.end()) return nullptr;
  const auto value = found->second.find(std::string(name));
  return value == found->second.end() ? nullptr : &value->second;
}

// The ASSERT inside this helper leaves only the helper, so the calling test goes on with its next
// check.
void ExpectString(const RegistryDocument& document, std::string_view key, std::string_view name,
                  std::uint32_t type, std::string_view text) {
  const RegistryValue* value = Find(document, key, name);
  ASSERT_NE(value, nullptr) << key << " / " << name;
  EXPECT_EQ(value->type, type) << name;
  EXPECT_EQ(value->text, text) << name;
}

TEST(ParseRegistryExport, AcceptsBothHeadersOnly) {
  // The body starts with CR LF, so each header is followed by a blank line before the key.
  const std::string body = "\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n\"Name\"=\"x\"\r\n";
  // Both headers are accepted, including after leading blank lines and with spaces around them.
  for (const std::string header : {"Windows Registry Editor Version 5.00", "REGEDIT4", "\r\n\r\nREGEDIT4",
                                   "  REGEDIT4  "}) {
    const auto document = ParseRegistryExport(header + body);
    ASSERT_TRUE(document.has_value()) << header;
    ExpectString(*document, kKey, "NAME", registry_type::kString, "x");
  }
  // Refused: no header, another version number, lower-case "regedit5", a commented header, and a
  // key as the first line.
  for (const std::string header : {"", "Windows Registry Editor Version 4.00", "regedit5", "; REGEDIT4",
                                   "[HKEY_CURRENT_USER\\Software]"}) {
    EXPECT_FALSE(ParseRegistryExport(header + body).has_value()) << '"' << header << '"';
  }
  EXPECT_FALSE(ParseRegistryExport("").has_value());
  EXPECT_FALSE(ParseRegistryExport("\r\n \r\n").has_value());
  // A byte-order mark with nothing after it has no header and is refused; a bare header is
  // accepted and yields an empty document.
  EXPECT_FALSE(ParseRegistryExport("\xFF\xFE").has_value());
  EXPECT_TRUE(ParseRegistryExport("REGEDIT4")->empty());
}

TEST(ParseRegistryExport, ReadsTheEncodingsRegeditWrites) {
  const std::string text =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
      "\"Name\"=\"M\xC3\xBCller \xE2\x82\xAC \xCE\xB1\"\r\n";
  const std::string expected = "M\xC3\xBCller \xE2\x82\xAC \xCE\xB1";
  // The same text must read alike as UTF-16LE with a byte-order mark, as UTF-8 with a byte-order
  // mark, and as UTF-8 without one.
  ExpectString(Parse(Utf16LeWithBom(text)), kKey, "NAME", registry_type::kString, expected);
  ExpectString(Parse("\xEF\xBB\xBF" + text), kKey, "NAME", registry_type::kString, expected);
  ExpectString(Parse(text), kKey, "NAME", registry_type::kString, expected);

  // A REGEDIT4 file in the system code page.
  ovr::testing::ScopedCodePage codePage("windows-1252");
  // Under a REGEDIT4 header the bytes are read in the code page set by the guard above, and the
  // result is compared in UTF-8.
  ExpectString(Parse("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n\"Name\"=\"M\xFCller \x80\"\r\n"),
               kKey, "NAME", registry_type::kString, "M\xC3\xBCller \xE2\x82\xAC");
}

TEST(ParseRegistryExport, ReadsStringDwordAndDefaultValues) {
  const auto document = Parse(
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
      "@=\"the default\"\r\n"
      "\"Path\"=\"C:\\\\Orvanta\\\\Data\\\\\"\r\n"
      "\"Quote\"=\"say \\\"hi\\\"\"\r\n"
      "\"With\\\"Quote\"=\"in the name\"\r\n"
      "\"Empty\"=\"\"\r\n"
      "\"Ten\"=dword:0000000a\r\n"
      "\"All\"=dword:FFFFFFFF\r\n"
      "\"Short\"=dword:1\r\n"
      "\"Upper\"=DWORD:00000100\r\n"
      "\"Spaced\" = \"around the equals sign\"\r\n"
      "; a comment\r\n");
  // "@" is the default value and is stored under the empty name; doubled backslashes and escaped
  // quotes are unescaped in both names and values.
  ExpectString(document, kKey, "", registry_type::kString, "the default");
  ExpectString(document, kKey, "PATH", registry_type::kString, "C:\\Orvanta\\Data\\");
  ExpectString(document, kKey, "QUOTE", registry_type::kString, "say \"hi\"");
  ExpectString(document, kKey, "WITH\"QUOTE", registry_type::kString, "in the name");
  ExpectString(document, kKey, "EMPTY", registry_type::kString, "");
  ExpectString(document, kKey, "SPACED", registry_type::kString, "around the equals sign");
  struct Case {
    const char* name;
    std::uint32_t number;
  } numbers[] = {{"TEN", 10}, {"ALL", 0xFFFFFFFF}, {"SHORT", 1}, {"UPPER", 256}};
  for (const auto& c : numbers) {
    const RegistryValue* value = Find(document, kKey, c.name);
    ASSERT_NE(value, nullptr) << c.name;
    EXPECT_EQ(value->type, registry_type::kDword) << c.name;
    EXPECT_EQ(value->number, c.number) << c.name;
  }
}

// hex(2) is an expandable string; under a Version 5.00 header its bytes are UTF-16LE, a trailing
// ",\" continues the value on the next line, and the final terminator is dropped while an inner
// NUL is kept.
TEST(ParseRegistryExport, ReadsExpandableStringsInTheEncodingOfTheirHeader) {
  // "%USERPROFILE%\Log" as UTF-16LE with its terminator, continued over three lines.
  const auto unicode = Parse(
      "Windows Registry Editor Version 5.00\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
      "\"Expand\"=hex(2):25,00,55,00,53,00,45,00,52,00,50,00,52,00,4f,00,46,00,49,00,\\\r\n"
      "  4c,00,45,00,25,00,5c,00,4c,00,6f,00,67,00,\\\r\n"
      "  00,00\r\n"
      "\"Umlaut\"=hex(2):fc,00,ac,20,00,00\r\n"
      "\"WithNul\"=hex(2):61,00,00,00,62,00,00,00\r\n"
      "\"Unterminated\"=hex(2):61,00\r\n"
      "\"After\"=\"still read\"\r\n");
  ExpectString(unicode, kKey, "EXPAND", registry_type::kExpandString, "%USERPROFILE%\\Log");
  ExpectString(unicode, kKey, "UMLAUT", registry_type::kExpandString, "\xC3\xBC\xE2\x82\xAC");
  ExpectString(unicode, kKey, "WITHNUL", registry_type::kExpandString, "a\0b"s);
  // A value without a terminator keeps all its characters, and the next line is still read
  // normally.
  ExpectString(unicode, kKey, "UNTERMINATED", registry_type::kExpandString, "a");
  ExpectString(unicode, kKey, "AFTER", registry_type::kString, "still read");

  ovr::testing::ScopedCodePage codePage("windows-1252");
  // Under REGEDIT4 each hex(2) byte is one character in the code page, and lines ending in a lone
  // LF are read as well.
  const auto ansi = Parse(
      "REGEDIT4\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
      "\"Expand\"=hex(2):25,55,53,45,52,50,52,4f,46,49,4c,45,25,\\\n"
      "  5c,4c,6f,67,00\n"
      "\"Umlaut\"=hex(2):fc,80,00\n");
  ExpectString(ansi, kKey, "EXPAND", registry_type::kExpandString, "%USERPROFILE%\\Log");
  ExpectString(ansi, kKey, "UMLAUT", registry_type::kExpandString, "\xC3\xBC\xE2\x82\xAC");
}

// Plain hex is binary; hex(7) and hex(b) keep their raw bytes under their numeric types 7 and 11;
// hex(4) with four bytes becomes a dword number; hex(4) with two bytes falls back to binary; and
// hex(0) has type none.
TEST(ParseRegistryExport, KeepsOtherTypesAsRawData) {
  const auto document = Parse(
      "Windows Registry Editor Version 5.00\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
      "\"Binary\"=hex:01,02,ff,\\\r\n"
      "  00\r\n"
      "\"NoBytes\"=hex:\r\n"
      "\"Multi\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
      "\"Qword\"=hex(b):01,00,00,00,00,00,00,00\r\n"
      "\"DwordAsHex\"=hex(4):0a,00,00,00\r\n"
      "\"ShortDword\"=hex(4):0a,00\r\n"
      "\"None\"=hex(0):\r\n");
  ExpectString(document, kKey, "BINARY", registry_type::kBinary, "\x01\x02\xFF\x00"s);
  ExpectString(document, kKey, "NOBYTES", registry_type::kBinary, "");
  ExpectString(document, kKey, "MULTI", 7, "a\0b\0"s);
  ExpectString(document, kKey, "QWORD", 11, "\x01\0\0\0\0\0\0\0"s);
  ExpectString(document, kKey, "SHORTDWORD", registry_type::kBinary, "\x0a\0"s);
  ExpectString(document, kKey, "NONE", registry_type::kNone, "");
  const RegistryValue* dword = Find(document, kKey, "DWORDASHEX");
  ASSERT_NE(dword, nullptr);
  EXPECT_EQ(dword->type, registry_type::kDword);
  EXPECT_EQ(dword->number, 10u);
}

// Keys compare without regard to case and a trailing backslash is ignored, so both sections merge
// into one key; the later "NAME" replaces "Name", and upper-casing also reaches beyond ASCII, as
// the expected name shows.
TEST(ParseRegistryExport, ComparesKeysAndNamesWithoutRegardToCase) {
  const auto document = Parse(
      "REGEDIT4\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
      "\"Name\"=\"first\"\r\n"
      "\"Other\"=\"kept\"\r\n"
      "[hkey_current_user\\SOFTWARE\\orvanta\\wf\\za2000\\]\r\n"
      "\"NAME\"=\"second\"\r\n"
      "\"M\xC3\xBCller\"=\"umlaut\"\r\n");
  ASSERT_EQ(document.size(), 1u);
  ExpectString(document, kKey, "NAME", registry_type::kString, "second");
  ExpectString(document, kKey, "OTHER", registry_type::kString, "kept");
  ExpectString(document, kKey, "M\xC3\x9CLLER", registry_type::kString, "umlaut");
}

// "[-key]" removes the key and its subkeys but not AB, which only shares a prefix; "name"=-
// removes a value whatever its case, and removing one that is absent changes nothing.
TEST(ParseRegistryExport, DeletesKeysWithTheirSubkeysAndSingleValues) {
  const auto document = Parse(
      "Windows Registry Editor Version 5.00\r\n"
      "[HKEY_CURRENT_USER\\Software\\A]\r\n"
      "\"v\"=\"a\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\A\\Sub]\r\n"
      "\"v\"=\"sub\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\AB]\r\n"
      "\"v\"=\"ab\"\r\n"
      "\"gone\"=\"x\"\r\n"
      "\"GONE\"=-\r\n"
      "\"never there\"=-\r\n"
      "[-hkey_current_user\\software\\a]\r\n"
      "\"orphan\"=\"not in any key\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\C]\r\n"
      "\"v\"=\"c\"\r\n"
      "[-HKEY_CURRENT_USER\\Software\\C]\r\n"
      "[HKEY_CURRENT_USER\\Software\\C]\r\n"
      "\"w\"=\"again\"\r\n");
  EXPECT_EQ(document.count("HKEY_CURRENT_USER\\SOFTWARE\\A"), 0u);
  EXPECT_EQ(document.count("HKEY_CURRENT_USER\\SOFTWARE\\A\\SUB"), 0u);
  ExpectString(document, "HKEY_CURRENT_USER\\SOFTWARE\\AB", "V", registry_type::kString, "ab");
  EXPECT_EQ(Find(document, "HKEY_CURRENT_USER\\SOFTWARE\\AB", "GONE"), nullptr);
  EXPECT_EQ(Find(document, "HKEY_CURRENT_USER\\SOFTWARE\\C", "V"), nullptr);
  ExpectString(document, "HKEY_CURRENT_USER\\SOFTWARE\\C", "W", registry_type::kString, "again");
  for (const auto& [key, values] : document) EXPECT_EQ(values.count("ORPHAN"), 0u) << key;
}

// Each line that does not parse is passed over and the rest is still read; values before any key,
// after "[]" or after "[unclosed" are dropped rather than joined to an earlier key.
TEST(ParseRegistryExport, PassesOverLinesThatDoNotParse) {
  const auto document = Parse(
      "Windows Registry Editor Version 5.00\r\n"
      "\"before\"=\"any key\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
      "\"good1\"=\"one\"\r\n"
      "random text without any structure\r\n"
      "\"unterminated=\"value\r\n"
      "\"open\"=\"no closing quote\r\n"
      "\"bad hex\"=hex:zz,01\r\n"
      "\"long hex\"=hex:123\r\n"
      "\"too big\"=dword:123456789\r\n"
      "\"not hex\"=dword:12g4\r\n"
      "\"empty dword\"=dword:\r\n"
      "\"bad type\"=hex(zz):01\r\n"
      "\"half type\"=hex(2:01\r\n"
      "\"unknown\"=qword:01\r\n"
      "\"trailing\"=\"x\" y\r\n"
      "\"no value\"\r\n"
      "\"no equals\" \"x\"\r\n"
      "=\"no name\"\r\n"
      "\"good2\"=\"two\"\r\n"
      "[]\r\n"
      "\"after empty key\"=\"lost\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\Other]\r\n"
      "\"good3\"=\"three\"\r\n"
      "[unclosed\r\n"
      "\"after unclosed\"=\"lost\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\Last]\r\n"
      "\"good4\"=dword:00000004\r\n");
  // Only the three well-formed keys remain, and each holds only its good values.
  ASSERT_EQ(document.size(), 3u);
  const auto& values = document.at(std::string(kKey));
  EXPECT_EQ(values.size(), 2u);
  ExpectString(document, kKey, "GOOD1", registry_type::kString, "one");
  ExpectString(document, kKey, "GOOD2", registry_type::kString, "two");
  const auto& other = document.at("HKEY_CURRENT_USER\\SOFTWARE\\ORVANTA\\WF\\OTHER");
  EXPECT_EQ(other.size(), 1u);
  ExpectString(document, "HKEY_CURRENT_USER\\SOFTWARE\\ORVANTA\\WF\\OTHER", "GOOD3", registry_type::kString, "three");
  const RegistryValue* last = Find(document, "HKEY_CURRENT_USER\\SOFTWARE\\ORVANTA\\WF\\LAST", "GOOD4");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->number, 4u);
}

TEST(ParseRegistryExport, SurvivesArbitraryBytes) {
  std::string noise = "REGEDIT4\r\n[HKEY_CURRENT_USER\\X]\r\n";
  // The bytes come from a fixed arithmetic sequence, so every run parses the same noise; the key
  // after it must still be read.
  for (int i = 0; i < 4096; ++i) noise.push_back(static_cast<char>((i * 7919) % 251));
  noise += "\r\n[HKEY_CURRENT_USER\\Y]\r\n\"v\"=\"kept\"\r\n";
  ExpectString(Parse(noise), "HKEY_CURRENT_USER\\Y", "V", registry_type::kString, "kept");
  // A single byte added to UTF-16LE text leaves an odd byte count, which must not cost the values
  // before it.
  std::string odd = Utf16LeWithBom("REGEDIT4\r\n[HKEY_CURRENT_USER\\Y]\r\n\"v\"=\"kept\"\r\n") + "\x41";
  ExpectString(Parse(odd), "HKEY_CURRENT_USER\\Y", "V", registry_type::kString, "kept");
}

TEST(ParseRegistryExport, ReadsAHexValueOfMegabytesOverManyLinesInOnePass) {
  // A wrapped value must cost its length, not its length times its lines: the watchdog ends
  // the test long before a parse that copies the value so far for every line would finish.
  std::string expected;
  while (expected.size() < 1'200'000) expected += "D:\\Diktate\\M\xC3\xBCller \xE2\x82\xAC; ";
  // substr(2) drops the byte-order mark because the hex carries only the raw UTF-16LE bytes; the
  // two NULs are the terminator.
  const std::string bytes = Utf16LeWithBom(expected).substr(2) + "\0\0"s;
  std::string text = "Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
                     "\"Big\"=hex(2):";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // Each byte becomes two lower-case hex digits.
    text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 0xF]};
    // After every 25th byte the value continues on a new indented line, and no separator follows
    // the last byte.
    if (i + 1 < bytes.size()) text += (i + 1) % 25 == 0 ? ",\\\r\n  " : ",";
  }
  text += "\r\n\"After\"=\"still read\"\r\n";
  // More than two million bytes at 25 per line is about 80,000 continuation lines.
  ASSERT_GT(bytes.size(), 2'000'000u);

  ovr::testing::BlockingWatchdog watchdog;
  const auto document = Parse(text);
  const RegistryValue* big = Find(document, kKey, "BIG");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->type, registry_type::kExpandString);
  EXPECT_EQ(big->text.size(), expected.size());
  // EXPECT_TRUE on == keeps a failure from printing both megabyte strings, as EXPECT_EQ would.
  EXPECT_TRUE(big->text == expected) << "the value differs from what was written";
  ExpectString(document, kKey, "AFTER", registry_type::kString, "still read");
}

}  // namespace
}  // namespace ovr::platform
