// The check after every step that the results on show are those of the job
// as it stands: a job calculated passes it; each figure on show made to
// differ from a fresh calculation of the job (the life label, a damage bar,
// a master curve's point, a summary report offered beside no life or bars)
// is found and named, and so is the input changed since they agreed.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "component/notch_inputs.h"
#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "program_state.h"
#include "roads/headless_user.h"
#include "roads/results_on_show.h"
#include "roads/road_folders.h"
#include "roads/road_run.h"
#include "roads/road_text.h"
#include "roads/simulated_job.h"
#include "shell/ui/form_main.h"

namespace roads {
namespace {

// A job on alpha's history, calculated.
constexpr const char* kHistoryCalculated = R"(road of seed 0, 9 steps:
  1. click chk_history "History"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "alpha"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_OK "&Select"
  8. click cmd_data_next
  9. menu mnu_calculate "&Run > &Calculate"
)";

// A master curve over the load level of the start-up job, calculated.
constexpr const char* kMasterCurveCalculated = R"(road of seed 0, 5 steps:
  1. click chk_master "Master Curve"
  2. click cmd_analysis_done "&OK"
  3. menu mnu_calculations "&Run > Check/Change &Input Data..."
  4. type "300" into SSmaxt(0)
  5. menu mnu_calculate "&Run > &Calculate"
)";

// Does the road, every step passing every check.
void Walk(HeadlessUser& user, RoadRun& run, const char* text) {
  Road road = ReadRoad(text);
  for (Step& step : road.steps) {
    ASSERT_TRUE(run.Do(user, step)) << Describe(step) << (run.failure ? "\n" + run.failure->what : "");
  }
}

struct Case {
  const char* name;
  const char* road;
  std::function<void(HeadlessUser&)> spoil;  // a fault as the program might make it
  const char* figure;                        // the figure the failure names
  const char* input;                         // the input it names as changed ("" none)
};

TEST(ResultsOnShow, FindsAndNamesEachFigureThatIsNotTheJobsAsItStands) {
  const Case cases[] = {
      {"a life label of another life", kHistoryCalculated,
       [](HeadlessUser& u) { u.Main().dataBox().Result.SetCaption("Fatigue life:   1.000E+4 [blk] "); },
       "the life label shows \"Fatigue life:   1.000E+4", ""},
      {"the notch factor stored, its life left", kHistoryCalculated,
       [](HeadlessUser& u) { StoreMeanStressNotchFactor(u.State(), 1.0f); }, "the life label shows", "the material, the notch"},
      {"a damage bar of another damage", kHistoryCalculated,
       [](HeadlessUser& u) { u.State().results.LevelDamage[1] *= 2.0f; }, "the damage diagram shows other damage bars: at 1 of",
       ""},
      {"d changed, only the report offered", kHistoryCalculated,
       [](HeadlessUser& u) {
         u.Main().dataBox().Result.SetVisible(false);
         u.Main().results().Pic_Dam.SetVisible(false);
         u.State().analysisOptions.DamageToFailure = 0.5f;
       },
       "the summary report offered reads", "d"},
      {"a master curve's point of another life", kMasterCurveCalculated,
       [](HeadlessUser& u) { u.State().lifeResults.MasterLife[2] *= 2.0f; }, "the master curve shows other lives: at 2 of", ""},
      {"a deterministic life on show for a probabilistic job", kHistoryCalculated,
       [](HeadlessUser& u) { u.State().analysisOptions.AnalysisKind = analysis_kind::kProbabilistic; },
       "shows a deterministic life", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoadFolders folders;
    HeadlessUser user(folders);
    RoadRun run;
    Walk(user, run, c.road);
    const size_t messages = user.Messages().size();
    Step look;
    look.act = Act::kMenu;
    look.control = "mnu_calculate";
    ASSERT_FALSE(run.resultsOnShow.AfterStep(user, look, run.simulatedJob)) << "the job as calculated";
    c.spoil(user);
    const MaybeFailure f = run.resultsOnShow.AfterStep(user, look, run.simulatedJob);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->check, "results");
    EXPECT_NE(f->what.find(c.figure), std::string::npos) << f->what;
    if (*c.input) {
      EXPECT_NE(f->what.find(std::string("changed since the results on show last agreed with the job: ") + c.input),
                std::string::npos)
          << f->what;
    }
    // The fresh calculations asked and told the user nothing.
    EXPECT_EQ(user.Messages().size(), messages);
  }
}

// A fresh calculation gives what Calculate gave the program, and leaves the
// program's state as it was.
TEST(ResultsOnShow, AFreshCalculationGivesWhatCalculateGave) {
  for (const char* road : {kHistoryCalculated, kMasterCurveCalculated}) {
    RoadFolders folders;
    HeadlessUser user(folders);
    RoadRun run;
    Walk(user, run, road);
    const ProgramState before = user.State();
    const FreshResults fresh = CalculateAfresh(user.State());
    EXPECT_TRUE(user.State() == before);
    ASSERT_TRUE(fresh.calculated);
    EXPECT_EQ(fresh.lifeBlocks, before.results.LifeBlocks);
    EXPECT_EQ(fresh.levelDamage, before.results.LevelDamage);
    for (size_t i = 1; i < fresh.masterLife.size(); ++i) EXPECT_EQ(fresh.masterLife[i], before.lifeResults.MasterLife[i]) << i;
  }
}

}  // namespace
}  // namespace roads
