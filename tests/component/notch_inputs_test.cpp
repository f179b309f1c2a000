/*
 * Checks how notch factors and the notch radius are refused, shown and stored. The tests cover a
 * single Kt and the two ends of a master curve over Kt, which is AnalysisMode 2 with
 * MasterCurveParameter 3. They also cover how StoreKtEntry spreads an accepted value by specimen
 * kind, the mean-stress notch factor, and the radius box's text round trip. Each case starts from
 * a fresh ProgramState, so expectations on fields it leaves alone show that state's defaults.
 */
#include "component/notch_inputs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "program_state.h"

namespace {

// `index` 0 is the upper end (KtTo) and 1 the lower end (KtFrom) in range mode. `ktWording` false
// switches the wording to Kf, and bound reasons carry a leading blank while the order reason does
// not.
TEST(NotchInputs, KtRangeAndItsMasterCurveEnds) {
  struct Case {
    const char* name;
    bool range;
    int index;
    float v;
    bool ktWording;
    const char* reason;
  };
  // The bound check comes before the order check: 21 as the upper end is refused as " (Kt > 20)",
  // not for its order, and an infinite value counts as above 20.
  const Case cases[] = {
      {"1", false, 0, 1, true, ""},
      {"20", false, 0, 20, true, ""},
      {"0.5", false, 0, 0.5f, true, " (Kt < 1)"},
      {"25", false, 0, 25, true, " (Kt > 20)"},
      {"0.5 as Kf", false, 0, 0.5f, false, " (Kf < 1)"},
      {"infinite", false, 0, std::numeric_limits<float>::infinity(), true, " (Kt > 20)"},
      // The range runs from KtFrom 2 to KtTo 4.
      {"upper end above the lower", true, 0, 2, true, ""},
      {"upper end below the lower", true, 0, 1.5f, true, "(Ktmax < Ktmin)"},
      {"lower end below the upper", true, 1, 4, true, ""},
      {"lower end above the upper", true, 1, 5, true, "(Ktmax < Ktmin)"},
      {"an end out of range", true, 0, 21, true, " (Kt > 20)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s;
    if (c.range) {
      s.analysisOptions.AnalysisMode = 2;
      s.analysisOptions.MasterCurveParameter = 3;
    }
    s.componentData.KtFrom = 2;
    s.componentData.KtTo = 4;
    EXPECT_EQ(KtEntryRefusal(s, c.index, c.v, c.ktWording), c.reason);
  }
}

// Outside range mode the box shows Kt (2.5). In range mode index 0 shows KtTo (4) and index 1
// shows KtFrom (2), even though Kt lies between them.
TEST(NotchInputs, TheKtBoxShowsKtOrTheEndOfItsRange) {
  // Kt 2.5 beside the ends 2 and 4, as a job file edited by hand holds them.
  struct Case {
    bool range;
    int index;
    float shown;
  };
  const Case cases[] = {{false, 0, 2.5f}, {true, 0, 4}, {true, 1, 2}};
  for (const Case& c : cases) {
    ProgramState s;
    if (c.range) {
      s.analysisOptions.AnalysisMode = 2;
      s.analysisOptions.MasterCurveParameter = 3;
    }
    s.componentData.Kt = 2.5f;
    s.componentData.KtFrom = 2;
    s.componentData.KtTo = 4;
    EXPECT_EQ(KtBoxValue(s, c.index), c.shown) << c.range << " " << c.index;
  }
}

// For a plain specimen outside range mode, the value 2 goes to Kt, SpecimenNotchFactor, KtTo,
// MseNotchFactor and Kf. KtFrom and KtInput keep the fresh state's value, 3 by these expectations.
TEST(NotchInputs, AnAcceptedKtIsStored) {
  ProgramState s;
  s.analysisOptions.SNDataSpecimen = sn_data_specimen::kPlain;
  StoreKtEntry(s, 0, 2);
  const ComponentData& cd = s.componentData;
  EXPECT_EQ(cd.Kt, 2);
  EXPECT_EQ(cd.SpecimenNotchFactor, 2);
  EXPECT_EQ(cd.KtTo, 2);
  EXPECT_EQ(cd.MseNotchFactor, 2);
  EXPECT_EQ(cd.Kf, 2);
  EXPECT_EQ(cd.KtFrom, 3) << "the lower end is kept";
  EXPECT_EQ(s.materialData.KtInput, 3) << "the typed notch factor is kept";

  // An end of a master curve over Kt sets only that end and the specimen's factor.
  ProgramState r;
  r.analysisOptions.SNDataSpecimen = sn_data_specimen::kPlain;
  r.analysisOptions.AnalysisMode = 2;
  r.analysisOptions.MasterCurveParameter = 3;
  // In range mode each call sets only its own end, and the lower end also sets
  // SpecimenNotchFactor. Kt and Kf keep their default of 3.
  StoreKtEntry(r, 0, 5);
  StoreKtEntry(r, 1, 1.5f);
  EXPECT_EQ(r.componentData.KtTo, 5);
  EXPECT_EQ(r.componentData.KtFrom, 1.5f);
  EXPECT_EQ(r.componentData.SpecimenNotchFactor, 1.5f);
  EXPECT_EQ(r.componentData.Kt, 3);
  EXPECT_EQ(r.componentData.Kf, 3);

  // The S-N data of a feature specimen hold its notch: their factor stays 1.
  ProgramState f;
  // A feature specimen's S-N data already hold its notch, so its SpecimenNotchFactor stays 1 while
  // Kt is still set.
  f.analysisOptions.SNDataSpecimen = sn_data_specimen::kFeature;
  f.componentData.SpecimenNotchFactor = 1;
  StoreKtEntry(f, 0, 2);
  EXPECT_EQ(f.componentData.Kt, 2);
  EXPECT_EQ(f.componentData.SpecimenNotchFactor, 1);
}

TEST(NotchInputs, NotchRadiusIsASingleAboveZero) {
  const float inf = std::numeric_limits<float>::infinity();
  // 0, -0, negatives and -inf all fail the strictly positive rule; FLT_MIN and FLT_MAX pass, so
  // every positive finite Single is accepted.
  for (float r : {0.0f, -1.0f, -0.0f, -inf}) EXPECT_EQ(NotchRadiusRefusal(r), "(r must be > 0)") << r;
  EXPECT_EQ(NotchRadiusRefusal(std::nanf("")), "(r too small)") << "a number other than 0 no Single holds";
  EXPECT_EQ(NotchRadiusRefusal(inf), "(r too big)") << "beyond the Single range";
  for (float r : {0.01f, 1.0f, FLT_MIN, FLT_MAX}) EXPECT_EQ(NotchRadiusRefusal(r), "") << r;
}

// Both bounds, 1 and 20, are inclusive. Storing the value writes it to Kf, KtInput and
// MseNotchFactor alike.
TEST(NotchInputs, MeanStressNotchFactor) {
  EXPECT_EQ(MeanStressNotchFactorRefusal(0.99f, true), " (Kt < 1)");
  EXPECT_EQ(MeanStressNotchFactorRefusal(20.5f, false), " (Kf > 20)");
  EXPECT_EQ(MeanStressNotchFactorRefusal(1, true), "");
  EXPECT_EQ(MeanStressNotchFactorRefusal(20, true), "");
  ProgramState s;
  StoreMeanStressNotchFactor(s, 2.5f);
  EXPECT_EQ(s.componentData.Kf, 2.5f);
  EXPECT_EQ(s.materialData.KtInput, 2.5f);
  EXPECT_EQ(s.componentData.MseNotchFactor, 2.5f);
}

// The radius box shows a tenth of a millimetre in inches with the digits
// that tell it from 0, and its own text gives back the radius in use, which
// the rounded text reads only near; any other text is read as typed.
TEST(NotchInputs, TheRadiusBoxTakesBackItsOwnText) {
  // 0.1 mm × (1/25.4) ≈ 0.003937 inch is shown as "0.0039". That text, with blanks on either side,
  // gives back the kept 0.1, while "0.004" is read as typed: 0.004 / kInch = 0.1016 mm.
  constexpr float kInch = 1.0f / 25.4f;
  const struct {
    const char* name;
    float kept, factor;
    const char* text;
    const char* shown;  // NotchRadiusText(kept, factor)
    float entered;
  } cases[] = {
      {"mm, its own text", 1.0f, 1.0f, "1.0 ", "1.0", 1.0f},
      {"mm, another text", 1.0f, 1.0f, "0.25", "1.0", 0.25f},
      {"inch, its own text", 0.1f, kInch, "0.0039 ", "0.0039", 0.1f},
      {"inch, the same figure typed anew", 0.1f, kInch, " 0.0039", "0.0039", 0.1f},
      {"inch, another text", 0.1f, kInch, "0.004", "0.0039", 0.004f / kInch},
      {"inch, a larger radius", 2.54f, kInch, "0.1", "0.1", 2.54f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NotchRadiusText(c.kept, c.factor), c.shown);
    // EXPECT_FLOAT_EQ allows a few units in the last place, since the expected 0.004f / kInch is
    // itself computed in Single.
    EXPECT_FLOAT_EQ(EnteredNotchRadius(c.text, c.kept, c.factor), c.entered);
  }
}

}  // namespace
