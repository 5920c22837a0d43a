// The priority classes.
#include "evaluation/priority_class.h"

#include "evaluation/report_schema.h"
#include "platform/text.h"

#include <string>

namespace ovr::evaluation {

PriorityClass ClassifyPriority(std::string_view priority) {
  const std::string upper = platform::ToUpper(priority);
  if (upper.empty() || upper == "NORMAL" || upper == "1") return PriorityClass::Normal;
  if (upper == "HOCH" || upper == "2") return PriorityClass::High;
  if (upper == "FRIST" || upper == "3") return PriorityClass::DeadLine;
  if (upper == "MSG" || upper == "4") return PriorityClass::UrgentMessage;
  if (upper == "EDIT" || upper == "5") return PriorityClass::Blocked;
  return PriorityClass::None;
}

std::string_view PriorityClassName(PriorityClass priorityClass) {
  return priorityClass == PriorityClass::None ? std::string_view() : PriorityColumnOf(priorityClass).machineName;
}

std::optional<PriorityClass> PriorityClassNamed(std::string_view name) {
  for (const PriorityClass priorityClass : kPriorityClasses) {
    if (PriorityClassName(priorityClass) == name) return priorityClass;
  }
  return std::nullopt;
}

std::string_view PriorityClassValue(PriorityClass priorityClass) {
  switch (priorityClass) {
    case PriorityClass::Normal: return "NORMAL";
    case PriorityClass::High: return "HOCH";
    case PriorityClass::DeadLine: return "FRIST";
    case PriorityClass::UrgentMessage: return "MSG";
    case PriorityClass::Blocked: return "EDIT";
    case PriorityClass::None: break;
  }
  return "";
}

}  // namespace ovr::evaluation
