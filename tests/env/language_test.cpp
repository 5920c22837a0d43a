// Texts by id: the language library's files and fallbacks, placeholders, captions, the
// load-error message, and the shipped language files.
#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "env/version.h"
#include "platform/language_library.h"
#include "platform/text.h"
#include "support/file_fixtures.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <span>

namespace ovr::env {
namespace {

// Language files in a temporary directory, in force for one test.
class Language : public ::testing::Test {
 protected:
  // Points the language directory at a fresh temporary directory and drops any language files the
  // library holds, so loads from earlier tests do not carry over.
  Language() : places_(PlacesWithLanguageDirectory(dir_.path())) { platform::ForgetLanguageFiles(); }
  ~Language() override {
    platform::ForgetLanguageFiles();
    // Resets the language to 0, 0 so that the next test starts from the default selection.
    SetLanguage(0, 0);
  }

  // Writes both language files. By default the standard file holds only English text 20004.
  // ForgetLanguageFiles afterwards makes the library read the new content.
  void WriteFiles(const std::string& own, const std::string& standard = "[9]\n20004=Standard %1%\n") {
    dir_.WriteFile(std::string(kLanguageFileName), own);
    dir_.WriteFile(std::string(kStandardLanguageFileName), standard);
    platform::ForgetLanguageFiles();
  }

  static platform::Places PlacesWithLanguageDirectory(const std::string& directory) {
    platform::Places places = platform::CurrentPlaces();
    places.languageDirectory = directory;
    return places;
  }

  testing::TempDir dir_;
  testing::ScopedPlaces places_;
};

TEST_F(Language, FallsBackFromSubLanguageToLanguageToEnglish) {
  // The own file has an English section [9], a German section [7] and a sub-language section
  // [7.2]. One line ends in CRLF, and it is read the same as the others.
  WriteFiles("; comment\n[9]\n5=five\n6=six\n[7]\n5=fünf\r\n[7.2]\n5=fünf (AT)\n");
  struct Case {
    std::int32_t language;
    std::int32_t subLanguage;
    std::int32_t id;
    const char* text;
  } cases[] = {
      {7, 2, 5, "fünf (AT)"}, {7, 1, 5, "fünf"}, {7, 2, 6, "six"}, {9, 1, 5, "five"},
      {0, 0, 5, "five"},      {12, 1, 6, "six"}, {9, 1, 7, ""},
  };
  for (const auto& c : cases) {
    SetLanguage(c.language, c.subLanguage);
    EXPECT_EQ(GetText(c.id), c.text) << c.language << "." << c.subLanguage << " id " << c.id;
  }
}

TEST_F(Language, ChoosesTheFileByIdRangeAndNestedTextsFromTheOwnFile) {
  // Text 20004 exists in both files, yet GetText(20004) reads the standard file, while the nested
  // reference in text 2 resolves from the own file.
  WriteFiles("[9]\n20004=own twenty-thousand-four\n1=load\n2=nested: %#20004%\n",
             "[9]\n20004=standard twenty-thousand-four\n");
  SetLanguage(9, 1);
  EXPECT_EQ(GetText(20004), "standard twenty-thousand-four");
  EXPECT_EQ(GetText(2), "nested: own twenty-thousand-four");
  for (const std::int32_t id : {0, -1, 30000, 19999 + 0, 29999}) {
    if (id == 19999 || id == 29999) EXPECT_EQ(GetText(id), "") << id;  // no such text
    else EXPECT_EQ(GetText(id), "") << id;                              // outside both ranges
  }
  // GetResText with an empty file name, or with id 0, returns an empty text.
  EXPECT_EQ(GetResText(1, ""), "");
  EXPECT_EQ(GetResText(0, kLanguageFileName), "");
}

TEST_F(Language, FillsPlaceholders) {
  // The expected version number: major, two-digit minor and three-digit revision, e.g. "1.02.003"
  // for 1, 2 and 3.
  char version[32];
  std::snprintf(version, sizeof version, "%d.%02d.%03d", kVersionMajor, kVersionMinor, kVersionRevision);
  WriteFiles(
      "[9]\n"
      "10=%1% of %2%\n"
      "11=Total: %1%\n"
      "12=50%% done\n"
      "13=a#13#b\n"
      "14=100% sure\n"
      "15=%#VERSION%\n"
      "16=%#version% and %#x% and %#0% and [%#%]\n"
      "17=%2% then %1% then %2%\n"
      "18=%x% %0% %3%\n"
      "19=a %1% b %1% c\n"
      "20=%1%%2%\n"
      "22=Version\n"
      "23=%#20% / %#24%\n"
      "24=twenty-four\n");
  SetLanguage(9, 0);
  // Values fill %n% by position. Missing values and unknown names such as %x%, %0%, %#x%, %#0% and
  // %#% become empty, and the result is trimmed, so id 10 alone gives "of". "%%" becomes "%",
  // "#13#" becomes CRLF, and a lone "%" stays. %#VERSION% in either case gives "Version", a space
  // and the version number. Empty values between blanks leave a single space (id 19), and nested
  // text 20 receives the caller's values (id 23).
  struct Case {
    std::int32_t id;
    TextValues values;
    std::string text;
  } cases[] = {
      {10, {"3", "10"}, "3 of 10"},
      {10, {}, "of"},
      {10, {"3"}, "3 of"},
      {11, {}, "Total:"},
      {12, {}, "50% done"},
      {13, {}, "a\r\nb"},
      {14, {}, "100% sure"},
      {15, {}, std::string("Version ") + version},
      {16, {}, std::string("Version ") + version + " and  and  and []"},
      {17, {"one", "two"}, "two then one then two"},
      {18, {"one"}, ""},
      {19, {}, "a b c"},
      {20, {"x", "y"}, "xy"},
      {23, {"A", "B"}, "AB / twenty-four"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetText(c.id, c.values), c.text) << "id " << c.id;
}

TEST_F(Language, EndsWhenAValueOrNestedTextHoldsItsOwnPlaceholder) {
  WriteFiles(
      "[9]\n"
      "30=[%1%]\n"
      "31=<%#32%>\n"
      "32=again %#31% and %#32%\n"
      "33=%1%%1%\n");
  SetLanguage(9, 0);
  // A value that holds its own placeholder is inserted once, literally.
  EXPECT_EQ(GetText(30, {"%1%"}), "[%1%]");
  // Text 31 inserts 32, which inserts 31 back. The inner "<%#32%>" and the self-reference in 32
  // are left unexpanded, so expansion ends.
  EXPECT_EQ(GetText(31), "<again <%#32%> and %#32%>");
  // The value "%1%%1%" is inserted literally at both places, giving four copies of the
  // placeholder.
  EXPECT_EQ(GetText(33, {"%1%%1%"}), "%1%%1%%1%%1%");
}

// A placeholder that arrives inside an inserted text is filled too, even one filled before.
TEST_F(Language, FillsPlaceholdersInsideInsertedTexts) {
  WriteFiles(
      "[9]\n"
      "130=%1% and %#131%\n"
      "131=see %1%\n"
      "132=%#131% / %#133%\n"
      "133=%2%, %#131%\n");
  SetLanguage(9, 0);
  // X fills text 130's own %1%, and then fills the %1% that arrives with the inserted text 131.
  EXPECT_EQ(GetText(130, {"X"}), "X and see X");
  // Text 132 fills the %2% of 133 with Y and the %1% of 131 with X at both places it appears.
  EXPECT_EQ(GetText(132, {"X", "Y"}), "see X / Y, see X");
}

// Texts that double at every level of nesting stop at 8,192 characters, and soon.
TEST_F(Language, CapsATextThatNestsWithoutEnd) {
  std::string file = "[9]\n";
  // Texts 140 through 179 each name the next text twice around one character, so the expansion
  // doubles at every level. Text 180 does not exist and expands to nothing.
  for (int id = 140; id < 180; ++id) {
    file += std::to_string(id) + "=%#" + std::to_string(id + 1) + "%\u00e4%#" + std::to_string(id + 1) + "%\n";
  }
  WriteFiles(file);
  SetLanguage(9, 0);
  // The watchdog ends the test if the expansion runs too long.
  const testing::BlockingWatchdog watchdog;
  const std::string text = GetText(140);
  // The cap counts code points, not bytes, because each inserted character takes more than one
  // byte.
  EXPECT_EQ(platform::CodePointCount(text), 8192u);
  // The deepest references expand to nothing, so the text begins with the character rather than
  // with a placeholder.
  EXPECT_EQ(text.substr(0, 2), "\u00e4");
}

TEST_F(Language, CaptionsNameTextsByHashAndId) {
  WriteFiles("[9]\n1000=Caption\n");
  SetLanguage(9, 0);
  struct Case {
    // A "#" followed by digits gives a text id. The id is returned even when no text exists (-5)
    // or other characters follow (1000x), and digits that overflow give 0. A caption is translated
    // only when its id has a nonempty text; otherwise it is shown unchanged.
    const char* caption;
    std::int32_t id;
    const char* shown;
  } cases[] = {
      {"#1000", 1000, "Caption"}, {"#", 0, "#"},      {"#0", 0, "#0"}, {"#abc", 0, "#abc"},
      {"Plain", 0, "Plain"},      {"", 0, ""},        {"#-5", -5, "#-5"}, {"#99999999999", 0, "#99999999999"},
      {"#1000x", 1000, "Caption"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTextId(c.caption), c.id) << c.caption;
    EXPECT_EQ(TranslateCaption(c.caption), c.shown) << c.caption;
  }
}

TEST_F(Language, ChecksWhetherTheLanguageFileLoads) {
  // With no language files written, the check fails.
  EXPECT_FALSE(CheckLanguageFile());
  WriteFiles("[9]\n1=x\n");
  EXPECT_TRUE(CheckLanguageFile());
  // A file without the load-test text still loads.
  WriteFiles("[9]\n");
  EXPECT_TRUE(CheckLanguageFile());
  // A directory of that name does not.
  testing::TempDir other;
  other.MakeDirectories(std::string(kLanguageFileName));
  testing::ScopedPlaces elsewhere(PlacesWithLanguageDirectory(other.path()));
  // Forgets the loaded files so the library looks in the new location.
  platform::ForgetLanguageFiles();
  EXPECT_FALSE(CheckLanguageFile());
}

TEST_F(Language, ReportsAnUnloadableFileInTheHostsLanguage) {
  struct Case {
    std::int32_t language;
    const char* text;
  } cases[] = {
      {0, "Sprachen-Datei (OVRoleStat.orl) konnte nicht geladen werden."},
      {7, "Sprachen-Datei (OVRoleStat.orl) konnte nicht geladen werden."},
      {9, "Could not load language file (OVRoleStat.orl)."},
      {12, "Could not load language file (OVRoleStat.orl)."},
  };
  for (const auto& c : cases) {
    testing::ScopedRecordingMessageBox box;
    SetLanguage(c.language, 0);
    ReportLanguageFileError();
    ASSERT_EQ(box->shown().size(), 1u);
    EXPECT_EQ(box->shown()[0].text, c.text);
    EXPECT_EQ(box->shown()[0].title, "Auswertung SB/SK");
    EXPECT_EQ(box->shown()[0].style, 48u | platform::message_box::kTopmost);
  }
}

TEST_F(Language, LibraryCutsALongTextAtACharacterBoundary) {
  // Text 1 is five single-byte characters, one two-byte character and one more single byte: eight
  // bytes in all.
  WriteFiles("[9]\n1=" + std::string(5, 'a') + "\xC3\xBC" + "b\n");
  std::string buffer;
  // With a buffer size of 6, the cut falls before the two-byte character rather than inside it,
  // and 5 bytes are returned.
  EXPECT_EQ(platform::GetResString(kLanguageFileName, 1, buffer, 6, 9, 0), 5);
  EXPECT_EQ(buffer.substr(0, 5), "aaaaa");
  // With room enough, all 8 bytes are returned.
  EXPECT_EQ(platform::GetResString(kLanguageFileName, 1, buffer, 8192, 9, 0), 8);
  // A file name that climbs out of the language directory, like a missing file, gives -1.
  EXPECT_EQ(platform::GetResString("../OVRoleStat.orl", 1, buffer, 8192, 9, 0), -1);
  EXPECT_EQ(platform::GetResString("missing.orl", 1, buffer, 8192, 9, 0), -1);
}

// The language files as they ship, in force for one test.
class ShippedLanguageFiles : public ::testing::Test {
 protected:
  // Points the language directory at the shipped files in the source tree.
  ShippedLanguageFiles() : places_(Shipped()) { platform::ForgetLanguageFiles(); }
  ~ShippedLanguageFiles() override {
    platform::ForgetLanguageFiles();
    SetLanguage(0, 0);
  }

  static platform::Places Shipped() {
    platform::Places places = platform::CurrentPlaces();
    places.languageDirectory = OVR_SOURCE_LANG_DIR;
    return places;
  }

  testing::ScopedPlaces places_;
};

using Section = std::map<std::int32_t, std::string>;

// The named texts of each language file.
const std::pair<std::string_view, std::span<const NamedTextId>> kNamedTextsByFile[] = {
    {kLanguageFileName, kOwnTextIds},
    {kStandardLanguageFileName, kStandardTextIds},
};

// The texts of each section of a shipped language file as the file holds them: the library
// would fill a text missing in German from English and so hide it.
std::map<std::string, Section> SectionsOf(std::string_view fileName) {
  // Opens the shipped file in binary mode so its bytes and line endings come through unchanged.
  std::ifstream in(std::string(OVR_SOURCE_LANG_DIR) + "/" + std::string(fileName), std::ios::binary);
  EXPECT_TRUE(in) << fileName;
  std::map<std::string, Section> sections;
  Section* section = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    // Drops a three-byte prefix from a line that starts with it, and then a trailing carriage
    // return, so ids parse and texts compare as written.
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // A section's name is what lies between '[' and the first ']', e.g. "7" or "7.2". The lines
      // that follow fill that section.
      section = &sections[line.substr(1, line.find(']') - 1)];
    } else if (const auto equals = line.find('='); section != nullptr && equals != std::string::npos) {
      (*section)[std::stoi(line.substr(0, equals))] = line.substr(equals + 1);
    }
  }
  return sections;
}

// Every text the program names is in its file in German and in English, translated unless
// it reads the same in both languages, and no two names share a text.
TEST_F(ShippedLanguageFiles, CarryEveryNamedTextInGermanAndEnglish) {
  const std::set<std::int32_t> sameInBothLanguages = {
      kTextPlugInName, kTextVersionWord, kTextApril,     kTextAugust,     kTextSeptember,
      kTextNovember,   kTextNameHeading, kTextNormalShort, kTextHighShort, kTextSizeShort,
      kTextMedian,     kTextMedianShort, kTextPercentile90Short, kTextLongestShort,
      kTextClassFigure,  // "%1%: %2%", a pattern alone
  };
  std::map<std::int32_t, std::string_view> names;
  for (const auto& [fileName, namedIds] : kNamedTextsByFile) {
    auto sections = SectionsOf(fileName);
    for (const NamedTextId& text : namedIds) {
      // emplace fails when the id is already named, and its iterator gives the earlier name for
      // the message.
      const auto [named, first] = names.emplace(text.id, text.name);
      EXPECT_TRUE(first) << text.name << " and " << named->second << " both name text " << text.id;
      // operator[] inserts an empty entry for a missing section or id, so an absent text fails the
      // checks below as empty.
      const std::string& german = sections["7"][text.id];
      const std::string& english = sections["9"][text.id];
      EXPECT_FALSE(german.empty()) << fileName << " has no German text " << text.id << " (" << text.name << ")";
      EXPECT_FALSE(english.empty()) << fileName << " has no English text " << text.id << " (" << text.name << ")";
      if (!sameInBothLanguages.count(text.id)) {
        EXPECT_NE(german, english) << "text " << text.id << " (" << text.name << ") is not translated";
      }
    }
  }
}

// Each named text lies in the range of ids that GetText reads from the file that holds it.
TEST_F(ShippedLanguageFiles, GiveEveryNamedTextInTheHostsLanguage) {
  // For German and English, each named id must give a nonempty text through GetText, which chooses
  // the file by the id's range.
  for (const std::int32_t language : {7, 9}) {
    SetLanguage(language, 0);
    for (const auto& [fileName, namedIds] : kNamedTextsByFile) {
      for (const NamedTextId& text : namedIds) {
        EXPECT_FALSE(GetText(text.id).empty()) << text.name << " from " << fileName << " in language " << language;
      }
    }
  }
}

}  // namespace
}  // namespace ovr::env
