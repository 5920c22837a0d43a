// The one start-up both hosts call.
#include "env/plugin_startup.h"

#include "env/configuration.h"
#include "env/host_setting.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "env/warnings.h"
#include "ovpi/language_ids.h"
#include "platform/regional_settings.h"
#include "platform/text.h"

#include <cstdlib>

namespace ovr::env {
namespace {

// A locale value that names no region of its own.
bool SaysNothing(std::string_view locale) { return locale == "C" || locale == "POSIX" || locale.starts_with("C."); }

// The first of the variables that is set and not empty; empty for none.
std::string_view FirstSet(std::initializer_list<const char*> variables, const EnvironmentLookup& lookup) {
  // Variables are tried in the order given, so the earlier one wins: for the time locale LC_ALL
  // outranks LC_TIME, which outranks LANG.
  for (const char* variable : variables) {
    const char* value = lookup(variable);
    // A variable set to the empty string counts as unset and the search goes on. The view returned
    // points into the lookup's own storage; nothing is copied.
    if (value != nullptr && *value != '\0') return value;
  }
  // Callers read an empty view as "nothing chosen": the same answer as every variable being unset.
  return {};
}

}  // namespace

// std::getenv gives null for an unset variable, which is what EnvironmentLookup expects.
const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

std::optional<std::string> RegionalSettingsOfLanguage(std::int32_t languageId, const EnvironmentLookup& lookup,
                                                      const LocaleCheck& installed) {
  // Any non-empty value stops the rule, whatever it says. The setting itself is not read here.
  if (!FirstSet({"OVROLESTAT_REGIONAL"}, lookup).empty()) return std::nullopt;
  // A locale the machine does not have gives the "C" locale's US dates: it says nothing either.
  const std::string_view locale = FirstSet({"LC_ALL", "LC_TIME", "LANG"}, lookup);
  // The installed check runs only for a locale that names a region, because of the short-circuit.
  // Example: LANG=de_DE.UTF-8, installed, gives no value. LANG=C.UTF-8 or an uninstalled locale
  // falls through to the language.
  if (!locale.empty() && !SaysNothing(locale) && installed(locale)) return std::nullopt;
  // Every language id other than German, including 0 before the host names one, gives "en-US".
  return languageId == ovpi::kGermanLanguageId ? "de-DE" : "en-US";
}

std::int32_t LanguageOfProcessLocale(const EnvironmentLookup& lookup) {
  // Only the prefix is compared. LANG=de_AT.UTF-8 gives German; "C", unset or "fr_FR" gives
  // English. LC_MESSAGES, not LC_TIME, ranks second here.
  return FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}, lookup).starts_with("de") ? ovpi::kGermanLanguageId
                                                                              : ovpi::kEnglishLanguageId;
}

std::string_view LanguageTag(std::int32_t languageId) {
  return languageId == ovpi::kGermanLanguageId ? "de" : "en";
}

std::optional<std::string> HostRegionalChoice() {
  // HostSetting already answers "none" when there is no host, no action, no answer or a failing
  // host.
  const auto chosen = HostSetting(kRegionalSetting);
  if (!chosen) return std::nullopt;
  // Blanks are trimmed before comparing, so " de-DE " is accepted. The comparison with "system" is
  // case-sensitive.
  const std::string value(platform::TrimBlanks(*chosen));
  if (value == kSystemRegional) return std::nullopt;
  if (platform::RegionalSettings::Named(value)) return value;
  // The four values fill the text's numbered placeholders in order: the setting name, the
  // untrimmed answer, the accepted values and the default word.
  Warn(GetText(kTextBadChoiceSetting, {std::string(kRegionalSetting), *chosen, "system, de-DE, en-US",
                                       std::string(kSystemRegional)}));
  return std::nullopt;
}

bool StartUp(const StartupChoices& choices) {
  auto& startup = Startup();
  // The host's own choice wins. Otherwise the stored setting is read, and false is the default.
  startup.WithCirculate =
      choices.withCirculate ? *choices.withCirculate : ReadBoolSetting("ZA2000", "WithCirculate", false);
  SetLanguage(startup.languageId, startup.subLanguageId);
  // Precedence: the host's explicit option, then the host setting, then the rule.
  auto regional = choices.regional ? choices.regional : HostRegionalChoice();
  if (!regional) regional = RegionalSettingsOfLanguage(startup.languageId);
  if (regional) {
    // When no value results, or the name is unknown, the regional settings already in force stay.
    if (const auto settings = platform::RegionalSettings::Named(*regional)) platform::SetCurrentRegionalSettings(*settings);
  }
  // The language file is checked only after the regional settings are set, so they hold even when
  // start-up fails.
  if (!CheckLanguageFile()) {
    ReportLanguageFileError();
    return false;
  }
  // The caption is set only on success and stays empty after a failed start-up.
  startup.caption = GetText(kTextPlugInCaption);
  return true;
}

}  // namespace ovr::env
