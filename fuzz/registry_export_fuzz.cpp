// Fuzz target: the registry export parser takes any bytes without failing.
#include "platform/registry_export.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ovr::platform::ParseRegistryExport(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
