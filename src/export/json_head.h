// The members that the report's and the insights' JSON documents both open with, so that a
// script reads the run the same way from either.
#pragma once

#include "export/json_text.h"
#include "logs/dictation_enums.h"
#include "platform/ole_date.h"

#include <string_view>
#include <vector>

namespace ovr::exports {

// "title", "subtitle", "by" ("author", "typist"; null for any other type) and "period"
// {"start", "end"}.
std::vector<JsonMember> JsonHead(std::string_view title, std::string_view subtitle,
                                 logs::enumEvaluationType evaluationType, const platform::OleDate& start,
                                 const platform::OleDate& end);

}  // namespace ovr::exports
