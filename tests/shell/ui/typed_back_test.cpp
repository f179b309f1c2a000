// A typo undone leaves no trace: a value typed into a box and then typed
// back leaves the job as it was, an m' the user never typed following m
// there and back; and a box whose value does not change (entered and left,
// or its own text typed again) leaves the life on show.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/calculation_inputs.h"
#include "platform/runtime/typed_number.h"
#include "shell/ui/main_menus.h"
#include "shell/user_messages.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(FLA_TESTS_DIR) / ".." / "examples";

// The examples that come with the program, in a folder of the test's own.
struct ExamplesFolder {
  ScopedCurrentFolder folder{"typed_back_test"};
  ExamplesFolder() {
    if (!fs::exists(folder.path() / "examples")) fs::copy(kExamples, folder.path() / "examples");
  }
  std::string path() const { return (folder.path() / "examples").string(); }
};

// The data services, on show, moved to the examples: read, then browse.
void BrowseTheExamples(Program& p, const ExamplesFolder& examples) {
  DataServicePanel& ds = p.main.dataService();
  ASSERT_TRUE(ds.frm_data_serv.IsShowing());
  ds.Dir1.SetPath(examples.path());
  Press(ds.cmd_data_do);  // read
  ASSERT_TRUE(ds.chk_Input_Dbase.Value());
  Press(ds.cmd_data_do);  // browse
}

// The loading type `type`, Next, and batch `batch` of the examples taken.
void TakeTheBatch(Program& p, const ExamplesFolder& examples, OptionButton& type, int batch) {
  Press(type);
  Press(p.main.problemDefinition().Cmd_analysis_next);
  DataServicePanel& ds = p.main.dataService();
  if (!ds.frm_data_serv.IsShowing()) Choose(p.main.menus().mnu_loading);
  ASSERT_NO_FATAL_FAILURE(BrowseTheExamples(p, examples));
  LoadingDbPanel& b = p.main.loadingDb();
  Enter(b.txt_Load_Db, std::to_string(batch));
  Press(b.Cmd_Load_Db_OK);
  if (ds.frm_data_serv.IsShowing()) Press(ds.cmd_data_next);
  ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
}

// Analysis > Material Data...: the set of the examples' `column` taken.
void TakeTheSet(Program& p, const ExamplesFolder& examples, int column) {
  Choose(p.main.menus().mnu_fatigue);
  ASSERT_NO_FATAL_FAILURE(BrowseTheExamples(p, examples));
  FatigueDbPanel& db = p.main.fatigueDb();
  ASSERT_TRUE(db.frm_Fatigue_Dbase.IsShowing());
  Press(db.Text2(column));
  Press(db.cmd_fatigue_Db_OK);
  ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
}

std::string Calculate(Program& p) {
  Choose(p.main.menus().mnu_calculate);
  return p.main.dataBox().Result.IsShowing() ? p.main.dataBox().Result.Caption() : "";
}

// Example 2 of the help: the spectrum batch on the AlMgSi1 set (m = m' = 6).
void Example2(Program& p, const ExamplesFolder& examples) {
  ASSERT_NO_FATAL_FAILURE(TakeTheBatch(p, examples, p.main.problemDefinition().chk_spectrum, 1));
  ASSERT_NO_FATAL_FAILURE(TakeTheSet(p, examples, 1));
}

// m typed as 60 by mistake, then as the 6 it was: m' that the user never
// typed follows m up and back, and the life is example 2's again.
TEST(TypedBack, AnMPrimeNeverTypedFollowsMBack) {
  const ExamplesFolder examples;
  Program p;
  ASSERT_NO_FATAL_FAILURE(Example2(p, examples));
  const std::string life = Calculate(p);
  ASSERT_EQ(life, "Fatigue life:   4.882E+3 [blk]   4.882E+3 [h]   9.764E+8 [cyc] ");
  const CalculationInputs job = CalculationInputsOf(p.state);
  p.host.QueueAnswer(kAnswerYes);  // the set given up for typed values
  Enter(p.main.snInputs().SNmt, "60");
  EXPECT_EQ(p.main.dataBox().ExtSNt(1).Text(), "60.0");
  Enter(p.main.snInputs().SNmt, "6");
  EXPECT_EQ(p.main.dataBox().ExtSNt(1).Text(), "6.0");
  EXPECT_TRUE(CalculationInputsOf(p.state) == job);
  EXPECT_EQ(Calculate(p), life);
}

// An m' the user typed stays as typed: m above it stands in its place and
// gives it back when it comes down; an m' typed equal to m follows m. So
// does an m' of a job opened: one other than m is one the user typed.
TEST(TypedBack, AnMPrimeTypedStaysAsTyped) {
  const ScopedCurrentFolder folder{"typed_back_m_prime"};
  struct Typed {
    const char* box;  // "m" or "m'"
    const char* text;
    const char* mPrimeShown;
  };
  struct Case {
    const char* name;
    std::vector<Typed> steps;
    bool reopenedFirst = false;
  };
  const Case cases[] = {
      {"m' typed above m", {{"m'", "5", "5.0"}, {"m", "8", "8.0"}, {"m", "4", "5.0"}, {"m", "3", "5.0"}}},
      {"m' typed equal to m", {{"m'", "3.5", "3.5"}, {"m", "8", "8.0"}, {"m", "3", "3.0"}}},
      {"m' never typed", {{"m", "8", "8.0"}, {"m", "3.5", "3.5"}, {"m", "2", "2.0"}}},
      {"m' typed, m over it twice", {{"m'", "5", "5.0"}, {"m", "8", "8.0"}, {"m", "6", "6.0"}, {"m", "4", "5.0"}}},
      {"m' typed, then typed again under a larger m",
       {{"m'", "5", "5.0"}, {"m", "8", "8.0"}, {"m'", "9", "9.0"}, {"m", "4", "9.0"}}},
      {"m' other than m in a job opened", {{"m", "8", "8.0"}, {"m", "4", "5.0"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Program p;
    Press(p.main.problemDefinition().chk_spectrum);
    Press(p.main.problemDefinition().chk_constant);
    Press(p.main.problemDefinition().Cmd_analysis_next);
    if (c.reopenedFirst) {
      Enter(p.main.dataBox().ExtSNt(1), "5");
      const std::string job = (fs::current_path() / "m_prime.sns").string();
      SaveJobAs(p, job);
      Program q;
      OpenJobFile(q, job);
      ASSERT_EQ(q.main.dataBox().ExtSNt(1).Text(), "5.0");
      for (const Typed& t : c.steps) {
        Enter(t.box == std::string("m") ? q.main.snInputs().SNmt : q.main.dataBox().ExtSNt(1), t.text);
        EXPECT_EQ(q.main.dataBox().ExtSNt(1).Text(), t.mPrimeShown) << t.box << " = " << t.text;
      }
      continue;
    }
    for (const Typed& t : c.steps) {
      Enter(t.box == std::string("m") ? p.main.snInputs().SNmt : p.main.dataBox().ExtSNt(1), t.text);
      EXPECT_EQ(p.main.dataBox().ExtSNt(1).Text(), t.mPrimeShown) << t.box << " = " << t.text;
      EXPECT_EQ(p.state.materialData.SNExtensionExponent, BoxSingle(t.mPrimeShown));
    }
  }
}

// ---- a value that does not change leaves the life on show

struct Job {
  const char* name;
  std::function<void(Program&, const ExamplesFolder&)> define;
};

// Every value box of the input view on show (not a name), in view and
// open to typing.
std::vector<TextBox*> ValueBoxesOnShow(Program& p) {
  std::vector<TextBox*> boxes;
  for (Control* c : p.main.Controls()) {
    auto* box = dynamic_cast<TextBox*>(c);
    if (!box || !box->IsShowing() || !box->IsEnabledInForm() || box->Locked() || !p.main.FramesInFront(box).empty())
      continue;
    if (!NotANumberReason(box->Text()).empty()) continue;  // a name
    boxes.push_back(box);
  }
  return boxes;
}

// What the screen shows of a calculation: the life, the damage bars, the
// report offered.
struct ResultsShown {
  std::string life;
  bool damage = false, report = false;
  bool operator==(const ResultsShown&) const = default;
};

ResultsShown ResultsOf(Program& p) {
  const Label& life = p.main.dataBox().Result;
  return {life.IsShowing() ? life.Caption() : "", p.main.results().Pic_Dam.IsShowing(),
          p.main.menus().mnu_report.IsEnabledInMenu()};
}

std::string Text(const ResultsShown& r) {
  return "\"" + r.life + "\"" + (r.damage ? ", damage bars" : "") + (r.report ? ", report" : "");
}

// Each value box of each job entered and left untyped (a click into it and
// Tab), then typed again with its own text: the life stays on show.
TEST(TypedBack, EveryBoxKeepsTheLifeWhenItsValueDoesNotChange) {
  const ExamplesFolder examples;
  const Job jobs[] = {
      {"example 1, a constant amplitude typed in, Kt of a plain specimen",
       [](Program& p, const ExamplesFolder&) {
         Press(p.main.problemDefinition().chk_constant);
         Press(p.main.problemDefinition().chk_unnotch);
         Press(p.main.problemDefinition().Cmd_analysis_next);
         Enter(p.main.loadingFrames().SSmaxt(0), "250");
       }},
      {"a spectrum batch with the extension shown as No'",
       [](Program& p, const ExamplesFolder& e) {
         ASSERT_NO_FATAL_FAILURE(TakeTheBatch(p, e, p.main.problemDefinition().chk_spectrum, 1));
         Enter(p.main.dataBox().ExtSNt(0), "0.3");
         RightClick(p.host, p.main.dataBox().ExtSN(0), "No'");
         Enter(p.main.dataBox().ExtSNt(1), "5");
       }},
      {"a Beta distribution typed in",
       [](Program& p, const ExamplesFolder&) {
         Press(p.main.problemDefinition().chk_beta_distrib);
         Press(p.main.problemDefinition().Cmd_analysis_next);
         if (p.main.dataService().frm_data_serv.IsShowing()) Press(p.main.dataService().cmd_data_cancel);
       }},
      {"the history batch", [](Program& p, const ExamplesFolder& e) {
         ASSERT_NO_FATAL_FAILURE(TakeTheBatch(p, e, p.main.problemDefinition().chk_history, 3));
       }},
  };
  for (const Job& j : jobs) {
    SCOPED_TRACE(j.name);
    Program p;
    ASSERT_NO_FATAL_FAILURE(j.define(p, examples));
    ASSERT_FALSE(Calculate(p).empty()) << p.host.Transcript();
    const ResultsShown calculated = ResultsOf(p);
    const std::vector<TextBox*> boxes = ValueBoxesOnShow(p);
    ASSERT_GE(boxes.size(), 8u);
    for (TextBox* box : boxes) {
      // Each box on its own: a life taken away by the box before comes back.
      if (!(ResultsOf(p) == calculated)) Calculate(p);
      const std::string what = box->Name() + "(" + std::to_string(box->Index()) + ") \"" + box->Text() + "\"";
      box->SetFocus();
      box->leave();
      EXPECT_EQ(Text(ResultsOf(p)), Text(calculated)) << what << " entered and left";
      if (!(ResultsOf(p) == calculated)) Calculate(p);
      Enter(*box, box->Text());
      EXPECT_EQ(Text(ResultsOf(p)), Text(calculated)) << what << " typed again";
      EXPECT_TRUE(p.host.messages.empty()) << what << p.host.Transcript();
    }
  }
}

}  // namespace
