// One author or typist of an evaluation with its counters, length and size totals.
// It stores values only; the person collection does the counting.
#pragma once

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

  std::int32_t CountWritten() const { return countWritten_; }
  void setCountWritten(std::int32_t value) { countWritten_ = value; }
  std::int32_t CountFinished() const { return countFinished_; }
  void setCountFinished(std::int32_t value) { countFinished_ = value; }
  std::int32_t CountUnFinished() const { return countUnFinished_; }
  void setCountUnFinished(std::int32_t value) { countUnFinished_ = value; }
  std::int32_t CountPrioNormal() const { return countPrioNormal_; }
  void setCountPrioNormal(std::int32_t value) { countPrioNormal_ = value; }
  std::int32_t CountPrioHigh() const { return countPrioHigh_; }
  void setCountPrioHigh(std::int32_t value) { countPrioHigh_ = value; }
  std::int32_t CountPrioDeadLine() const { return countPrioDeadLine_; }
  void setCountPrioDeadLine(std::int32_t value) { countPrioDeadLine_ = value; }
  std::int32_t CountPrioUrgentMessage() const { return countPrioUrgentMessage_; }
  void setCountPrioUrgentMessage(std::int32_t value) { countPrioUrgentMessage_ = value; }
  std::int32_t CountPrioBlocked() const { return countPrioBlocked_; }
  void setCountPrioBlocked(std::int32_t value) { countPrioBlocked_ = value; }

  std::int32_t TotalLength_Hours() const { return totalLengthHours_; }
  void setTotalLength_Hours(std::int32_t value) { totalLengthHours_ = value; }
  std::int32_t TotalLength_Minutes() const { return totalLengthMinutes_; }
  void setTotalLength_Minutes(std::int32_t value) { totalLengthMinutes_ = value; }
  std::int32_t TotalLength_Seconds() const { return totalLengthSeconds_; }
  void setTotalLength_Seconds(std::int32_t value) { totalLengthSeconds_ = value; }
  // The size in MB of 1,024,000 bytes. Kept as exact bytes, so that sums never round.
  double TotalSizeMB() const { return static_cast<double>(totalSizeBytes_) / kBytesPerMB; }
  void setTotalSizeMB(double value) { totalSizeBytes_ = BytesOfMB(value); }
  std::int64_t TotalSizeBytes() const { return totalSizeBytes_; }
  void setTotalSizeBytes(std::int64_t value) { totalSizeBytes_ = value; }

 private:
  std::string key_;
  std::string description_;
  std::int32_t countWritten_ = 0;
  std::int32_t countFinished_ = 0;
  std::int32_t countUnFinished_ = 0;
  std::int32_t countPrioNormal_ = 0;
  std::int32_t countPrioHigh_ = 0;
  std::int32_t countPrioDeadLine_ = 0;
  std::int32_t countPrioUrgentMessage_ = 0;
  std::int32_t countPrioBlocked_ = 0;
  std::int32_t totalLengthHours_ = 0;
  std::int32_t totalLengthMinutes_ = 0;
  std::int32_t totalLengthSeconds_ = 0;
  std::int64_t totalSizeBytes_ = 0;
};

}  // namespace ovr::evaluation
