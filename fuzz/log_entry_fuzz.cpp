// Fuzz target: any bytes as a log file; the lookups of several events in one pass must equal
// their separate lookups.
#include "logs/log_entry.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    char name[] = "/tmp/ovrolestat-fuzz-log-XXXXXX";
    const int descriptor = ::mkstemp(name);
    if (descriptor < 0) std::abort();
    ::close(descriptor);
    return std::string(name);
  }();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  const std::int32_t codes[] = {102, 999, 501, 0, 401, 122};
  const auto together = ovr::logs::GetLogEntries(path, codes);
  for (std::size_t i = 0; i < std::size(codes); ++i) {
    if (!(together[i] == ovr::logs::GetLogEntry(path, codes[i]))) std::abort();
    ovr::logs::EventDateTime(together[i]);
  }
  return 0;
}
