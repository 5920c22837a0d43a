// The process-wide start-up values.
#include "env/startup_values.h"

namespace ovr::env {

StartupValues& Startup() {
  static StartupValues values;
  return values;
}

}  // namespace ovr::env
