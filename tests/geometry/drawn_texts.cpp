/*
 * Collects every non-blank text printed onto the image surface of each picture box on show, with
 * its ink rounded inwards to whole pixels and moved into the picture widget's coordinates.
 * CutDrawnTexts then checks each collected text: against the picture's edge, against clipping by
 * its containers and against controls covering it. It also checks against the other texts on the
 * same picture, for overlaps and for a ": " row that has no caption right before it. Each problem
 * becomes a ShownFault naming the control, the text and what is wrong.
 */
#include "geometry/drawn_texts.h"

#include <QWidget>
#include <cmath>

#include "geometry/text_spots.h"
#include "platform/qt/image_surface.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace {

// Ink rounded inwards to whole pixels: a glyph's antialiased fringe that
// touches a pixel does not count as a pixel of the text.
QRect InnerPixels(const QRectF& r) {
  // A quarter pixel of tolerance before rounding inwards: a left edge at 10.2 gives ceil(9.95) =
  // 10, at 10.3 it gives 11; a right edge at 20.2 gives floor(20.45) = 20.
  const int left = static_cast<int>(std::ceil(r.left() - 0.25)), top = static_cast<int>(std::ceil(r.top() - 0.25));
  const int right = static_cast<int>(std::floor(r.right() + 0.25));
  const int bottom = static_cast<int>(std::floor(r.bottom() + 0.25));
  // QRect's corner-point form is inclusive, so the exclusive right and bottom edges lose one:
  // right 20 makes 19 the last ink column.
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// At most this far right of its caption's ink a row continuing it begins
// (a blank between them at most).
constexpr int kCaptionGap = 8;

bool BeginsAsAContinuation(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first != std::string::npos && text[first] == ':';
}

// The gap counts blank columns between the caption's last ink column and the row's first, e.g.
// caption right 49 and row left 52 give 2; -1 lets them share a column. The two must also overlap
// vertically by at least half the row's height.
bool StandsRightBehind(const DrawnText& row, const DrawnText& caption) {
  const int gap = row.ink.left() - caption.ink.right() - 1;
  const int shared = std::min(row.ink.bottom(), caption.ink.bottom()) - std::max(row.ink.top(), caption.ink.top());
  return gap >= -1 && gap <= kCaptionGap && 2 * shared >= row.ink.height();
}

std::string Quoted(const std::string& t) { return "\"" + t + "\""; }

}  // namespace

std::vector<DrawnText> DrawnTexts(const Form& form) {
  std::vector<DrawnText> texts;
  for (Control* c : form.Controls()) {
    if (c->Kind() != ControlKind::PictureBox || !Shows(*c)) continue;
    // Only pictures that draw onto an ImageSurface record what they print; any other surface is
    // skipped.
    const auto* image = dynamic_cast<const ImageSurface*>(&static_cast<PictureBox*>(c)->surface());
    if (!image) continue;
    const QPoint origin = c->widget()->contentsRect().topLeft();
    // PrintedTexts and PrintedInk are parallel lists read by the same index.
    for (size_t i = 0; i < image->PrintedTexts().size(); ++i) {
      const std::string& t = image->PrintedTexts()[i];
      if (t.find_first_not_of(' ') == std::string::npos) continue;
      texts.push_back({c, t, InnerPixels(image->PrintedInk()[i]).translated(origin)});
    }
  }
  return texts;
}

std::vector<ShownFault> CutDrawnTexts(const Form& form) {
  const Measure m(form);
  std::vector<ShownFault> faults;
  const std::vector<DrawnText> texts = DrawnTexts(form);
  for (size_t i = 0; i < texts.size(); ++i) {
    const DrawnText& t = texts[i];
    QWidget* w = t.picture->widget();
    const std::string name = ControlName(*t.picture);
    const QRect room = w->contentsRect();
    if (const std::string past = Overhang(t.ink, room); !past.empty())
      faults.push_back({name, t.text, "drawn past the picture's edge, " + past});
    // The ink already lost past the picture's edge is cut off first, so the container check
    // reports only what the picture itself would have shown.
    const QRect inSight = ClippedByContainers(w, m.client(), t.ink & room);
    if (const std::string clipped = Overhang(t.ink & room, inSight); !clipped.empty())
      faults.push_back({name, t.text, "drawn, clipped by the picture's container, " + clipped});
    for (const auto& [above, hidden] : m.Covers(w, inSight, true))
      faults.push_back({name, t.text,
                        "drawn under " + m.NameOf(above) + " over " + Px(hidden.width()) + " x " +
                            Px(hidden.height())});
    bool captioned = false;
    // Every other text on the same picture may serve as the caption. Overlaps are reported only
    // for j after i, so each pair is reported once.
    for (size_t j = 0; j < texts.size(); ++j) {
      const DrawnText& o = texts[j];
      if (j == i || o.picture != t.picture) continue;
      captioned = captioned || StandsRightBehind(t, o);
      if (j < i) continue;
      const QRect over = t.ink & o.ink;
      // The same text at the same ink is a redraw over itself, not a collision.
      if (over.isEmpty() || (o.text == t.text && o.ink == t.ink)) continue;
      faults.push_back({name, t.text,
                        "drawn into " + Quoted(o.text) + " over " + Px(over.width()) + " x " + Px(over.height())});
    }
    if (BeginsAsAContinuation(t.text) && !captioned)
      faults.push_back({name, t.text, "drawn without the caption it continues"});
  }
  return faults;
}
