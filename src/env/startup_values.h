// The process-wide values that the plug-in's start-up gathers from its host, one set per
// process, each empty (0, "", false) until start-up fills it.
#pragma once

#include "ovpi/interfaces.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ovr::env {

struct StartupValues {
  std::shared_ptr<ovpi::icPlugin> plugIn;  // sender of every host action
  std::int32_t languageId = 0;
  std::int32_t subLanguageId = 0;
  std::string networkOVMCFFile;  // the network workflow configuration file
  bool WithCirculate = false;    // finished dictations circulate as ".wrk" instead of ".erl"
  std::string caption;           // the plug-in caption, also the default message-box title
};

StartupValues& Startup();

}  // namespace ovr::env
