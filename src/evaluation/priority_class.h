// The priority classes of the report's priority columns, and which class a record's priority
// value falls in.
#pragma once

#include <optional>
#include <string_view>

namespace ovr::evaluation {

enum class PriorityClass { Normal, High, DeadLine, UrgentMessage, Blocked, None };

// The value upper-cased (not trimmed) against the table: "", "NORMAL", "1" normal; "HOCH", "2"
// high; "FRIST", "3" deadline; "MSG", "4" urgent message; "EDIT", "5" blocked; anything else
// none.
PriorityClass ClassifyPriority(std::string_view priority);

// The five classes in column order, and their names on the command line and in the machine
// formats ("normal", "high", "deadline", "urgent", "blocked"), those of their columns.
inline constexpr PriorityClass kPriorityClasses[] = {PriorityClass::Normal, PriorityClass::High,
                                                     PriorityClass::DeadLine, PriorityClass::UrgentMessage,
                                                     PriorityClass::Blocked};
std::string_view PriorityClassName(PriorityClass priorityClass);
std::optional<PriorityClass> PriorityClassNamed(std::string_view name);

// The value a record of the class carries first in the table ("NORMAL", "HOCH", "FRIST",
// "MSG", "EDIT"): a priority criterion names its class so.
std::string_view PriorityClassValue(PriorityClass priorityClass);

}  // namespace ovr::evaluation
