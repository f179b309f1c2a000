#include "diagrams/sn_curve_captions.h"

#include <gtest/gtest.h>

#include <string>

#include "program_state.h"
#include "shell/unit_settings.h"

namespace {

// The Se labels' captions: the head with the row's tag before the box, the
// amplitude shown to "###0.0#  " and the unit, in either unit system; the
// lower end is tagged " Min.  " only over a master curve over Se.
TEST(EnduranceLimitCaption, HeadThenAmplitudeAndUnit) {
  struct Case {
    UnitSystem units;
    int16_t mode, parameter;
    int index;
    const char* head;
    const char* caption;
  };
  const Case cases[] = {
      {UnitSystem::SI, 1, 1, 0, "Se =           ", "Se =           68.95  MPa"},
      {UnitSystem::US, 1, 1, 0, "Se =           ", "Se =           10.0  ksi"},
      {UnitSystem::US, 2, 1, 0, "Se =           ", "Se =           10.0  ksi"},  // over the load level
      {UnitSystem::SI, 2, 2, 0, "Se =  Min.  ", "Se =  Min.  68.95  MPa"},
      {UnitSystem::US, 2, 2, 0, "Se =  Min.  ", "Se =  Min.  10.0  ksi"},
      {UnitSystem::SI, 2, 2, 1, "Se =  Max. ", "Se =  Max. 100.0  MPa"},
      {UnitSystem::US, 2, 2, 1, "Se =  Max. ", "Se =  Max. 14.5  ksi"},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.unitSettings = UnitsOf(c.units);
    s.analysisOptions.AnalysisMode = c.mode;
    s.analysisOptions.MasterCurveParameter = c.parameter;
    s.materialData.SeFrom = 137.9f;  // 10 ksi as an amplitude
    s.materialData.SeTo = 200.0f;
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(EnduranceLimitLabelHead(s, c.index), c.head);
    EXPECT_EQ(EnduranceLimitCaption(s, c.index), c.caption);
  }
}

}  // namespace
