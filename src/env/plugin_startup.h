// The one start-up both hosts call once the host's language and files are in the start values
// (env/startup_values.h): the circulation setting, the language, the regional settings, the
// language file and the caption. Regional settings follow one rule: chosen by the host (an
// option, or the host setting "Regional": de-DE or en-US; "system" leaves them to what
// follows), else by the setting OVROLESTAT_REGIONAL or a process locale that says something;
// a locale that says nothing (unset, "C", "POSIX", "C.UTF-8", or one that is not installed)
// follows the language.
#pragma once

#include "platform/regional_settings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ovr::env {

// What a host chooses itself; every choice left open is made by the start-up.
struct StartupChoices {
  std::optional<bool> withCirculate;   // none: the setting ZA2000 WithCirculate
  std::optional<std::string> regional;  // "de-DE", "en-US" or "system"; none: the rule
};

// Reads an environment variable: null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;
const char* ProcessEnvironment(const char* name);

// Whether the C library has a locale of that name installed.
using LocaleCheck = std::function<bool(std::string_view)>;

// The regional settings the rule gives a host's language when nothing outside the program
// chooses them: "de-DE" for German, "en-US" for any other language; no value when the
// setting OVROLESTAT_REGIONAL or an installed locale that says something chooses them.
std::optional<std::string> RegionalSettingsOfLanguage(std::int32_t languageId,
                                                      const EnvironmentLookup& lookup = ProcessEnvironment,
                                                      const LocaleCheck& installed = platform::LocaleIsInstalled);

// The language the process locale's messages speak: German for a locale starting "de", else English.
std::int32_t LanguageOfProcessLocale(const EnvironmentLookup& lookup = ProcessEnvironment);

// "de" for German, "en" for any other language: the language of a page.
std::string_view LanguageTag(std::int32_t languageId);

// The host setting that chooses the regional settings, and its values.
inline constexpr std::string_view kRegionalSetting = "Regional";
inline constexpr std::string_view kSystemRegional = "system";

// The regional settings the host's user chose in the host setting "Regional": "de-DE" or
// "en-US"; no value for "system", for none, and (with a warning) for anything else.
std::optional<std::string> HostRegionalChoice();

// Puts the start values and the regional settings in force. False after telling the user that
// the language file cannot be loaded.
bool StartUp(const StartupChoices& choices = {});

}  // namespace ovr::env
