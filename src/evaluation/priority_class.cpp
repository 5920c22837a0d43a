// The priority classes.
#include "evaluation/priority_class.h"

#include "evaluation/report_schema.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace ovr::evaluation {
namespace {

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

PriorityClass ClassifyPriority(std::string_view priority) {
  // Every value of the table is short ASCII: a longer value, or one with other characters after
  // upper-casing, is in no class. The insights classify every record, so ASCII is upper-cased
  // here without the Unicode mapping.
  const bool ascii = priority.size() <= 8 && std::all_of(priority.begin(), priority.end(), [](char c) {
                       return static_cast<unsigned char>(c) < 0x80;
                     });
  const std::string upper = ascii ? AsciiUpper(priority) : platform::ToUpper(priority);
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
