// The platform's system colours, written with the high bit set above the system colour index
// (0x8000000F button face, 0x80000005 window background), as a widget's background colour.
#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

namespace ovr::plugin {

inline constexpr std::uint32_t kColorButtonFace = 0x8000000F;
inline constexpr std::uint32_t kColorWindowBackground = 0x80000005;

// The colour a system colour code stands for in the widget's palette: button face is the
// palette's button colour, window background its base colour. Any other value is an RGB
// colour in the platform's byte order (0x00BBGGRR).
QColor ResolveSystemColor(const QWidget& widget, std::uint32_t code);

// Gives the widget that background colour and remembers the code (BackColor reads it).
void setBackColor(QWidget& widget, std::uint32_t code);
// The code last given; 0 when none was.
std::uint32_t BackColor(const QWidget& widget);

}  // namespace ovr::plugin
