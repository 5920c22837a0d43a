// The parameters of a host action: a list of small values, each a 32-bit integer or a text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ovpi {

using Parameter = std::variant<std::int32_t, std::string>;
using Parameters = std::vector<Parameter>;

}  // namespace ovpi
