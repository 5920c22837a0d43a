// The host's boundary around a call into a plug-in: whatever the call throws comes back as a
// text for the trace and the user, and never travels on into Qt.
#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace ovhost {

template <typename Call>
std::optional<QString> FailureOf(Call&& call) {
  try {
    call();
    return std::nullopt;
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QStringLiteral("an unknown error");
  }
}

}  // namespace ovhost
