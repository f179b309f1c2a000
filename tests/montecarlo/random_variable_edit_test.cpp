/*
 * Tests the editing rules for the random variables of a Monte Carlo job. It checks how a caller
 * and index pick a slot, and which labels name each law's parameters. It covers how a stored slot
 * opens into the working panel and how the COV, Xmin and Xmax boxes refuse values. It also checks
 * how an accepted COV refits the parameters and bounds, how a commit writes one slot, and how a
 * caption's trailing distribution tag is replaced.
 */
#include "montecarlo/random_variable_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "montecarlo/random_math.h"

namespace {

// The quiet NaN stands for a box value that fails every range comparison; the cases below expect
// the COV and Xmin rules to refuse it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(RandomVariableSlot, EachCallerEditsItsSlot) {
  struct Case {
    const char* caller;
    int16_t index;
    bool browser;
    int16_t slot;
  };
  // Slot 0 means no slot: an unknown caller, a negative index and an index past the caller's slots
  // all give it. The browser flag moves Material Data's slots, so index 0 gives 1 plainly but 4
  // from the browser.
  const Case cases[] = {
      {"Material Data", 0, false, 1},      {"Material Data", 0, true, 4},
      {"Material Data", 3, true, 7},       {"Material Data", 3, false, 4},
      {"Loading Data", 0, false, 2},       {"Loading Data", 2, true, 2},
      {"Component Geometry", 0, true, 3},  {"Component Geometry", 5, false, 3},
      {"Material Data", 5, true, 0},       // beyond the eight slots
      {"Material Data", -2, false, 0},     {"Test Data", 0, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RandomVariableSlot(c.caller, c.index, c.browser), c.slot) << c.caller << " " << c.index << " " << c.browser;
  EXPECT_EQ(RandomVariableName("Loading Data"), "Scaling Factor,  k: ");
  EXPECT_EQ(RandomVariableName("Component Geometry"), "Stress Conc. Factor,  Kt: ");
  EXPECT_EQ(RandomVariableName("Material Data"), "Endurance Limit,  Se: ");
}

TEST(MaterialTagVariable, ATagShowsItsOwnVariable) {
  // Indices outside the tag range, such as 8 or -1, give 0, the same no-slot value as above.
  const std::pair<int16_t, int16_t> cases[] = {{0, 1}, {3, 7}, {1, 2}, {8, 0}, {-1, 0}};
  for (const auto& [index, slot] : cases) EXPECT_EQ(MaterialTagVariable(index), slot) << index;
}

// Each law names its B and A for what they are: the exponential's B is the
// rate of A - ln(1 - u) / B, the Weibull's the shape of A (-ln u)^(1/B).
TEST(ParameterNamesOf, EachLawNamesItsOwn) {
  struct Case {
    int16_t type;
    const char *b, *a;
  };
  // Only types 3 and 4 have names of their own; every other code, -1 and 5 included, falls back to
  // the STDV and Mean labels.
  const Case cases[] = {
      {3, "Shape:", "Scale: "}, {4, "Rate:   ", "Shift:   "}, {-1, "STDV: ", "Mean: "}, {0, "STDV: ", "Mean: "},
      {1, "STDV: ", "Mean: "},  {2, "STDV: ", "Mean: "},      {5, "STDV: ", "Mean: "},
  };
  for (const Case& c : cases) {
    // EXPECT_STREQ compares the characters, so the test does not depend on the returned pointers
    // being the literals' own.
    EXPECT_STREQ(ParameterNamesOf(c.type).b, c.b) << c.type;
    EXPECT_STREQ(ParameterNamesOf(c.type).a, c.a) << c.type;
  }
}

TEST(OpenRandomVariable, WorkingRecordOfTheSlot) {
  RandomVariableTable t;
  t.RvType[3] = 1;
  t.RvCov[3] = 0.1f;
  t.RvXmin[3] = 0.6f;
  t.RvXmax[3] = 1.4f;
  RandomVariablePanel p;
  // The return value is the COV to show. For type 1 with A at 1, B comes out as 0.1, the same as
  // the stored COV.
  EXPECT_FLOAT_EQ(OpenRandomVariable(t, p, 3), 0.1f);
  EXPECT_EQ(p.PanelDistType, 1);
  EXPECT_FLOAT_EQ(p.PanelXmin, 0.6f);
  EXPECT_FLOAT_EQ(p.PanelXmax, 1.4f);
  EXPECT_FLOAT_EQ(p.PanelParA, 1.0f);
  EXPECT_FLOAT_EQ(p.PanelParB, 0.1f);

  // None shows no COV but keeps the stored one; a bound pair without Xmax is 1, 1.
  t.RvType[2] = 0;
  t.RvCov[2] = 0.25f;
  t.RvXmin[2] = 0.3f;
  t.RvXmax[2] = 0.0f;
  // EXPECT_EQ is exact here because None must show a zero COV, while the panel still carries the
  // stored 0.25. An Xmax of 0 makes both bounds 1.
  EXPECT_EQ(OpenRandomVariable(t, p, 2), 0.0f);
  EXPECT_FLOAT_EQ(p.PanelCov, 0.25f);
  EXPECT_EQ(p.PanelXmin, 1.0f);
  EXPECT_EQ(p.PanelXmax, 1.0f);
  EXPECT_EQ(p.PanelParB, 0.0f);

  // A type code that no dialog writes opens as None.
  t.RvType[5] = 9;
  EXPECT_EQ(OpenRandomVariable(t, p, 5), 0.0f);
  EXPECT_EQ(p.PanelDistType, 0);
  // ShownDistributionType turns -2 into None but passes -1 through unchanged.
  EXPECT_EQ(ShownDistributionType(-2), 0);
  EXPECT_EQ(ShownDistributionType(-1), -1);
}

TEST(BoxRules, RangesAndOrderOfTheBounds) {
  struct Case {
    int box;  // 0 COV, 1 Xmin, 2 Xmax
    int16_t type;
    float v, other;
    const char* text;
  };
  // Ranges are inclusive at both ends: COV 0.01 to 1.0, Xmin 0.01 to 1.0, Xmax 1.01 to 3.0. Types
  // 0 and -1 skip the checks. Equal bounds pass from the Xmin box (0.8, 0.8) but fail from the
  // Xmax box (1.2, 1.2).
  const Case cases[] = {
      {0, 1, 0.01f, 0, ""},
      {0, 1, 1.0f, 0, ""},
      {0, 1, 0.005f, 0, "C.O.V. out of range (0.01-1.0)."},
      {0, 2, 1.001f, 0, "C.O.V. out of range (0.01-1.0)."},
      {0, 3, 0.0f, 0, "C.O.V. out of range (0.01-1.0)."},  // text that is not a number reads 0
      {0, 0, 5.0f, 0, ""},                                    // None takes any number
      {0, -1, 0.0f, 0, ""},
      {0, 5, kNaN, 0, "C.O.V. out of range (0.01-1.0)."},
      {1, 1, 1.0f, 1.01f, ""},
      {1, 1, 0.01f, 1.4f, ""},
      {1, 1, 0.005f, 1.4f, "Xmin out of range (0.01 - 1.0)."},
      {1, 4, 1.001f, 1.4f, "Xmin out of range (0.01 - 1.0)."},
      {1, 1, 0.9f, 0.8f, "Xmin greater than Xmax."},
      {1, 1, 0.8f, 0.8f, ""},
      {1, 0, 7.0f, 1.0f, ""},
      {1, 2, kNaN, 1.4f, "Xmin out of range (0.01 - 1.0)."},
      {2, 1, 1.01f, 1.0f, ""},
      {2, 1, 3.0f, 0.6f, ""},
      {2, 1, 1.0f, 0.6f, "Xmax out of range (1.01 - 3.0)."},
      {2, 1, 3.01f, 0.6f, "Xmax out of range (1.01 - 3.0)."},
      {2, 5, 1.2f, 1.2f, "Xmax smaller than Xmin."},  // the rule of Xmin lets Xmin reach 1.0 only
      {2, 0, 0.0f, 1.0f, ""},
  };
  for (const Case& c : cases) {
    const EntryRefusal r = c.box == 0   ? CovRefusal(c.type, c.v)
                           : c.box == 1 ? XminRefusal(c.type, c.v, c.other)
                                        : XmaxRefusal(c.type, c.v, c.other);
    EXPECT_EQ(r.text, c.text) << "box " << c.box << " type " << c.type << " value " << c.v;
    // An accepted value has an empty title; a refusal takes the COV title or the truncation title,
    // according to its box.
    EXPECT_EQ(r.title, !*c.text ? "" : c.box == 0 ? "Coefficienf of Variation" : "Truncate Distribution");
  }
}

TEST(AcceptCov, ParametersAndBoundsFollowTheType) {
  RandomVariablePanel p;
  p.PanelDistType = 3;
  p.PanelXmin = 0.6f;
  p.PanelXmax = 1.4f;
  // With the Weibull type, accepting COV 0.1 refits B to about 12.06 and A to about 1.04. It also
  // moves both bounds: 0.6 becomes about 0.553 and 1.4 about 1.361.
  AcceptCov(p, 0.1f);
  EXPECT_FLOAT_EQ(p.PanelCov, 0.1f);
  EXPECT_NEAR(p.PanelParB, 12.06f, 0.01f);
  EXPECT_NEAR(p.PanelParA, 1.04f, 0.005f);
  EXPECT_NEAR(p.PanelXmin, 0.553f, 0.0005f);
  EXPECT_NEAR(p.PanelXmax, 1.361f, 0.0005f);

  // None keeps its COV; its bounds are those of a point mass at 1.
  RandomVariablePanel none;
  none.PanelCov = 0.2f;
  // For None the accepted value is ignored: the COV stays 0.2 and both bounds become 1.
  AcceptCov(none, 0.0f);
  EXPECT_EQ(none.PanelCov, 0.2f);
  EXPECT_EQ(none.PanelXmin, 1.0f);
  EXPECT_EQ(none.PanelXmax, 1.0f);
}

TEST(CommitRandomVariable, OnlyTheSlotTakesTheWorkingRecord) {
  RandomVariableTable t;
  // The copy lets the whole table be compared afterwards, so any write outside slot 2's six fields
  // fails the test.
  const RandomVariableTable before = t;
  RandomVariablePanel p;
  p.PanelParA = -0.01f;
  p.PanelParB = 0.15f;
  p.PanelCov = 0.15f;
  p.PanelXmin = 0.3f;  // the bounds come from the boxes, not from here
  p.PanelXmax = 2.9f;
  // The arguments are slot 2, type 2 and bounds 0.5 and 2.5; the panel's own bounds of 0.3 and 2.9
  // must not reach the table.
  CommitRandomVariable(t, 2, 2, 0.5f, 2.5f, p);
  RandomVariableTable expected = before;
  expected.RvType[2] = 2;
  expected.RvXmin[2] = 0.5f;
  expected.RvXmax[2] = 2.5f;
  expected.RvParA[2] = -0.01f;
  expected.RvParB[2] = 0.15f;
  expected.RvCov[2] = 0.15f;
  EXPECT_EQ(t, expected);
}

TEST(WithDistributionTag, ReplacesTheTagAtTheEnd) {
  struct Case {
    const char* caption;
    int option;
    float cov;
    const char* result;
  };
  // Each case checks the tag that replaces the caption's last brace group: a letter chosen by the
  // option, plus the COV in whole percent.
  const Case cases[] = {
      {"Variability of the Scaling Factor,  k: {N10}", 3, 0.15f, "Variability of the Scaling Factor,  k: {L15}"},
      {"Variability of the Kt: {\u2013}", 4, 0.1f, "Variability of the Kt: {W10}"},
      {"Variability of the Kt: {N10}", 1, 0.1f, "Variability of the Kt: {\u2013}"},
      {"Variability of the Kt: {N10}", 0, 0.1f, "Variability of the Kt: {C}"},
      {"Variability of the Kt: {N10}", 6, 0.125f, "Variability of the Kt: {U12}"},  // halves to even
      {"a {b} c {N5}", 2, 0.05f, "a {b} c {N5}"},                                    // the last brace only
      {"Variability of the Kt: {N10}", 9, 0.1f, "Variability of the Kt: "},          // no tag of that index
      {"Variability of the Kt: ", 5, 0.2f, "Variability of the Kt: {E20}"},          // no tag yet: appended
      {"ends in {", 2, 0.1f, "ends in {{N10}"},  // the last character is not looked at
      {"", 2, 0.1f, "{N10}"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithDistributionTag(c.caption, c.option, c.cov), c.result) << c.caption;
  // TrailingTag returns the last brace group, or an empty string when the caption has none.
  EXPECT_EQ(TrailingTag("Variability of the Scaling Factor,  k: {L15}"), "{L15}");
  EXPECT_EQ(TrailingTag("no tag"), "");
}

}  // namespace
