// Fuzz target: any bytes as a log file; the lookups of several events in one pass must equal
// their separate lookups.
#include "logs/log_entry.h"
#include "scratch_dir.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = ovr::fuzz::ScratchDirectory() + "/entries.log";
  ovr::fuzz::WriteScratchFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  const std::int32_t codes[] = {102, 999, 501, 0, 401, 122};
  const auto together = ovr::logs::GetLogEntries(path, codes);
  for (std::size_t i = 0; i < std::size(codes); ++i) {
    if (!(together[i] == ovr::logs::GetLogEntry(path, codes[i]))) std::abort();
    ovr::logs::EventDateTime(together[i]);
  }
  return 0;
}
