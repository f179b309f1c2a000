/*
 * Maps a user coordinate system onto device pixels and draws lines, boxes, points, circles, arcs
 * and text through the Paint hook a concrete surface supplies. Each primitive converts its
 * coordinates with ToDevice, builds its pen from the draw width and style, and then moves the pen
 * position that LineTo and Print start from. Without a user scale, the scale follows the device
 * size in units of twips, millimetres or pixels. The first change to a single scale edge freezes
 * the current extent into a user scale. Text is measured on MetricsDevice, and the device that is
 * painted may be a different one.
 */
#include "platform/qt/painter_surface.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRectF>
#include <QVector>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/qt/colour_conversion.h"
#include "platform/qt/font_mapping.h"

namespace {

constexpr double kTwipsPerInch = 1440.0;

// Dash patterns of the line styles, in pen widths at 96 dpi (as on screen).
struct DashPattern {
  int style;
  std::array<double, 6> dashes;
  int count;
};

// Each table entry lists alternating on and off lengths, and count says how many of the six
// entries are in use.
constexpr std::array<DashPattern, 4> kDashPatterns{{
    {Surface::kDash, {18, 6, 0, 0, 0, 0}, 2},
    {Surface::kDot, {3, 3, 0, 0, 0, 0}, 2},
    {Surface::kDashDot, {9, 6, 3, 6, 0, 0}, 4},
    {Surface::kDashDotDot, {9, 3, 3, 3, 3, 3}, 6},
}};

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

PainterSurface::PainterSurface(std::string fontName, double fontSize, int32_t backColour)
    : fontName_(std::move(fontName)), fontSize_(fontSize), backColor_(backColour) {}

// ---- scale ----------------------------------------------------------------

double PainterSurface::AreaWidthTwips() const { return DevicePixels().width() * kTwipsPerInch / DpiX(); }
// Pixels divided by dots per inch give inches, which are then turned into twips: 640 pixels at 96
// dpi make 640*1440/96 = 9600 twips.
double PainterSurface::AreaHeightTwips() const { return DevicePixels().height() * kTwipsPerInch / DpiY(); }
double PainterSurface::Width() const { return AreaWidthTwips(); }
double PainterSurface::Height() const { return AreaHeightTwips(); }

// Without a user scale, the origin is the top left and the extent follows the device size in the
// current unit.
double PainterSurface::ScaleLeft() const { return userScale_ ? scaleLeft_ : 0.0; }
double PainterSurface::ScaleTop() const { return userScale_ ? scaleTop_ : 0.0; }
double PainterSurface::ScaleWidth() const { return userScale_ ? scaleWidth_ : AreaWidthTwips() / unitTwips_; }
double PainterSurface::ScaleHeight() const { return userScale_ ? scaleHeight_ : AreaHeightTwips() / unitTwips_; }

// Copies the current automatic extent into the user scale, so that changing one edge keeps the
// others where they were.
void PainterSurface::FreezeScale() {
  if (userScale_) return;
  scaleLeft_ = 0;
  scaleTop_ = 0;
  scaleWidth_ = AreaWidthTwips() / unitTwips_;
  scaleHeight_ = AreaHeightTwips() / unitTwips_;
  userScale_ = true;
}

// A negative width or height flips that axis. With Scale(0,100,100,0), ScaleHeight is -100, so
// DeviceY(100) is 0 and DeviceY(0) is the bottom pixel row.
void PainterSurface::Scale(double x1, double y1, double x2, double y2) {
  userScale_ = true;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
}

void PainterSurface::ScaleTwips() {
  userScale_ = false;
  unitTwips_ = 1.0;
}

// At 96 dpi one pixel is 1440/96 = 15 twips.
void PainterSurface::ScalePixels() {
  userScale_ = false;
  unitTwips_ = kTwipsPerInch / DpiX();
}

void PainterSurface::ScaleMillimeters() {
  userScale_ = false;
  unitTwips_ = kTwipsPerInch / 25.4;
}

void PainterSurface::SetScaleLeft(double v) {
  FreezeScale();
  scaleLeft_ = v;
}
void PainterSurface::SetScaleTop(double v) {
  FreezeScale();
  scaleTop_ = v;
}
void PainterSurface::SetScaleWidth(double v) {
  FreezeScale();
  if (v != 0) scaleWidth_ = v;  // a zero scale would map every point to infinity
}
void PainterSurface::SetScaleHeight(double v) {
  FreezeScale();
  if (v != 0) scaleHeight_ = v;
}

// Without a user scale, pixels at 96 dpi give 1440/96/15 = 1 unit a pixel, and twips give 15. With
// Scale(0,0,100,100) on a 400-pixel-wide device, each pixel is 0.25 units, so DeviceX(50) is 200.
double PainterSurface::UnitsPerPixelX() const {
  if (!userScale_) return kTwipsPerInch / DpiX() / unitTwips_;
  const double px = DevicePixels().width();
  return px > 0 ? scaleWidth_ / px : 0.0;
}

double PainterSurface::UnitsPerPixelY() const {
  if (!userScale_) return kTwipsPerInch / DpiY() / unitTwips_;
  const double px = DevicePixels().height();
  return px > 0 ? scaleHeight_ / px : 0.0;
}

// A zero unit size, as for a user scale on a device of no width, maps every distance to 0 rather
// than dividing by zero.
double PainterSurface::ScaleXToPixels(double dx) const {
  const double u = UnitsPerPixelX();
  return u != 0 ? dx / u : 0.0;
}

double PainterSurface::ScaleYToPixels(double dy) const {
  const double u = UnitsPerPixelY();
  return u != 0 ? dy / u : 0.0;
}

double PainterSurface::DeviceX(double x) const { return ScaleXToPixels(x - ScaleLeft()); }
double PainterSurface::DeviceY(double y) const { return ScaleYToPixels(y - ScaleTop()); }

// Bitmap surfaces floor to whole pixels, so a point always lands on the pixel that contains it.
QPointF PainterSurface::ToDevice(double x, double y) const {
  double dx = DeviceX(x);
  double dy = DeviceY(y);
  if (SnapsToPixels()) {
    dx = std::floor(dx);
    dy = std::floor(dy);
  }
  return {dx, dy};
}

// ---- pens and fonts -------------------------------------------------------

void PainterSurface::SetFontSize(double points) {
  // Sizes of zero or below are ignored, and the previous size stays.
  if (points > 0) fontSize_ = points;
}

void PainterSurface::SetBackColor(int32_t colour) { backColor_ = colour; }

void PainterSurface::SetDrawStyle(int style) {
  // Styles outside the kSolid to kInvisible range are ignored.
  if (style >= kSolid && style <= kInvisible) drawStyle_ = style;
}

QFont PainterSurface::CurrentFont() const {
  QFont font = MakeDrawingFont(fontName_, fontSize_, fontBold_, fontItalic_);
  font.setUnderline(fontUnderline_);
  return font;
}

QPen PainterSurface::MakePen(int32_t colour) const {
  QPen pen(ColourFromBgr(Resolve(colour)));
  pen.setWidthF(drawWidth_);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  // An invisible style draws no outline at all, whatever the width and colour.
  if (drawStyle_ == kInvisible) return QPen(Qt::NoPen);
  // Like the original platform, broken lines are drawn only one pixel wide.
  if (drawStyle_ != kSolid && drawWidth_ == 1) {
    for (const auto& pattern : kDashPatterns) {
      if (pattern.style != drawStyle_) continue;
      // Dash lengths grow with the resolution: at 192 dpi the dash pattern 18,6 becomes 36,12.
      const double stretch = DpiX() / 96.0;
      QVector<qreal> dashes;
      for (int i = 0; i < pattern.count; ++i) dashes.push_back(pattern.dashes[static_cast<size_t>(i)] * stretch);
      pen.setDashPattern(dashes);
    }
  }
  return pen;
}

// ---- primitives -----------------------------------------------------------

void PainterSurface::Cls() {
  // Fills the whole device area with BackColor, then puts the pen at the scale's top left.
  const QColor back = ColourFromBgr(backColor_);
  const QSizeF size = DevicePixels();
  Paint([&](QPainter& p) { p.fillRect(QRectF(QPointF(0, 0), size), back); });
  currentX_ = ScaleLeft();
  currentY_ = ScaleTop();
}

void PainterSurface::DrawBox(QPainter& p, QPointF a, QPointF b, int32_t colour, bool filled) const {
  const double left = std::min(a.x(), b.x());
  const double top = std::min(a.y(), b.y());
  const double w = std::abs(a.x() - b.x());
  const double h = std::abs(a.y() - b.y());
  // A filled box from pixel 10 to pixel 20 is 11 pixels wide, so both end pixels are covered.
  const double one = SnapsToPixels() ? 1.0 : 0.0;  // a filled box covers both corner pixels
  if (filled) {
    p.fillRect(QRectF(left, top, w + one, h + one), ColourFromBgr(Resolve(colour)));
    return;
  }
  p.setPen(MakePen(colour));
  // An outlined box takes FillColor inside only when the fill style is solid.
  p.setBrush(fillStyle_ == kFillSolid ? QBrush(ColourFromBgr(fillColor_)) : QBrush(Qt::NoBrush));
  p.drawRect(QRectF(left, top, w, h));
}

void PainterSurface::Line(double x1, double y1, double x2, double y2, int32_t colour, LineKind kind) {
  const QPointF a = ToDevice(x1, y1);
  const QPointF b = ToDevice(x2, y2);
  Paint([&](QPainter& p) {
    if (kind == kSegment) {
      p.setPen(MakePen(colour));
      p.drawLine(a, b);
    } else {
      DrawBox(p, a, b, colour, kind == kFilledBox);
    }
  });
  // The pen ends at the second point, so LineTo continues from there.
  currentX_ = x2;
  currentY_ = y2;
}

void PainterSurface::LineTo(double x2, double y2, int32_t colour) { Line(currentX_, currentY_, x2, y2, colour); }

void PainterSurface::PSet(double x, double y, int32_t colour) {
  const QPointF at = ToDevice(x, y);
  const QColor c = ColourFromBgr(Resolve(colour));
  Paint([&](QPainter& p) {
    // A width of one sets a single pixel. A wider pen draws a disc whose diameter is the draw
    // width.
    if (drawWidth_ <= 1) {
      p.fillRect(QRectF(at.x(), at.y(), 1, 1), c);
      return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double r = drawWidth_ / 2.0;
    p.drawEllipse(at, r, r);
  });
  currentX_ = x;
  currentY_ = y;
}

int32_t PainterSurface::Point(double x, double y) const {
  // The point is floored to the pixel that contains it. Points outside the device give -1 without
  // reading any pixel.
  const double dx = std::floor(DeviceX(x));
  const double dy = std::floor(DeviceY(y));
  const QSizeF size = DevicePixels();
  if (!(dx >= 0 && dy >= 0 && dx < size.width() && dy < size.height())) return -1;
  return PixelAt(static_cast<int>(dx), static_cast<int>(dy));
}

void PainterSurface::Circle(double x, double y, double radius, int32_t colour, double start, double end,
                            double aspect) {
  const QPointF centre = ToDevice(x, y);
  // The radius is measured in horizontal units, whatever the vertical scale.
  const double r = std::abs(ScaleXToPixels(radius));
  const double a = aspect > 0 ? aspect : 1.0;
  // The radius is the larger of the two half axes.
  const double rx = a <= 1 ? r : r / a;
  const double ry = a <= 1 ? r * a : r;
  const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
  // Start and end both zero mean a whole ellipse.
  const bool full = start == 0 && end == 0;

  QPainterPath path;
  if (full) {
    path.addEllipse(box);
  } else {
    // Angles are in radians, and a negative sign only asks for a radius line to that end. With a
    // start of pi/2 and an end of pi/4, the span is 45-90 = -45 degrees, which becomes 315, so the
    // arc runs the long way round.
    const double from = Degrees(std::abs(start));
    double span = Degrees(std::abs(end)) - from;
    if (span <= 0) span += 360.0;
    if (start < 0) {
      path.moveTo(centre);
      path.arcTo(box, from, span);  // arcTo draws the radius to the arc's start
    } else {
      path.arcMoveTo(box, from);
      path.arcTo(box, from, span);
    }
    if (end < 0) path.lineTo(centre);
    if (start < 0 && end < 0) path.closeSubpath();
  }
  // Only closed shapes are filled: a whole ellipse, or a pie whose two ends both have radius
  // lines.
  const bool fill = fillStyle_ == kFillSolid && (full || (start < 0 && end < 0));
  Paint([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(MakePen(colour));
    p.setBrush(fill ? QBrush(ColourFromBgr(fillColor_)) : QBrush(Qt::NoBrush));
    p.drawPath(path);
  });
  currentX_ = x;
  currentY_ = y;
}

// ---- text -----------------------------------------------------------------

double PainterSurface::TextWidth(const std::string& text) const {
  // QFontMetricsF takes a non-const device, hence the cast. The advance in pixels is turned into
  // scale units.
  const QFontMetricsF fm(CurrentFont(), const_cast<QPaintDevice*>(MetricsDevice()));
  return fm.horizontalAdvance(QString::fromStdString(text)) * UnitsPerPixelX();
}

// The height of a font line, the same for any text.
double PainterSurface::TextHeight(const std::string& /*text*/) const {
  const QFontMetricsF fm(CurrentFont(), const_cast<QPaintDevice*>(MetricsDevice()));
  return fm.height() * UnitsPerPixelY();
}

// The tight rectangle is measured from the baseline. Shifting it by the pen and the ascent puts it
// where Print draws the text, whose top sits at the pen.
QRectF PainterSurface::InkAtPen(const std::string& text) const {
  const QFontMetricsF fm(CurrentFont(), const_cast<QPaintDevice*>(MetricsDevice()));
  return fm.tightBoundingRect(QString::fromStdString(text))
      .translated(DeviceX(currentX_), DeviceY(currentY_) + fm.ascent());
}

void PainterSurface::Print(const std::string& text, bool keepPen) {
  const QFont font = CurrentFont();
  const QPointF at(DeviceX(currentX_), DeviceY(currentY_));
  const QString s = QString::fromStdString(text);
  const QColor c = ColourFromBgr(foreColor_);
  Paint([&](QPainter& p) {
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    p.setPen(c);
    // The text is drawn with its top at the pen, one ascent above its baseline.
    p.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
  });
  // keepPen continues the line after the text. Otherwise the pen goes to the left edge of the next
  // line, one text height lower.
  if (keepPen) {
    currentX_ += TextWidth(text);
  } else {
    currentX_ = ScaleLeft();
    currentY_ += TextHeight(text);
  }
}
