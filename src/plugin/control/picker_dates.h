// The date-and-time pickers hold QDateTime values; the run works with OleDate.
#pragma once

#include "platform/ole_date.h"

#include <QDateTime>

namespace ovr::plugin {

inline QDateTime ToQDateTime(const platform::OleDate& value) {
  // An empty OleDate becomes a null QDateTime, and FromQDateTime turns an invalid one back into an
  // empty OleDate, so emptiness survives the round trip.
  if (!value.HasValue()) return {};
  const auto parts = value.Parts();
  return QDateTime(QDate(parts.year, parts.month, parts.day), QTime(parts.hour, parts.minute, parts.second));
}

inline platform::OleDate FromQDateTime(const QDateTime& value) {
  if (!value.isValid()) return {};
  const QDate date = value.date();
  const QTime time = value.time();
  // Only whole seconds pass: 12:30:45.678 comes back as 12:30:45.
  return platform::OleDate::FromParts(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                                      time.second());
}

}  // namespace ovr::plugin
