// The third column of the report, which counts differently by evaluation type: by author the
// total, by typist the written (with circulation) or finished count; other types have none.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ovr::evaluation {

struct ThirdColumn {
  std::int32_t headingTextId;
  std::string_view element;
};

// Reads the process-wide circulation setting.
std::optional<ThirdColumn> ThirdColumnOf(std::int32_t evaluationType);

}  // namespace ovr::evaluation
