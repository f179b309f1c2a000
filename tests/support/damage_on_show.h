#pragma once

// What a calculation puts on show, as a test reads it: the life, the damage
// diagram as drawn (its bars and its top value) and the summary report's
// total damage.

#include <QImage>
#include <string>

namespace damage_on_show {

inline constexpr QRgb kBarFill = 0xFFFFC080;  // the bars' fill (0x80C0FF in the program's 0x00BBGGRR)

struct OnShow {
  std::string life;
  QImage damage;
  std::string totalDamage;
  bool operator==(const OnShow&) const = default;
};

// The pixels of the damage diagram's bars.
inline int BarPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == kBarFill;
  return n;
}

}  // namespace damage_on_show
