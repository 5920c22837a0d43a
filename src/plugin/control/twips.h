// Positions and sizes in twips (1/1440 inch), the control's own scale, turned into pixels at
// a widget's logical DPI and back.
#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

namespace ovr::plugin {

inline constexpr int kTwipsPerInch = 1440;

inline int TwipsToPixels(int twips, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

inline int PixelsToTwips(int pixels, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(pixels) * kTwipsPerInch / dpi));
}

// A rectangle in twips.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline TwipsRect GeometryInTwips(const QWidget& widget) {
  const QRect r = widget.geometry();
  const int x = widget.logicalDpiX();
  const int y = widget.logicalDpiY();
  return {PixelsToTwips(r.x(), x), PixelsToTwips(r.y(), y), PixelsToTwips(r.width(), x), PixelsToTwips(r.height(), y)};
}

// Places the widget; false, leaving it as it was, for a negative width or height, which the
// platform refuses.
inline bool PlaceInTwips(QWidget& widget, const TwipsRect& r) {
  if (r.width < 0 || r.height < 0) return false;
  const int x = widget.logicalDpiX();
  const int y = widget.logicalDpiY();
  widget.setGeometry(TwipsToPixels(r.left, x), TwipsToPixels(r.top, y), TwipsToPixels(r.width, x),
                     TwipsToPixels(r.height, y));
  return true;
}

}  // namespace ovr::plugin
