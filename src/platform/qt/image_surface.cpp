/*
 * Draws into an in-memory RGB32 image whose size comes from the given callback. Every read or
 * paint first calls Sync, which resizes the image to the callback's size, and Notify runs the
 * changed_ callback after each resize, paint or refresh. Printed text and its ink are recorded
 * until Cls or SetBackColor clears them.
 */
#include "platform/qt/image_surface.h"

#include <QPainter>

#include "platform/qt/colour_conversion.h"

namespace {

constexpr int kDotsPerMeter = 3780;  // 96 dpi

QImage MakeImage(QSize size, int32_t back) {
  QImage image(size, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(ColourFromBgr(back));
  return image;
}

}  // namespace

ImageSurface::ImageSurface(SizeSource size)
    : PainterSurface("Microsoft Sans Serif", 8.25, 0xFFFFFF), sizeSource_(std::move(size)) {
  // A 1x1 image at the same resolution gives font metrics even while the surface itself has no
  // size.
  metrics_ = MakeImage(QSize(1, 1), 0xFFFFFF);
}

void ImageSurface::Sync() const {
  QSize want = sizeSource_ ? sizeSource_() : QSize(0, 0);
  // A negative size counts as empty: the image becomes null, so Paint draws nothing and PixelAt
  // returns -1.
  if (want.width() < 0 || want.height() < 0) want = QSize(0, 0);
  if (size_ == want) return;
  size_ = want;
  if (want.isEmpty()) {
    image_ = QImage();
  } else {
    QImage next = MakeImage(want, BackColor());
    // The old drawing is kept at the top left: growing 100x50 to 120x60 keeps it and fills the
    // rest with the back colour, while shrinking crops it.
    if (!image_.isNull()) {
      QPainter p(&next);
      p.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
  }
  Notify();
}

void ImageSurface::Notify() const {
  if (changed_) changed_();
}

const QImage& ImageSurface::image() const {
  Sync();
  return image_;
}

QSizeF ImageSurface::DevicePixels() const {
  Sync();
  return QSizeF(size_);
}

const QPaintDevice* ImageSurface::MetricsDevice() const { return &metrics_; }

void ImageSurface::Paint(const std::function<void(QPainter&)>& draw) {
  Sync();
  if (image_.isNull()) return;
  {
    QPainter p(&image_);
    draw(p);
  }
  Notify();
}

int32_t ImageSurface::PixelAt(int x, int y) const {
  Sync();
  if (!image_.valid(x, y)) return -1;
  return BgrFromColour(QColor(image_.pixel(x, y)));
}

void ImageSurface::Refresh() { Notify(); }

void ImageSurface::Cls() {
  printed_.clear();
  printedInk_.clear();
  PainterSurface::Cls();
}

void ImageSurface::Print(const std::string& text, bool keepPen) {
  printed_.push_back(text);
  printedInk_.push_back(InkAtPen(text));
  PainterSurface::Print(text, keepPen);
}

void ImageSurface::SetBackColor(int32_t colour) {
  PainterSurface::SetBackColor(colour);
  printed_.clear();
  printedInk_.clear();
  Sync();
  if (image_.isNull()) return;
  // Filling the whole image erases every drawing, so the printed text recorded above is cleared
  // too.
  image_.fill(ColourFromBgr(colour));
  Notify();
}
