// Fuzz target: the metadata of any file name, decoded, and any length text.
#include "logs/dictation_name.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  std::string value;
  for (const int field : {ovr::logs::kFieldAuthor, ovr::logs::kFieldTypist, ovr::logs::kFieldState,
                          ovr::logs::kFieldLength, ovr::logs::kFieldPriority}) {
    if (ovr::logs::GetDictationInfo(field, name, value)) ovr::logs::LengthToSeconds(value);
  }
  ovr::logs::DecodeNameText(name);
  return 0;
}
