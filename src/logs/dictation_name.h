// The metadata the host writes into a dictation's file name as "@@" + id + "$" + value
// segments, the substitutes for characters a file name cannot hold, and the length text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::logs {

// Field numbers of the metadata in use.
inline constexpr int kFieldAuthor = 4;
inline constexpr int kFieldTypist = 6;
inline constexpr int kFieldState = 7;
inline constexpr int kFieldLength = 13;
inline constexpr int kFieldPriority = 15;

// True when the field's segment is in the name; `value` is its decoded text (empty when not
// found). A field number without a segment is never found.
bool GetDictationInfo(int fieldNumber, std::string_view fileName, std::string& value);

// Undoes the substitutes: "~" "*", "_" "/", "²²" "?", "³³" "<", "%%" ">", "'" a double
// quotation mark, "!!" ".", "$#" ":", in this order.
std::string DecodeNameText(std::string_view text);

// "MM$SS" (five characters) -> seconds; 0 for anything else or a result beyond 32 bits.
std::int32_t LengthToSeconds(std::string_view text);

}  // namespace ovr::logs
