// The members both JSON documents open with.
#include "export/json_head.h"

#include "logs/dictation_enums.h"

namespace ovr::exports {

std::vector<JsonMember> JsonHead(std::string_view title, std::string_view subtitle,
                                 logs::enumEvaluationType evaluationType, const platform::OleDate& start,
                                 const platform::OleDate& end) {
  // "by" is a quoted JSON string for the two evaluation types and a bare null for any other. The
  // members always come in the same order: title, subtitle, by, period.
  const std::string by = evaluationType == logs::etByAuthor   ? JsonString("author")
                         : evaluationType == logs::etByTypist ? JsonString("typist")
                                                              : "null";
  return {{"title", JsonString(title)},
          {"subtitle", JsonString(subtitle)},
          {"by", by},
          {"period", JsonInlineObject({{"start", JsonDateTime(start)}, {"end", JsonDateTime(end)}})}};
}

}  // namespace ovr::exports
