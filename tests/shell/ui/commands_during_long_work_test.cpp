// Every command a user can reach while long work lets events through, for
// each kind of work: those that only look (About, the help, the menus'
// titles, a scroll bar), the work's own (Brake; the browser's Close during
// its read) and Save and Exit are let through; every other one beeps and
// changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "material/ui/data_service_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "program_state.h"
#include "shell/job_file.h"
#include "shell/job_fixtures.h"
#include "shell/long_work.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "support/fake_host.h"
#include "support/mcs_replay.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace fs = std::filesystem;

namespace {

// The commands let through, by name: they are not pressed here (their
// effects have tests of their own).
const std::set<std::string> kLetThrough = {"mnu_about", "cmd_about", "mnu_hlp_ind", "mnu_start(1)", "mnu_start(2)"};
const std::set<std::string> kLetThroughDuringTheRead = {"Cmd_Load_Db_Cancel"};

std::string NameOf(const std::string& name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

bool InMenuOnShow(const MenuItem& m) {
  for (const MenuItem* p = &m; p; p = p->Parent())
    if (!p->Visible() && p->Parent()) return false;
  return m.IsEnabledInMenu() && !m.IsSeparator() && m.Items().empty();
}

// Presses every command on show in the program's windows, but those let
// through, and checks that each beeps and changes no record. Returns the
// commands pressed.
std::vector<std::string> PressEverythingRefused(Program& p, int16_t work) {
  std::vector<std::string> pressed;
  const auto letThrough = [work](const std::string& name) {
    return kLetThrough.count(name) || (work == long_work::kHistoryRead && kLetThroughDuringTheRead.count(name)) ||
           (work == long_work::kSimulation && name == "cmd_MCS_opt(1)");
  };
  const auto press = [&](const std::string& name, const std::function<void()>& act) {
    if (letThrough(name)) return;
    const ProgramState before = p.state;
    const int beeps = p.host.beeps;
    act();
    pressed.push_back(name);
    EXPECT_EQ(p.host.beeps, beeps + 1) << name << " did not beep";
    EXPECT_TRUE(p.state == before) << name << " changed the records";
  };
  for (Form* window : {static_cast<Form*>(&p.main), static_cast<Form*>(&p.main.formShow())}) {
    if (!window->Visible()) continue;
    for (MenuItem* m : window->MenuItems())
      if (InMenuOnShow(*m)) press(NameOf(m->Name(), m->Index()), [m] { m->click(); });
    for (Control* c : window->Controls()) {
      if (!c->IsShowing() || !c->IsEnabledInForm()) continue;
      const std::string name = NameOf(c->Name(), c->Index());
      switch (c->Kind()) {
        case ControlKind::Line:
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar:  // a scroll bar only moves what is on show
          break;
        case ControlKind::TextBox:
          press(name, [c] { static_cast<TextBox*>(c)->typeText("7"); });
          break;
        case ControlKind::DriveList:
        case ControlKind::DirList:
          press(name, [c] { c->mouseDown(1, 0, 10, 10); });
          break;
        default:
          press(name, [c] { c->click(); });
      }
    }
  }
  p.main.close();  // the close box stops the work and ends the program, once it has stopped
  return pressed;
}

class CommandsDuringLongWork : public ::testing::Test {
 protected:
  // Runs `start` with the hook that presses everything at the first events
  // let through during `work` (and `ready` holds).
  void During(Program& p, int16_t work, const std::function<void()>& start,
              const std::function<bool()>& ready = [] { return true; }) {
    bool done = false;
    p.host.yieldIntervalMs = 0;
    p.host.onDoEvents = [&] {
      if (done || p.state.shellState.LongWork != work || !ready()) return;
      done = true;
      pressed = PressEverythingRefused(p, work);
    };
    start();
    p.host.onDoEvents = nullptr;
    ASSERT_TRUE(done) << "no events came through during the work";
    // Menus and controls enough to say that the windows were searched.
    EXPECT_GE(pressed.size(), 15u);
    EXPECT_EQ(p.programEnds, 1) << "the close box during the work did not end the program after it";
    std::ostringstream listed;
    for (const std::string& name : pressed) listed << name << ' ';
    RecordProperty("refused", listed.str());
  }

  ScopedCurrentFolder folder{"commands_during_long_work"};
  std::vector<std::string> pressed;
};

// The job on the long history of `dir`, saved as `path`.
void SaveHistoryJob(const fs::path& dir, const std::string& path) {
  FakeHost quiet;
  ASSERT_TRUE(SaveJobFile(path, *LongHistoryJob(dir.string()), quiet));
}

TEST_F(CommandsDuringLongWork, Calculate) {
  const fs::path loads = folder.path() / "loads";
  ldb_fixture::PutLongHistory(loads, 20000);
  const std::string job = (folder.path() / "history.sns").string();
  SaveHistoryJob(loads, job);
  Program p;
  OpenJobFile(p, job);
  ASSERT_EQ(p.state.analysisOptions.LoadingType, 1) << p.host.Transcript();
  During(p, long_work::kCalculation, [&] { Choose(p.main.menus().mnu_calculate); });
}

TEST_F(CommandsDuringLongWork, Simulation) {
  Program p;
  Press(p.main.problemDefinition().chk_end_limit);
  Press(p.main.problemDefinition().Cmd_analysis_next);
  SetRandomVariable(p.state.randomVariableTable, 1, 1, 0.1f);
  Choose(p.main.menus().mnu_calculate);
  McsOptionsPanel& opt = p.main.mcsOptions();
  Enter(opt.No_simult, "200");
  During(
      p, long_work::kSimulation, [&] { Press(opt.cmd_MCS_opt(0)); },
      [&] { return p.state.mcsSettings.SimulationsDone > 0; });
}

// A history job whose loading browser is up on a database of one batch
// with a history of n points.
void BrowseALongHistory(const fs::path& loads, int n, Program& p) {
  ldb_fixture::PutLongHistory(loads, n);
  Press(p.main.problemDefinition().chk_history);
  Press(p.main.problemDefinition().Cmd_analysis_next);
  DataServicePanel& ds = p.main.dataService();
  ds.Dir1.SetPath(loads.string());
  Press(ds.cmd_data_do);  // read
  Press(ds.cmd_data_do);  // browse
  ASSERT_TRUE(p.main.loadingDb().frm_Load_Dbase.IsShowing()) << p.host.Transcript();
}

TEST_F(CommandsDuringLongWork, HistoryReadOfTheBrowser) {
  Program p;
  // Long enough that the read itself gives way (after every 2^18 values).
  ASSERT_NO_FATAL_FAILURE(BrowseALongHistory(folder.path() / "loads", 300000, p));
  During(p, long_work::kHistoryRead, [&] { Press(p.main.loadingDb().Cmd_Load_Db_OK); });
  EXPECT_NE(std::find(pressed.begin(), pressed.end(), "mnu_start(0)"), pressed.end());
}

// Show reads the history into the previews as Select reads it.
TEST_F(CommandsDuringLongWork, HistoryReadOfTheBrowsersShow) {
  Program p;
  ASSERT_NO_FATAL_FAILURE(BrowseALongHistory(folder.path() / "loads", 300000, p));
  During(p, long_work::kHistoryRead, [&] { Press(p.main.loadingDb().Cmd_Load_Db_Show); });
  EXPECT_NE(std::find(pressed.begin(), pressed.end(), "Cmd_Load_Db_OK"), pressed.end());
}

// Once the history is read, the browser is gone and the batch taken is
// shown: Open is refused there too.
TEST_F(CommandsDuringLongWork, TheBatchTakenShownAfterTheRead) {
  Program p;
  ASSERT_NO_FATAL_FAILURE(BrowseALongHistory(folder.path() / "loads", 20000, p));
  During(p, long_work::kTakenBatchShown, [&] { Press(p.main.loadingDb().Cmd_Load_Db_OK); });
  EXPECT_NE(std::find(pressed.begin(), pressed.end(), "mnu_start(0)"), pressed.end());
}

TEST_F(CommandsDuringLongWork, OpenOfAJob) {
  const fs::path loads = folder.path() / "loads";
  ldb_fixture::PutLongHistory(loads, 20000);
  const std::string job = (folder.path() / "history.sns").string();
  SaveHistoryJob(loads, job);
  Program p;
  During(p, long_work::kJobFile, [&] { OpenJobFile(p, job); });
}

TEST_F(CommandsDuringLongWork, ABitmapOfTheScreen) {
  Program p;
  Press(p.main.problemDefinition().Cmd_analysis_next);
  Choose(p.main.menus().mnu_calculate);
  p.host.saveAnswers.push_back((folder.path() / "screen.bmp").string());
  During(p, long_work::kPrint, [&] { Choose(p.main.menus().mnu_tobmp); });
}

}  // namespace
