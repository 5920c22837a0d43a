// The pieces of report text.
#include "evaluation/xml_text.h"

#include "platform/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ovr::evaluation {
namespace {

bool AllowedInXml(std::int32_t c) {
  if (c < 0) return false;  // an invalid UTF-8 byte
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF;
}

// At least `digits` digits, a minus sign in front of negative values.
std::string ZeroPadded(std::int64_t value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%0*lld", value < 0 ? "-" : "", digits,
                static_cast<long long>(value < 0 ? -value : value));
  return text;
}

std::string FormatThousandths(long long thousandths, const platform::RegionalSettings& settings) {
  const long long whole = std::llabs(thousandths) / 1000;
  const long long fraction = std::llabs(thousandths) % 1000;
  char text[64];
  std::snprintf(text, sizeof text, "%s%lld%s%03lld", thousandths < 0 ? "-" : "", whole,
                settings.decimalSeparator.c_str(), fraction);
  return text;
}


}  // namespace

void AddXMLLine(std::string& buffer, std::string_view line) {
  buffer.append(line);
  buffer.append("\r\n");
}

std::string ConvertToXMLText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() * 5);
  platform::ForEachCodePoint(text, [&](std::int32_t c, std::string_view) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      escaped.push_back(static_cast<char>(c));
    } else {
      escaped.append("&#").append(std::to_string(AllowedInXml(c) ? c : '?')).push_back(';');
    }
  });
  return escaped;
}

std::string FormatLength(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  return ZeroPadded(hours, 2) + ":" + ZeroPadded(minutes, 2) + ":" + ZeroPadded(seconds, 2);
}

std::string FormatSizeMB(double megabytes, const platform::RegionalSettings& settings) {
  // From 2^53 on every double is whole, and its thousandths would not fit 64 bits.
  if (!(std::fabs(megabytes) < 0x1p53)) {
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f%s000", megabytes, settings.decimalSeparator.c_str());
    return whole;
  }
  // Rounded to thousandths, halves away from zero.
  return FormatThousandths(std::llround(megabytes * 1000.0), settings);
}

std::string FormatSizeMBOfBytes(std::int64_t bytes, const platform::RegionalSettings& settings) {
  // A thousandth of an MB is 1,024 bytes: round the exact quotient, halves away from zero.
  const unsigned long long absolute = bytes < 0 ? 0ULL - static_cast<unsigned long long>(bytes)
                                                : static_cast<unsigned long long>(bytes);
  const auto thousandths = static_cast<long long>((absolute + 512) / 1024);
  return FormatThousandths(bytes < 0 ? -thousandths : thousandths, settings);
}

}  // namespace ovr::evaluation
