// The period the insights set beside the chosen one: the period just before it (as many
// calendar months, years or days), or the same dates a year earlier; and how the outputs name it.
#pragma once

#include "evaluation/period_summary.h"
#include "plugin/evaluation_period.h"

#include <optional>
#include <string>

namespace ovr::plugin {

// Before a month range the same number of calendar months just before it (January gives
// December of the year before); before years as many years; before free days as many days,
// the times of day kept. A year earlier: the same months or years a year earlier, or the same
// dates, 29 February giving 28 February. None for CompareWith::None or a period without dates.
std::optional<EvaluationPeriod> ComparedPeriod(const EvaluationPeriod& period, evaluation::CompareWith compareWith);

// The period's labels as one text: the label alone when both are equal, else "start - end".
std::string PeriodLabel(const EvaluationPeriod& period);

}  // namespace ovr::plugin
