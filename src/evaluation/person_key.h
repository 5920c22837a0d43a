// A person's key, as the report files records and persons under it, and the order the
// report sorts keys in.
#pragma once

#include <string>
#include <string_view>

namespace ovr::evaluation {

// The key of a person's name: trimmed, upper-cased and followed by "_".
std::string PersonKey(std::string_view name);

// True when key `a` sorts before `b`: upper-cased keys compared code unit by code unit as
// UTF-16 text compares; keys that compare equal so (bytes that are not UTF-8) by their bytes.
bool PersonKeySortsBefore(std::string_view a, std::string_view b);

}  // namespace ovr::evaluation
