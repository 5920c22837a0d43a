// Fuzz target: reading a date-time from any text gives a valid date-time or none, under both
// regional presets, and a value read back formats without failing.
#include "platform/date_time_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using ovr::platform::RegionalSettings;
  for (const auto& settings : {RegionalSettings::GermanGermany(), RegionalSettings::EnglishUnitedStates()}) {
    const auto value = ovr::platform::ParseDateTime(text, settings);
    if (!value) continue;
    const auto parts = value.Parts();
    if (!ovr::platform::IsValidDate(parts.year, parts.month, parts.day) || parts.hour > 23 || parts.minute > 59 ||
        parts.second > 59) {
      std::abort();
    }
    ovr::platform::FormatDateTime(value, settings.longDateFormat + " " + settings.longTimeFormat, settings);
  }
  return 0;
}
