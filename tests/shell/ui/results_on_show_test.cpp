// What is on show after Calculate is the life of the job as it stands, or
// nothing: each box, option and command that changes what the calculation
// reads takes the life, the damage bars and the report's menu items away,
// and Calculate brings the life of the changed job; the units, a name, a
// display choice and a value typed again as it was leave them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "shell/ui/main_menus.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

struct Change {
  const char* what;
  std::function<void(Program&)> make;
  bool plainSpecimen = false;  // S-N data of a plain specimen, whose Kt the summary offers
};

// The start values' constant amplitude with the mean stress accounted and
// a feature specimen (or a plain one), at an amplitude of 150 MPa, above the
// endurance limit.
void DefineTheJob(Program& p, bool plainSpecimen) {
  if (plainSpecimen) Press(p.main.problemDefinition().chk_unnotch);
  Press(p.main.problemDefinition().Cmd_analysis_next);
  Enter(p.main.loadingFrames().SSmaxt(0), "150");
}

void CalculateTheJob(Program& p, bool plainSpecimen) {
  DefineTheJob(p, plainSpecimen);
  Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.main.dataBox().Result.IsShowing()) << p.host.Transcript();
}

// A box typed again with the text it shows.
void Retyped(TextBox& box) { Enter(box, std::string(box.Text())); }

bool LifeOnShow(Program& p) { return p.main.dataBox().Result.IsShowing(); }
bool DamageOnShow(Program& p) { return p.main.results().Pic_Dam.IsShowing(); }
bool ReportOffered(Program& p) {
  return p.main.menus().mnu_report.IsEnabledInMenu() && p.main.menus().mnu_form.IsEnabledInMenu();
}

// The life a fresh program gives for the job changed by `c`.
std::string LifeOfAFreshJob(const Change& c) {
  Program q;
  DefineTheJob(q, c.plainSpecimen);
  c.make(q);
  Choose(q.main.menus().mnu_calculate);
  return q.main.dataBox().Result.Caption();
}

TEST(ResultsOnShow, AChangeOfWhatTheCalculationReadsTakesTheResultsAway) {
  const ScopedCurrentFolder folder{"results_on_show"};
  const Change changes[] = {
      {"the notch factor of MSE(+)", [](Program& p) { Enter(p.main.dataBox().DBmset(2), "1"); }},
      {"the stress amplitude", [](Program& p) { Enter(p.main.loadingFrames().SSmaxt(0), "120"); }},
      {"the mean stress", [](Program& p) { Enter(p.main.loadingFrames().SSmeant, "30"); }},
      {"the endurance limit", [](Program& p) { Enter(p.main.snInputs().SNset(0), "60"); }},
      {"the S-N exponent", [](Program& p) { Enter(p.main.snInputs().SNmt, "4"); }},
      {"the cycles of the knee", [](Program& p) { Enter(p.main.snInputs().SNNot, "5000000"); }},
      {"the thickness", [](Program& p) { Enter(p.main.dataBox().SNtht(0), "40"); }},
      {"Kt", [](Program& p) { Enter(p.main.dataBox().SCFt(0), "2"); }, true},
      {"the stress ratio of the S-N data", [](Program& p) { Enter(p.main.snInputs().SNrt, "0.1"); }},
      {"another job opened",
       [](Program& p) {
         const std::string job = (std::filesystem::current_path() / "other.job").string();
         if (!std::filesystem::exists(job)) {
           Program q;
           DefineTheJob(q, false);
           Enter(q.main.loadingFrames().SSmaxt(0), "120");
           SaveJobAs(q, job);
         }
         OpenJobFile(p, job);
       }},
      {"the mean stress neglected",
       [](Program& p) {
         Choose(p.main.menus().mnu_target);
         Press(p.main.problemDefinition().chk_neglect);
         Press(p.main.problemDefinition().cmd_analysis_done);
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Program p;
    ASSERT_NO_FATAL_FAILURE(CalculateTheJob(p, c.plainSpecimen));
    c.make(p);
    EXPECT_FALSE(LifeOnShow(p));
    EXPECT_FALSE(DamageOnShow(p));
    EXPECT_FALSE(ReportOffered(p));
    // Calculate brings the life of the changed job, which a fresh program
    // gives too.
    Choose(p.main.menus().mnu_calculate);
    EXPECT_TRUE(LifeOnShow(p));
    EXPECT_TRUE(ReportOffered(p));
    EXPECT_EQ(p.main.dataBox().Result.Caption(), LifeOfAFreshJob(c));
  }
}

// d scales the life: the life on show follows it at once, and is the life
// Calculate gives for the new d.
TEST(ResultsOnShow, ANewDamageToFailureShowsTheLifeOfTheNewD) {
  const Change d{"d", [](Program& p) { Enter(p.main.dataBox().DTFft, "0.5"); }};
  Program p;
  ASSERT_NO_FATAL_FAILURE(CalculateTheJob(p, false));
  d.make(p);
  ASSERT_TRUE(LifeOnShow(p));
  const std::string shown = p.main.dataBox().Result.Caption();
  EXPECT_EQ(shown, LifeOfAFreshJob(d));
  Press(p.main.dataBox().pic_DBox);  // another command: the life stays, it is the job's
  EXPECT_TRUE(LifeOnShow(p));
  EXPECT_EQ(p.main.dataBox().Result.Caption(), shown);
}

TEST(ResultsOnShow, UnitsANameAndADisplayChoiceLeaveTheResults) {
  const Change kept[] = {
      {"US units", [](Program& p) { Choose(p.main.menus().mnu_US); }},
      {"US units and back", [](Program& p) {
         Choose(p.main.menus().mnu_US);
         Choose(p.main.menus().mnu_SI);
       }},
      {"the loading's name", [](Program& p) { Enter(p.main.dataBox().Loadt, "Rig load"); }},
      {"the cumulative damage",
       [](Program& p) { RightClick(p.host, p.main.results().Pic_Dam, "Display Cumula&tive Damage"); }},
      {"the notch factor of MSE(+) retyped as it was", [](Program& p) { Retyped(p.main.dataBox().DBmset(2)); }},
      {"the endurance limit retyped as it was", [](Program& p) { Retyped(p.main.snInputs().SNset(0)); }},
      {"the S-N exponent retyped as it was", [](Program& p) { Retyped(p.main.snInputs().SNmt); }},
  };
  for (const Change& c : kept) {
    SCOPED_TRACE(c.what);
    Program p;
    ASSERT_NO_FATAL_FAILURE(CalculateTheJob(p, c.plainSpecimen));
    c.make(p);
    EXPECT_TRUE(LifeOnShow(p));
    EXPECT_TRUE(DamageOnShow(p));
    EXPECT_TRUE(ReportOffered(p));
  }
}

// A master curve over the load level, calculated: its screen stands over
// the input view, and only the menus reach the job. Other units redraw it
// and leave it on show with its report.
TEST(ResultsOnShow, AMasterCurveStaysInOtherUnits) {
  Program p;
  Press(p.main.problemDefinition().chk_master);
  Press(p.main.problemDefinition().chk_load);
  Press(p.main.problemDefinition().Cmd_analysis_next);
  Enter(p.main.loadingFrames().SSmaxt(0), "150");
  Enter(p.main.loadingFrames().SSmaxt(1), "80");
  Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.main.results().frm_master.IsShowing()) << p.host.Transcript();
  ASSERT_TRUE(ReportOffered(p));
  for (MenuItem* units : {&p.main.menus().mnu_US, &p.main.menus().mnu_SI}) {
    Choose(*units);
    EXPECT_TRUE(p.main.results().frm_master.IsShowing()) << units->Caption();
    EXPECT_TRUE(ReportOffered(p)) << units->Caption();
  }
}

}  // namespace
