// The one start-up: which regional settings a locale and a language choose, the language the
// process locale speaks, a language's page tag, and the start-up putting the rule in force
// unless the host chose itself.
#include "env/plugin_startup.h"

#include "env/startup_values.h"
#include "env/warnings.h"
#include "ovpi/language_ids.h"
#include "platform/regional_settings.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace ovr::env {
namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup LookupIn(const Environment& environment) {
  return [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
}

constexpr std::int32_t kGerman = ovpi::kGermanLanguageId;
constexpr std::int32_t kEnglish = ovpi::kEnglishLanguageId;

// Every locale named counts as installed, whatever this machine has.
bool EveryLocale(std::string_view) { return true; }

TEST(RegionalSettingsOfLanguage, ALocaleThatSaysNothingFollowsTheLanguage) {
  const struct {
    Environment environment;
    std::int32_t language;
    std::optional<std::string> chosen;  // no value: chosen outside
  } cases[] = {
      {{}, kGerman, "de-DE"},
      {{}, kEnglish, "en-US"},
      {{}, 0, "en-US"},
      {{{"LANG", "C"}}, kGerman, "de-DE"},
      {{{"LANG", "POSIX"}}, kGerman, "de-DE"},
      {{{"LANG", "C.UTF-8"}}, kGerman, "de-DE"},
      {{{"LANG", "C.UTF-8"}}, kEnglish, "en-US"},
      {{{"LANG", ""}}, kGerman, "de-DE"},  // empty is unset
      {{{"LANG", "en_US.UTF-8"}}, kGerman, std::nullopt},
      {{{"LANG", "de_DE.UTF-8"}}, kEnglish, std::nullopt},
      // The first variable set decides, in the order the C library reads them.
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, kEnglish, "en-US"},
      {{{"LC_TIME", "fr_FR.UTF-8"}, {"LANG", "C"}}, kGerman, std::nullopt},
      {{{"LC_ALL", ""}, {"LC_TIME", "C.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, kGerman, "de-DE"},
      // The messages' locale says nothing about dates.
      {{{"LC_MESSAGES", "en_US.UTF-8"}}, kGerman, "de-DE"},
      {{{"OVROLESTAT_REGIONAL", "en-US"}}, kGerman, std::nullopt},
      {{{"OVROLESTAT_REGIONAL", ""}, {"LANG", "C"}}, kGerman, "de-DE"},
  };
  for (const auto& c : cases) {
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    SCOPED_TRACE(described + "language " + std::to_string(c.language));
    EXPECT_EQ(RegionalSettingsOfLanguage(c.language, LookupIn(c.environment), EveryLocale), c.chosen);
  }
}

// A locale that is set but not installed gives the C library's US dates: the language decides,
// as for a locale that says nothing, so that German texts never come with US dates.
TEST(RegionalSettingsOfLanguage, ALocaleThatIsNotInstalledFollowsTheLanguage) {
  const Environment german = {{"LANG", "de_DE.UTF-8"}};
  const auto installedOnly = [](std::string_view locale) { return locale == "en_US.UTF-8"; };
  EXPECT_EQ(RegionalSettingsOfLanguage(kGerman, LookupIn(german), installedOnly), "de-DE");
  EXPECT_EQ(RegionalSettingsOfLanguage(kEnglish, LookupIn(german), installedOnly), "en-US");
  EXPECT_EQ(RegionalSettingsOfLanguage(kGerman, LookupIn({{"LANG", "en_US.UTF-8"}}), installedOnly), std::nullopt);
  // The C library's own answer: a locale of a made-up name is never installed, its own C is.
  EXPECT_FALSE(platform::LocaleIsInstalled("xx_NOWHERE.UTF-8"));
  EXPECT_TRUE(platform::LocaleIsInstalled("C"));
}

TEST(LanguageOfProcessLocale, IsGermanOnlyForAGermanMessagesLocale) {
  const struct {
    Environment environment;
    std::int32_t language;
  } cases[] = {
      {{}, kEnglish},
      {{{"LANG", "de_DE.UTF-8"}}, kGerman},
      {{{"LANG", "de_AT"}}, kGerman},
      {{{"LANG", "C.UTF-8"}}, kEnglish},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, kEnglish},
      {{{"LC_ALL", "de_CH.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, kGerman},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageOfProcessLocale(LookupIn(c.environment)), c.language) << c.environment.size();
  }
}

TEST(LanguageTag, NamesGermanAndEnglishPages) {
  EXPECT_EQ(LanguageTag(kGerman), "de");
  EXPECT_EQ(LanguageTag(kEnglish), "en");
  EXPECT_EQ(LanguageTag(0), "en");  // the texts fall back to English
}

// The start-up puts the rule's settings in force for the host's language, unless the host
// chose them or the locale says something.
TEST(StartUp, PutsTheRegionalSettingsOfTheRuleInForce) {
  const struct {
    const char* lang;
    std::int32_t language;
    std::optional<std::string> chosen;
    const char* inForce;
  } cases[] = {
      {"C.UTF-8", kGerman, std::nullopt, "de-DE"},
      {"C.UTF-8", kEnglish, std::nullopt, "en-US"},
      {nullptr, kEnglish, std::nullopt, "en-US"},
      {"C.UTF-8", kGerman, "en-US", "en-US"},
      // An installed locale that says something keeps the settings in force; one the machine
      // does not have says nothing.
      {"en_US.UTF-8", kGerman, std::nullopt, platform::LocaleIsInstalled("en_US.UTF-8") ? "before" : "de-DE"},
      {"xx_NOWHERE.UTF-8", kGerman, std::nullopt, "de-DE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang ? c.lang : "unset") + " " + std::to_string(c.language));
    const testing::ScopedStartupValues startup;
    const testing::ScopedEnvironment lcAll("LC_ALL", nullptr);
    const testing::ScopedEnvironment lcTime("LC_TIME", nullptr);
    const testing::ScopedEnvironment lang("LANG", c.lang);
    platform::RegionalSettings before = platform::RegionalSettings::GermanGermany();
    before.name = "before";
    const testing::ScopedRegionalSettings regional(before);
    Startup().languageId = c.language;
    StartupChoices choices;
    choices.withCirculate = true;
    choices.regional = c.chosen;
    EXPECT_TRUE(StartUp(choices));
    EXPECT_EQ(platform::CurrentRegionalSettings().name, c.inForce);
    EXPECT_TRUE(Startup().WithCirculate);
    EXPECT_FALSE(Startup().caption.empty());
  }
}

// The host's setting "Regional" chooses the regional settings where the host's own option
// does not; "system" and a value it cannot take leave them to the rule, the latter with a
// warning that names the setting.
TEST(StartUp, TakesTheRegionalSettingsTheHostsUserChose) {
  const struct {
    const char* setting;  // nullptr: not set
    std::int32_t language;
    std::optional<std::string> option;
    const char* inForce;
    bool warned;
  } cases[] = {
      {"en-US", kGerman, std::nullopt, "en-US", false},
      {"de-DE", kEnglish, std::nullopt, "de-DE", false},
      {" en-US ", kGerman, std::nullopt, "en-US", false},
      {"system", kGerman, std::nullopt, "de-DE", false},  // the locale says nothing: the language
      {nullptr, kEnglish, std::nullopt, "en-US", false},
      {"fr-FR", kGerman, std::nullopt, "de-DE", true},
      {"de-DE", kEnglish, "en-US", "en-US", false},  // the host's option comes first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "unset") + " " + std::to_string(c.language));
    const testing::ScopedStartupValues startup;
    const testing::ScopedEnvironment lcAll("LC_ALL", nullptr);
    const testing::ScopedEnvironment lcTime("LC_TIME", nullptr);
    const testing::ScopedEnvironment lang("LANG", "C.UTF-8");
    const testing::ScopedRegionalSettings regional(platform::RegionalSettings::EnglishUnitedStates());
    testing::ScopedTestHost host;
    if (c.setting) host->AnswerSetting("Regional", c.setting);
    ForgetWarnings();
    Startup().languageId = c.language;
    StartupChoices choices;
    choices.withCirculate = false;
    choices.regional = c.option;
    EXPECT_TRUE(StartUp(choices));
    EXPECT_EQ(platform::CurrentRegionalSettings().name, c.inForce);
    bool warned = false;
    for (const auto& trace : host->traces()) warned = warned || trace.text.find("Regional") != std::string::npos;
    EXPECT_EQ(warned, c.warned);
  }
  ForgetWarnings();
}

}  // namespace
}  // namespace ovr::env
