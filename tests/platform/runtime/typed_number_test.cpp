#include "platform/runtime/typed_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/runtime/seq_reader.h"
#include "support/error_code.h"

TEST(Val, LeadingNumberRule) {
  const struct { const char* text; double value; } cases[] = {
      {"200", 200},        {" 2 00 ", 200},      {"1\t2\n3", 123},     {"-12.5", -12.5},   {"+7", 7},
      {".5", 0.5},         {"5.", 5},            {"1.2.3", 1.2},       {"1e3", 1000},      {"2.5E-2x", 0.025},
      {"1E", 1},           {"1e+", 1},           {"3 E 2", 300},       {"12abc", 12},      {"abc", 0},
      {"", 0},             {"-", 0},             {".", 0},             {"- 4", -4},        {"1,5", 1},
      {"\r5", 0},          {"0x1A", 0},          {"1e-400", 0},        {"6.895", 6.895},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, HugeValuesAreInfiniteNotErrors) {
  EXPECT_EQ(Val("1e400"), INFINITY);
  EXPECT_EQ(Val("-1e400"), -INFINITY);
}

// A typed number is held only where it fits; otherwise there is nothing to
// store and the box refuses it.
TEST(TypedNumber, ANumberThatDoesNotFitItsFieldGivesNothing) {
  const std::string digits400(400, '7');
  const struct {
    std::string text;
    std::optional<float> single;
    std::optional<double> dbl;
  } cases[] = {
      {"1e39", std::nullopt, 1e39},
      {"-1e39", std::nullopt, -1e39},
      {digits400, std::nullopt, std::nullopt},
      {"1e-50", std::nullopt, 1e-50},
      {"1e-400", std::nullopt, std::nullopt},
      {"3.4028235e38", 3.4028235e38f, 3.4028235e38},
      {"1e-45", 1e-45f, 1e-45},  // the smallest Single there is
      {"0.1", 0.1f, 0.1},
      {"-0", 0.0f, 0.0},
      {"abc", 0.0f, 0.0},  // no number at all reads as 0, as before
      {"", 0.0f, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedSingle(c.text), c.single) << c.text.substr(0, 20);
    EXPECT_EQ(TypedDouble(c.text), c.dbl) << c.text.substr(0, 20);
  }
  EXPECT_EQ(TypedInteger("32767.4"), int16_t{32767});
  EXPECT_EQ(TypedInteger("-32768"), int16_t{-32768});
  EXPECT_EQ(TypedInteger("2.5"), int16_t{2});
  EXPECT_EQ(TypedInteger("40000"), std::nullopt);
  EXPECT_EQ(TypedInteger("1e39"), std::nullopt);
  EXPECT_EQ(TypedLong("2147483647"), int32_t{2147483647});
  EXPECT_EQ(TypedLong("3000000000"), std::nullopt);
  EXPECT_EQ(TypedLong(digits400), std::nullopt);
  EXPECT_TRUE(std::isnan(kUnfitNumber));
}

// A box checks a number beyond its field as the infinity of its sign, so that
// the number passes the bound on its side; one too small to be anything but 0
// is no number at all.
TEST(TypedNumber, ABoxChecksANumberBeyondItsFieldAsTheBoundItPasses) {
  const std::string digits400(400, '9');
  const float inf = INFINITY;
  const struct {
    std::string text;
    float single;
    double dbl;
  } cases[] = {
      {"1e39", inf, 1e39},       {"-1e39", -inf, -1e39}, {digits400, inf, INFINITY}, {"-" + digits400, -inf, -INFINITY},
      {"3.4028235e38", 3.4028235e38f, 3.4028235e38},      {"2.5", 2.5f, 2.5},         {"abc", 0.0f, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoxSingle(c.text), c.single) << c.text.substr(0, 20);
    EXPECT_EQ(BoxDouble(c.text), c.dbl) << c.text.substr(0, 20);
  }
  EXPECT_TRUE(std::isnan(BoxSingle("1e-50")));
  EXPECT_TRUE(std::isnan(BoxSingle("-1e-50")));
  EXPECT_EQ(BoxDouble("1e-50"), 1e-50);
  EXPECT_TRUE(std::isnan(BoxDouble("1e-400")));
}

TEST(Val, PointIsTheSeparatorWhateverTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(Val("2.5"), 2.5);
  EXPECT_EQ(Val("2,5"), 2);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ParseWholeNumber, AcceptsOnlyACompleteNumber) {
  double v = -1;
  EXPECT_TRUE(ParseWholeNumber("-1.5E+02", v));
  EXPECT_EQ(v, -150);
  for (const char* bad : {"", "1x", "1e", " 1", "inf", "nan", "1.2.3", "--1", "+"}) {
    v = 42;
    EXPECT_FALSE(ParseWholeNumber(bad, v)) << bad;
    EXPECT_EQ(v, 42);
  }
}

// A box takes a text only when all of it is one number: blanks at its ends
// aside, nothing may stand before or after it, nor inside it.
TEST(WholeTypedNumber, TheWholeTextOrNothing) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"250", 250},   {" 12.5 ", 12.5}, {"\t-7\t", -7},  {"+.5", 0.5},     {"5.", 5},         {"2.5E-2", 0.025},
      {"25O", {}},    {"2,5", {}},      {"abc", {}},     {"", {}},         {"   ", {}},        {"1 000", {}},
      {"1e", {}},     {"- 4", {}},      {".", {}},       {"-", {}},        {"12abc", {}},     {"1.2.3", {}},
      {"0x1A", {}},   {"inf", {}},      {"5\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeTypedNumber(c.text), c.value) << '"' << c.text << '"';
  // Beyond the Double range it is still a number: the box refuses it by its bounds.
  EXPECT_EQ(WholeTypedNumber("1E+999"), std::numeric_limits<double>::infinity());
}

// A number's exponent counts by its value, however many digits it is written
// with (leading zeros count for nothing), and the mantissa's own digits shift
// it. The boxes and the files' number reader take the same text to the same
// side of the Double range: beyond it (too large, +/- infinity), below it (not
// 0, too small) or within it.
TEST(TypedNumber, AnExponentCountsByItsValueHoweverLongItIsWritten) {
  enum Side { kWithin, kAbove, kBelow };
  const std::string ones400 = "1" + std::string(400, '0');         // 1E+400
  const std::string tenths401 = "0." + std::string(400, '0') + "1";  // 1E-401
  const std::string zeros10(10, '0');
  const std::string nines20(20, '9');
  const struct {
    std::string text;
    Side side;
    double value;  // the number, where it is within the range
  } cases[] = {
      {ones400 + "e-" + zeros10, kAbove, 0},
      {"-" + ones400 + "e+" + zeros10, kAbove, 0},
      {tenths401 + "e+" + zeros10, kBelow, 0},
      {"-" + tenths401 + "E-" + zeros10, kBelow, 0},
      {ones400 + "e-" + zeros10 + "100", kWithin, 1e300},
      {ones400 + "e-" + zeros10 + "90", kAbove, 0},  // 1E+310
      {tenths401 + "e+" + zeros10 + "100", kWithin, 1e-301},
      {tenths401 + "e+" + zeros10 + "70", kBelow, 0},  // 1E-331
      {tenths401 + "e" + zeros10 + "400", kWithin, 0.1},
      {"1e+" + zeros10 + "400", kAbove, 0},
      {"1e-" + zeros10 + "400", kBelow, 0},
      {"1e" + zeros10 + "308", kWithin, 1e308},
      {"0.00001e+" + nines20, kAbove, 0},
      {ones400 + "e-" + nines20, kBelow, 0},
      {"1e-" + nines20, kBelow, 0},
      {"-" + tenths401 + "e" + nines20, kAbove, 0},
      {"0." + std::string(20, '0') + "e+" + nines20, kWithin, 0},  // 0 stays 0
  };
  for (const auto& c : cases) {
    const std::string shown = c.text.substr(0, 12) + "..." + c.text.substr(c.text.size() - 12);
    const bool minus = c.text[0] == '-';
    const double inf = minus ? -INFINITY : INFINITY;
    // The typed-box road: the whole text is a number; the box checks it.
    ASSERT_TRUE(WholeTypedNumber(c.text).has_value()) << shown;
    const double box = BoxDouble(c.text);
    // The files' number reader.
    SeqReader r = SeqReader::FromText(c.text);
    double read = -1;
    const int code = ErrorCodeOf([&] { read = r.ReadNumber(); });
    switch (c.side) {
      case kAbove:
        EXPECT_EQ(Val(c.text), inf) << shown;
        EXPECT_EQ(box, inf) << shown;
        EXPECT_EQ(code, kErrOverflow) << shown;
        break;
      case kBelow:
        EXPECT_EQ(Val(c.text), 0.0) << shown;
        EXPECT_TRUE(std::isnan(box)) << shown;
        EXPECT_EQ(code, 0) << shown;
        EXPECT_EQ(read, 0.0) << shown;
        break;
      case kWithin:
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << shown;
        EXPECT_DOUBLE_EQ(box, c.value) << shown;
        EXPECT_EQ(code, 0) << shown;
        EXPECT_DOUBLE_EQ(read, c.value) << shown;
        break;
    }
    EXPECT_EQ(TypedDouble(c.text).has_value(), c.side == kWithin) << shown;
  }
}
