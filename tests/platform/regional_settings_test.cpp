// Regional settings: the built-in presets, the names that select them, the process locale.
#include "platform/regional_settings.h"

#include "support/scoped_settings.h"

#include <gtest/gtest.h>

namespace ovr::platform {
namespace {

// This helper is shared by the preset test and the locale tests, so the en-US preset, "system"
// under LC_ALL=C, the C locales and an unknown locale must all yield these same conventions.
void ExpectUnitedStatesConventions(const RegionalSettings& s) {
  EXPECT_EQ(s.dateOrder, DateOrder::MonthDayYear);
  EXPECT_EQ(s.shortDateFormat, "M/d/yyyy");
  EXPECT_EQ(s.longTimeFormat, "h:mm:ss tt");
  EXPECT_EQ(s.decimalSeparator, ".");
  EXPECT_EQ(s.firstDayOfWeek, 0);
  EXPECT_EQ(s.amDesignator, "AM");
  EXPECT_EQ(s.pmDesignator, "PM");
  EXPECT_EQ(s.monthNames[0], "January");
  EXPECT_EQ(s.dayNames[0], "Sunday");
}

TEST(RegionalSettings, PresetsCarryTheirCountrysConventions) {
  const RegionalSettings german = RegionalSettings::GermanGermany();
  EXPECT_EQ(german.name, "de-DE");
  EXPECT_EQ(german.dateOrder, DateOrder::DayMonthYear);
  EXPECT_EQ(german.shortDateFormat, "dd.MM.yyyy");
  EXPECT_EQ(german.longTimeFormat, "HH:mm:ss");
  EXPECT_EQ(german.decimalSeparator, ",");
  EXPECT_EQ(german.firstDayOfWeek, 1);
  // The German preset has an empty AM designator rather than an English one.
  EXPECT_EQ(german.amDesignator, "");
  EXPECT_EQ(german.monthNames[2], "M\xC3\xA4rz");
  EXPECT_EQ(german.dayNames[0], "Sonntag");

  const RegionalSettings american = RegionalSettings::EnglishUnitedStates();
  EXPECT_EQ(american.name, "en-US");
  ExpectUnitedStatesConventions(american);
}

// Named accepts only the exact preset names and "system": a trailing space, other letter case or
// an unknown name gives no value, and "system" reads the process locale, here set to C through
// LC_ALL.
TEST(RegionalSettings, NamedSelectsAPresetOrTheSystem) {
  ovr::testing::ScopedEnvironment locale("LC_ALL", "C");
  EXPECT_EQ(RegionalSettings::Named("de-DE")->name, "de-DE");
  EXPECT_EQ(RegionalSettings::Named("en-US")->name, "en-US");
  const auto system = RegionalSettings::Named("system");
  ASSERT_TRUE(system.has_value());
  ExpectUnitedStatesConventions(*system);
  for (const char* unknown : {"", "fr-FR", "german", "de-DE ", "System"}) {
    EXPECT_FALSE(RegionalSettings::Named(unknown).has_value()) << '"' << unknown << '"';
  }
}

TEST(RegionalSettings, TheCLocaleReadsAsUnitedStates) {
  for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
    // The environment guard lives inside the loop body, so each locale name is set for one
    // iteration only.
    ovr::testing::ScopedEnvironment locale("LC_ALL", name);
    SCOPED_TRACE(name);
    ExpectUnitedStatesConventions(RegionalSettings::FromProcessLocale());
  }
}

// A locale name that the system cannot resolve still yields full settings rather than failing.
TEST(RegionalSettings, AnUnknownLocaleFallsBackToUnitedStates) {
  ovr::testing::ScopedEnvironment locale("LC_ALL", "xx_YY.NOT-A-CODESET");
  ExpectUnitedStatesConventions(RegionalSettings::FromProcessLocale());
}

TEST(RegionalSettings, CurrentSettingsCanBeReplaced) {
  // The guard starts from en-US, so the replacement shows up as a change of the decimal separator
  // from "." to ",".
  ovr::testing::ScopedRegionalSettings scoped(RegionalSettings::EnglishUnitedStates());
  EXPECT_EQ(CurrentRegionalSettings().name, "en-US");
  SetCurrentRegionalSettings(RegionalSettings::GermanGermany());
  EXPECT_EQ(CurrentRegionalSettings().decimalSeparator, ",");
}

}  // namespace
}  // namespace ovr::platform
