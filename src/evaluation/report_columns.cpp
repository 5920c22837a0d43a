// The third column of the report.
#include "evaluation/report_columns.h"

#include "env/startup_values.h"
#include "logs/dictation_enums.h"

namespace ovr::evaluation {

std::optional<ThirdColumn> ThirdColumnOf(std::int32_t evaluationType) {
  if (evaluationType == logs::etByAuthor) return ThirdColumn{10103, "total"};
  if (evaluationType == logs::etByTypist) {
    return env::Startup().WithCirculate ? ThirdColumn{10112, "written"} : ThirdColumn{10104, "finished"};
  }
  return std::nullopt;
}

}  // namespace ovr::evaluation
