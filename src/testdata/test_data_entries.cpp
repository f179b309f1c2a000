#include "testdata/test_data_entries.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/runtime/format.h"
#include "platform/runtime/typed_number.h"
#include "platform/runtime/whole_numbers.h"
#include "testdata/test_diagram_geometry.h"

namespace {

// The reason why a Single cannot hold `held`, the number typed in the unit
// it failed in: too big or too small, naming the field by `symbol`, or by
// its magnitude where the number typed is negative.
std::string SingleRefusal(const char* symbol, bool negative, double held) {
  const std::string name = negative ? std::string("|") + symbol + "|" : std::string(symbol);
  const bool big = std::fabs(held) > 1.0;  // NaN (below the Double range) is small
  return "(" + name + (big ? " too big)" : " too small)");
}

bool Negative(std::string_view text) { return std::signbit(Val(text)); }

// `number`, read from `text` in the unit on show, held as a Single in its
// field's own unit (`perUnit` units on show per unit held).
std::string HeldSingle(const char* symbol, std::string_view text, double number, float perUnit, float& value) {
  const double inField = number / perUnit;
  const std::optional<float> held = SingleOf(inField);
  if (!held) return SingleRefusal(symbol, Negative(text), inField);
  value = *held;
  return "";
}

}  // namespace

std::string TestStressEntry(std::string_view text, float factor, float& stress) {
  // The number is kept in single precision before it is turned into MPa.
  const double typed = BoxDouble(text);  // infinite beyond the Double range, NaN below it
  const std::optional<float> single = SingleOf(typed);
  if (!single) return SingleRefusal("Sig", Negative(text), typed);
  return HeldSingle("Sig", text, *single, factor, stress);
}

std::string TestLifeEntry(std::string_view text, int32_t& life) {
  double typed = BoxDouble(text);
  if (std::isnan(typed)) typed = 0;  // below the Double range: a life of 0 cycles once rounded
  // Through a Single: a number too small for one becomes 0, one beyond it
  // the infinity of its sign, which no 32-bit life holds.
  const double single = std::fabs(typed) > std::numeric_limits<float>::max() ? typed : static_cast<float>(typed);
  if (TryCLng(single, life)) return "";
  return single > 0 ? "(N > 2147483647)" : "(N < -2147483648)";
}

std::string TestStressCellText(float stress, float factor) {
  return stress != 0 ? Format(DisplayedStress(stress, factor), kStressCellMask) : "";
}

std::string TestLifeCellText(int32_t life) { return life != 0 ? Format(life, kLifeCellMask) : ""; }

std::string TestHeaderEntry(int box, std::string_view text, float factor, float& value) {
  const double typed = BoxDouble(text);
  if (box == 3) return HeldSingle("R", text, typed, 1.0f, value);
  return HeldSingle(box == 1 ? "Sy" : "Su", text, typed, factor, value);
}
