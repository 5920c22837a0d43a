// The platform's system colours as background colours.
#include "plugin/control/system_colors.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace ovr::plugin {
namespace {

// The property under which setBackColor records the code it was given, so that BackColor can
// return it later.
constexpr const char* kBackColorProperty = "BackColor";
constexpr std::uint32_t kSystemColorFlag = 0x80000000;
constexpr std::uint32_t kIndexButtonFace = 15;
constexpr std::uint32_t kIndexWindowBackground = 5;

}  // namespace

QColor ResolveSystemColor(const QWidget& widget, std::uint32_t code) {
  // A code without the high bit is a plain colour in 0x00BBGGRR order. For example, 0x00336699
  // gives red 0x99, green 0x66 and blue 0x33.
  if ((code & kSystemColorFlag) == 0) return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
  // The application's palette, not the widget's own: a colour given before must not stick.
  const QPalette palette = widget.parentWidget() ? widget.parentWidget()->palette() : QPalette();
  // The flag is masked off to leave the index. Any index other than the two named ones falls back
  // to the palette's window colour.
  switch (code & ~kSystemColorFlag) {
    case kIndexButtonFace:
      return palette.color(QPalette::Button);
    case kIndexWindowBackground:
      return palette.color(QPalette::Base);
    default:
      return palette.color(QPalette::Window);
  }
}

void setBackColor(QWidget& widget, std::uint32_t code) {
  const QColor color = ResolveSystemColor(widget, code);
  QPalette palette = widget.palette();
  // The one colour goes to the window, base and button roles alike, so whichever of these roles is
  // painted shows it.
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, color);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
  widget.setProperty(kBackColorProperty, QVariant::fromValue(static_cast<qulonglong>(code)));
}

std::uint32_t BackColor(const QWidget& widget) {
  // The code was stored as a qulonglong. A widget that never had it set gives an invalid QVariant,
  // which converts to 0.
  return static_cast<std::uint32_t>(widget.property(kBackColorProperty).toULongLong());
}

}  // namespace ovr::plugin
