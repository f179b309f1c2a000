#include "material/thickness_text.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/sng.h"
#include "platform/runtime/typed_number.h"

namespace {
constexpr const char* kThicknessMask = "###0.0";
}  // namespace

std::string ThicknessMask(float shown) {
  std::string mask = kThicknessMask;
  if (!(shown > 0.0f) || Format(shown, mask) != "0.0") return mask;
  // Decimals down to the second significant digit; the first is the one
  // decimal the mask already has.
  const int decimals = 1 - static_cast<int>(std::floor(std::log10(static_cast<double>(shown))));
  return mask.append(static_cast<size_t>(decimals - 1), '#');
}

std::string ThicknessBoxText(float t, float lengthFactor) {
  const float shown = Sng(t * lengthFactor);
  return Format(shown, ThicknessMask(shown));
}

float EnteredThickness(const std::string& text, float kept, float lengthFactor) {
  return BoxSingleKeeping(text, ThicknessBoxText(kept, lengthFactor), kept, lengthFactor);
}
