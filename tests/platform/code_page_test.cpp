// The single-byte code page: decoding, encoding, unknown names and file names.
#include "platform/code_page.h"

#include "support/scoped_settings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ovr::platform {
namespace {

// Decode turns windows-1252 bytes into UTF-8 and Encode turns them back, and every case is checked
// in both directions. NUL and 0x01 must pass through unchanged.
TEST(CodePage, Windows1252DecodesAndEncodesTheWesternCharacters) {
  const CodePage codePage = CodePage::Named("windows-1252");
  struct Case {
    std::string byte;
    std::string text;
  } cases[] = {
      {"\xFC", "\xC3\xBC"},      // ü
      {"\xDC", "\xC3\x9C"},      // Ü
      {"\xDF", "\xC3\x9F"},      // ß
      {"\x80", "\xE2\x82\xAC"},  // €
      {"\x8A", "\xC5\xA0"},      // Š
      {"\x84", "\xE2\x80\x9E"},  // „
      {"\x93", "\xE2\x80\x9C"},  // “
      {"\xA0", "\xC2\xA0"},      // no-break space
      {"\xFF", "\xC3\xBF"},      // ÿ
      {"A", "A"},
      {std::string(1, '\0'), std::string(1, '\0')},
      {"\x01", "\x01"},          // the log field separator passes through
  };
  for (const auto& c : cases) {
    // The byte is printed as an unsigned number, because char may be signed: 0xFC shows as 252,
    // not -4.
    EXPECT_EQ(codePage.Decode(c.byte), c.text) << "byte " << static_cast<int>(static_cast<unsigned char>(c.byte[0]));
    EXPECT_EQ(codePage.Encode(c.text), c.byte) << c.text;
  }
  // Plain ASCII, the line end and mapped characters mixed in one string each keep their place in
  // both directions.
  EXPECT_EQ(codePage.Decode("M\xFCller \x80 5\r\n"), "M\xC3\xBCller \xE2\x82\xAC 5\r\n");
  EXPECT_EQ(codePage.Encode("M\xC3\xBCller \xE2\x82\xAC 5\r\n"), "M\xFCller \x80 5\r\n");
}

// Decoding all 256 byte values and encoding them again must give the same bytes back in each of
// the three pages, so no byte is lost, not even one the page leaves undefined.
TEST(CodePage, EveryByteSurvivesDecodingAndEncodingIncludingUndefinedOnes) {
  for (const char* name : {"windows-1252", "ISO-8859-15", "windows-1253"}) {
    const CodePage codePage = CodePage::Named(name);
    std::string all;
    for (int value = 0; value < 256; ++value) all.push_back(static_cast<char>(value));
    EXPECT_EQ(codePage.Encode(codePage.Decode(all)), all) << name;
  }
  // windows-1252 leaves 0x81 undefined: it reads as the control character U+0081.
  const CodePage codePage = CodePage::Named("windows-1252");
  // 0x81 decodes to the two UTF-8 bytes C2 81, and those encode back to 0x81.
  EXPECT_EQ(codePage.Decode("\x81"), "\xC2\x81");
  EXPECT_EQ(codePage.Encode("\xC2\x81"), "\x81");
}

// Each character the page cannot hold, and each invalid UTF-8 byte, becomes exactly one '?'. That
// is why the overlong pair C0 80 gives two question marks.
TEST(CodePage, WritesAQuestionMarkForWhatItCannotHold) {
  const CodePage codePage = CodePage::Named("windows-1252");
  struct Case {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"\xE4\xB8\xAD", "?"},                  // a CJK character
      {"a\xCE\xB1z", "a?z"},                  // Greek alpha
      {"\xF0\x9F\x98\x80", "?"},              // outside the BMP
      {"\xFF", "?"},                          // an invalid UTF-8 byte
      {"x\xFCy", "x?y"},                      // windows-1252 bytes handed in as text
      {"\xC3", "?"},                          // truncated at the end
      {"\xC0\x80", "??"},                     // overlong: two invalid bytes
      {"?", "?"},
  };
  // A literal '?' also encodes to '?', so the output alone cannot tell a replacement from a real
  // question mark.
  for (const auto& c : cases) EXPECT_EQ(codePage.Encode(c.text), c.bytes) << c.text;

  unsigned char byte = 0;
  // TryEncode takes a single code point and reports success through its return value, with the
  // byte in the out parameter. For example, U+20AC gives 0x80, and U+4E2D gives false.
  EXPECT_TRUE(codePage.TryEncode(U'\u20AC', byte));
  EXPECT_EQ(byte, 0x80);
  EXPECT_TRUE(codePage.TryEncode(U'a', byte));
  EXPECT_EQ(byte, 'a');
  EXPECT_FALSE(codePage.TryEncode(U'\u4E2D', byte));
}

// In ISO-8859-15, byte 0xA4 is the euro sign, so U+00A4 has no byte and encodes to '?'.
TEST(CodePage, Iso8859_15HasTheEuroWhereLatin1HasTheCurrencySign) {
  const CodePage codePage = CodePage::Named("ISO-8859-15");
  EXPECT_EQ(codePage.Decode("\xA4"), "\xE2\x82\xAC");
  EXPECT_EQ(codePage.Encode("\xE2\x82\xAC"), "\xA4");
  EXPECT_EQ(codePage.Decode("\xFC"), "\xC3\xBC");
  EXPECT_EQ(codePage.Encode("\xC2\xA4"), "?");  // ¤ is not in ISO-8859-15
}

// Each named page must load without throwing and must report a non-empty name.
TEST(CodePage, ReadsCodePagesWithUndefinedBytesAtTheEndOfTheTable) {
  // windows-1253 and ISO-8859-7 leave 0xFF undefined; windows-1255 too.
  for (const char* name : {"windows-1253", "ISO-8859-7", "windows-1255", "US-ASCII"}) {
    EXPECT_NO_THROW({
      const CodePage codePage = CodePage::Named(name);
      EXPECT_FALSE(codePage.Name().empty());
    }) << name;
  }
  // Beyond loading, the table must also map correctly: windows-1253 maps byte 0xE1 to U+03B1.
  EXPECT_EQ(CodePage::Named("windows-1253").Decode("\xE1"), "\xCE\xB1");  // α
}

TEST(CodePage, RefusesUnknownAndMultiByteCodePages) {
  for (const char* name : {"", "no-such-code-page", "windows-9999", "UTF-8", "UTF-16LE", "Shift_JIS",
                           "GB18030", "ibm-037"}) {
    // Every name in the list must throw std::invalid_argument, the empty name included.
    EXPECT_THROW(CodePage::Named(name), std::invalid_argument) << '"' << name << '"';
  }
}

TEST(CodePage, AcceptsAliasesOfAName) {
  // The alias cp1252 must read 0x80 as the euro sign, as windows-1252 does. latin1 keeps 0xA4 as
  // the currency sign U+00A4, unlike ISO-8859-15.
  const CodePage alias = CodePage::Named("cp1252");
  EXPECT_EQ(alias.Decode("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(CodePage::Named("latin1").Decode("\xA4"), "\xC2\xA4");
}

TEST(FileNameToText, KeepsUtf8NamesAndReadsOthersInTheSystemCodePage) {
  // ScopedCodePage sets the system code page used for file names until the end of the test.
  ovr::testing::ScopedCodePage codePage("windows-1252");
  struct Case {
    std::string name;
    std::string text;
  } cases[] = {
      {"", ""},
      {"report.xml", "report.xml"},
      {"M\xC3\xBCller.log", "M\xC3\xBCller.log"},
      {"M\xFCller.log", "M\xC3\xBCller.log"},
      {"\x80.log", "\xE2\x82\xAC.log"},
      // One invalid byte makes the whole name code-page text.
      {"\xC3\xBC-\xFC", "\xC3\x83\xC2\xBC-\xC3\xBC"},
  };
  // A name that is valid UTF-8 stays as it is; any other name is decoded whole through the code
  // page. For example, "\xC3\xBC-\xFC" fails UTF-8 because of the lone 0xFC, so C3 and BC are also
  // read as windows-1252 and become U+00C3 and U+00BC.
  for (const auto& c : cases) EXPECT_EQ(FileNameToText(c.name), c.text) << c.name;
}

TEST(FileNameToText, FollowsTheSystemCodePageSetting) {
  ovr::testing::ScopedCodePage codePage("ISO-8859-15");
  // The same byte 0xA4 reads as the euro sign here but as the currency sign under windows-1252, so
  // the system setting decides the result.
  EXPECT_EQ(FileNameToText("\xA4.log"), "\xE2\x82\xAC.log");
}

}  // namespace
}  // namespace ovr::platform
