// The name a plug-in gives itself, for trace lines and messages; a plug-in that cannot say
// (no object, an empty name, a throwing call) is "plug-in".
#pragma once

#include "ovpi/interfaces.h"

#include <memory>
#include <string>

namespace ovhost {

inline std::string PlugInNameOf(const std::shared_ptr<ovpi::icPlugin>& plugIn) {
  if (!plugIn) return "plug-in";
  try {
    std::string name = plugIn->PlugInName();
    return name.empty() ? "plug-in" : name;
  } catch (...) {
    return "plug-in";
  }
}

}  // namespace ovhost
