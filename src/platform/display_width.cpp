// Display width of text on a terminal.
#include "platform/display_width.h"

#include "platform/text.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>

namespace ovr::platform {
namespace {

struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const noexcept { ubrk_close(iterator); }
};
struct TextCloser {
  void operator()(UText* text) const noexcept { utext_close(text); }
};

}  // namespace

std::size_t CodePointWidth(std::int32_t c) {
  // What TerminalSafe replaces shows as one replacement character, whatever ICU says of it.
  if (c < 0 || DisturbsATerminal(c)) return 1;
  const auto category = u_charType(c);
  if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_FORMAT_CHAR) return 0;
  // A composed Hangul syllable written as jamo takes the columns of its leading consonant.
  const auto hangul = u_getIntPropertyValue(c, UCHAR_HANGUL_SYLLABLE_TYPE);
  if (hangul == U_HST_VOWEL_JAMO || hangul == U_HST_TRAILING_JAMO) return 0;
  const auto eastAsian = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
  if (eastAsian == U_EA_WIDE || eastAsian == U_EA_FULLWIDTH) return 2;
  return u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) ? 2 : 1;
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  ForEachCodePoint(text, [&](std::int32_t c, std::string_view) { width += CodePointWidth(c); });
  return width;
}

std::vector<std::string_view> CharacterClusters(std::string_view text) {
  std::vector<std::string_view> clusters;
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UText, TextCloser> utext(
      utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
  const std::unique_ptr<UBreakIterator, BreakIteratorCloser> breaks(
      ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
  if (U_SUCCESS(status)) ubrk_setUText(breaks.get(), utext.get(), &status);
  if (U_FAILURE(status)) {
    // Without ICU's data every code point stands alone: a cut may split a mark from its base,
    // but the widths stay right.
    ForEachCodePoint(text, [&](std::int32_t, std::string_view bytes) { clusters.push_back(bytes); });
    return clusters;
  }
  // The iterator counts in the UTF-8 text's bytes.
  for (std::int32_t start = ubrk_first(breaks.get()), end = ubrk_next(breaks.get()); end != UBRK_DONE;
       start = end, end = ubrk_next(breaks.get())) {
    clusters.push_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
  }
  return clusters;
}

std::string_view LeadingColumns(std::string_view text, std::size_t columns) {
  std::size_t bytes = 0;
  std::size_t taken = 0;
  for (const std::string_view cluster : CharacterClusters(text)) {
    const std::size_t width = DisplayWidth(cluster);
    if (taken + width > columns) break;
    taken += width;
    bytes += cluster.size();
  }
  return text.substr(0, bytes);
}

}  // namespace ovr::platform
