#include "material/thickness_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "material/sn_input_rules.h"

namespace {

constexpr float kMm = 1.0f;
constexpr float kInch = 1.0f / 25.4f;
constexpr float kThinnest = std::numeric_limits<float>::denorm_min();
constexpr float kThickest = std::numeric_limits<float>::max();

// The thickness box shows one decimal, and the digits that tell a thin
// plate from 0 where one decimal would show it as 0; its own text, retyped,
// is taken and gives back the thickness in use, at both ends of the range
// of thicknesses too.
TEST(ThicknessText, TheBoxTakesBackItsOwnText) {
  const struct {
    const char* name;
    float t, factor;
    const char* shown;  // ThicknessBoxText(t, factor); "" where not pinned
  } cases[] = {
      {"mm, the start thickness", 25.0f, kMm, "25.0"},
      {"mm, rounded to one decimal", 12.3456f, kMm, "12.3"},
      {"mm, the thinnest shown with one decimal", 0.05f, kMm, "0.1"},
      {"mm, just below", 0.0499f, kMm, "0.05"},
      {"mm, thin", 0.04f, kMm, "0.04"},
      {"mm, a foil", 0.001f, kMm, "0.001"},
      {"in, the start thickness", 25.0f, kInch, "1.0"},
      {"in, an inch", 25.4f, kInch, "1.0"},
      {"in, one decimal still shows it", 1.3f, kInch, "0.1"},
      {"in, a millimetre", 1.0f, kInch, "0.039"},
      {"in, a tenth of a millimetre", 0.1f, kInch, "0.0039"},
      {"mm, the thinnest Single", kThinnest, kMm, ""},
      {"in, the thinnest Single (0 in inches)", kThinnest, kInch, "0.0"},
      {"mm, the thickest Single", kThickest, kMm, ""},
      {"in, the thickest Single", kThickest, kInch, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = ThicknessBoxText(c.t, c.factor);
    if (*c.shown) {
      EXPECT_EQ(text, c.shown);
    }
    const float entered = EnteredThickness(text, c.t, c.factor);
    EXPECT_EQ(entered, c.t);
    EXPECT_EQ(ThicknessRefusal(entered), "");
    EXPECT_EQ(EnteredThickness(" " + text + " ", c.t, c.factor), c.t);
  }
}

// Any other text is the thickness typed in the units on show.
TEST(ThicknessText, AnotherTextIsReadInTheUnitsOnShow) {
  const struct {
    const char* name;
    float kept, factor;
    const char* text;
    float entered;
  } cases[] = {
      {"mm", 25.0f, kMm, "0.04", 0.04f},
      {"an inch typed for 25 mm", 25.0f, kInch, "1", 25.4f},
      {"in, thin", 1.0f, kInch, "0.04", 0.04f / kInch},
      {"0 is read as 0 and refused", 0.04f, kMm, "0", 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(EnteredThickness(c.text, c.kept, c.factor), c.entered);
  }
}

// The mask of the caption and the report: one decimal, more only where one
// decimal shows 0.
TEST(ThicknessText, TheMaskAddsDigitsOnlyWhereOneDecimalShowsZero) {
  EXPECT_EQ(ThicknessMask(25.0f), "###0.0");
  EXPECT_EQ(ThicknessMask(0.05f), "###0.0");
  EXPECT_EQ(ThicknessMask(0.04f), "###0.0##");
  EXPECT_EQ(ThicknessMask(0.0039f), "###0.0###");
  EXPECT_EQ(ThicknessMask(0.0f), "###0.0");
}

}  // namespace
