// How wide text shows on a terminal: East Asian wide characters and emoji take two columns,
// combining marks and joiners none, so that tables of any script line up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ovr::platform {

// The columns one code point takes: 2 for East Asian Wide and Fullwidth characters and for
// emoji shown as pictures; 0 for combining marks, joiners, variation selectors, other format
// characters and the vowels and finals of composed Hangul; 1 for every other character. A
// control character, a character that turns the direction and a broken sequence (-1) take 1:
// they are shown as U+FFFD (TerminalSafe).
std::size_t CodePointWidth(std::int32_t codePoint);

// The columns a UTF-8 text takes: the sum of its code points' widths.
std::size_t DisplayWidth(std::string_view text);

// The user-perceived characters of a text in order (a base with its combining marks, an emoji
// sequence joined by U+200D, a flag), so that a cut never separates what belongs together.
std::vector<std::string_view> CharacterClusters(std::string_view text);

// The longest start of a text made of whole characters that takes at most `columns` columns.
std::string_view LeadingColumns(std::string_view text, std::size_t columns);

}  // namespace ovr::platform
