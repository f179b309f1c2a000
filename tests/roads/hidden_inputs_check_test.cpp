// The table of the calculation's inputs that the roads' hidden-input check
// changes one at a time: every value takes another, and each is named once.

#include "roads/hidden_inputs_check.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "program_state.h"

namespace {

TEST(HiddenInputs, EveryValueOfTheInputsTakesAnotherValueAndIsNamedOnce) {
  std::set<std::string> names;
  for (const roads::InputField& field : roads::InputFields()) {
    EXPECT_TRUE(names.insert(field.name).second) << field.name << " twice";
    ProgramState s;
    s.loadingData.LevelStress[1] = 1.0f;  // a level in use
    const std::string before = field.text(s);
    for (int nth = 0; field.change(s, nth); ++nth) {
      EXPECT_NE(field.text(s), before) << field.name << ", other value " << nth;
      s = ProgramState{};
      s.loadingData.LevelStress[1] = 1.0f;
    }
  }
  EXPECT_GT(names.size(), 100u);
}

}  // namespace
