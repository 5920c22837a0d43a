// The languages a host answers "PI_GetLanguage" with: Windows primary language ids, which
// also name the sections of the language files.
#pragma once

#include <cstdint>

namespace ovpi {

inline constexpr std::int32_t kGermanLanguageId = 7;
inline constexpr std::int32_t kEnglishLanguageId = 9;

}  // namespace ovpi
