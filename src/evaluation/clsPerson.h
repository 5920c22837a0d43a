// One author or typist of an evaluation with the tally of its dictations.
// It stores values only; the person collection does the counting.
#pragma once

#include "evaluation/tally.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::evaluation {

// A report's MB: 1,024 times 1,000 bytes.
inline constexpr double kBytesPerMB = 1024.0 * 1000.0;

// The bytes of a size in MB, rounded, and held within the 64-bit range.
inline std::int64_t BytesOfMB(double megabytes) {
  const double bytes = megabytes * kBytesPerMB;
  if (!(bytes < 0x1p63)) return megabytes != megabytes ? 0 : INT64_MAX;
  if (!(bytes > -0x1p63)) return INT64_MIN;
  return std::llround(bytes);
}

class clsPerson {
 public:
  const std::string& Key() const { return key_; }
  void setKey(std::string_view value) { key_ = value; }
  const std::string& Description() const { return description_; }
  void setDescription(std::string_view value) { description_ = value; }

  std::int32_t CountWritten() const { return tally_.written; }
  void setCountWritten(std::int32_t value) { tally_.written = value; }
  std::int32_t CountFinished() const { return tally_.finished; }
  void setCountFinished(std::int32_t value) { tally_.finished = value; }
  std::int32_t CountUnFinished() const { return tally_.unfinished; }
  void setCountUnFinished(std::int32_t value) { tally_.unfinished = value; }
  std::int32_t CountPrioNormal() const { return tally_.normal; }
  void setCountPrioNormal(std::int32_t value) { tally_.normal = value; }
  std::int32_t CountPrioHigh() const { return tally_.high; }
  void setCountPrioHigh(std::int32_t value) { tally_.high = value; }
  std::int32_t CountPrioDeadLine() const { return tally_.deadline; }
  void setCountPrioDeadLine(std::int32_t value) { tally_.deadline = value; }
  std::int32_t CountPrioUrgentMessage() const { return tally_.urgent; }
  void setCountPrioUrgentMessage(std::int32_t value) { tally_.urgent = value; }
  std::int32_t CountPrioBlocked() const { return tally_.blocked; }
  void setCountPrioBlocked(std::int32_t value) { tally_.blocked = value; }

  std::int32_t TotalLength_Hours() const { return tally_.hours; }
  void setTotalLength_Hours(std::int32_t value) { tally_.hours = value; }
  std::int32_t TotalLength_Minutes() const { return tally_.minutes; }
  void setTotalLength_Minutes(std::int32_t value) { tally_.minutes = value; }
  std::int32_t TotalLength_Seconds() const { return tally_.seconds; }
  void setTotalLength_Seconds(std::int32_t value) { tally_.seconds = value; }
  // The size in MB of 1,024,000 bytes. Kept as exact bytes, so that sums never round.
  double TotalSizeMB() const { return static_cast<double>(tally_.sizeBytes) / kBytesPerMB; }
  void setTotalSizeMB(double value) { tally_.sizeBytes = BytesOfMB(value); }
  std::int64_t TotalSizeBytes() const { return tally_.sizeBytes; }
  void setTotalSizeBytes(std::int64_t value) { tally_.sizeBytes = value; }

  // Every counter at once, as the person collection counts.
  const Tally& Counted() const { return tally_; }
  Tally& Counted() { return tally_; }

 private:
  std::string key_;
  std::string description_;
  Tally tally_;
};

}  // namespace ovr::evaluation
