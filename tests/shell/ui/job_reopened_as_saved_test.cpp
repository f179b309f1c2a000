// Jobs saved on the way to their first life (the survival probability
// typed, a spectrum or history whose batch is not taken yet, a history
// taken for a job that neglects the mean stress) open again as they were
// saved, in a program started anew and in the one that made them, and
// saved again they are the same file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

namespace fs = std::filesystem;

class JobReopenedAsSaved : public ::testing::Test {
 protected:
  void SetUp() override { ldb_fixture::PutThreeBatches(loads); }

  std::string Path(const std::string& name) const { return (folder.path() / name).string(); }

  // From the loading input (the data services on show) to batch `batch` of
  // the folder "loads" taken by the browser's Select.
  void TakeBatch(Program& p, int batch) {
    DataServicePanel& ds = p.main.dataService();
    ASSERT_TRUE(ds.frm_data_serv.IsShowing()) << "the loading data come next";
    ds.Dir1.SetPath(loads.string());
    Press(ds.cmd_data_do);  // read
    Press(ds.cmd_data_do);  // browse
    LoadingDbPanel& b = p.main.loadingDb();
    for (int i = 1; i < batch; ++i) Press(b.Cmd_Load_Db_Next);
    Press(b.Cmd_Load_Db_OK);
    ASSERT_EQ(p.state.loadingDbState.SelectedLoadingBatch, batch) << p.host.Transcript();
  }

  // On to the input view where it is not up (by the data services' step
  // button where they are on show), and the life.
  static std::string Calculate(Program& p) {
    CommandButton& next = p.main.dataService().cmd_data_next;
    if (next.IsShowing()) Press(next);
    if (!p.main.snInputs().frm_SN.IsShowing()) Choose(p.main.menus().mnu_calculations);
    Choose(p.main.menus().mnu_calculate);
    EXPECT_TRUE(p.main.dataBox().Result.IsShowing()) << p.host.Transcript();
    return p.main.dataBox().Result.Caption();
  }

  // The texts on show in the main window, each as its control's name and
  // text: the frames' captions, the labels and the boxes not covered by a frame.
  static std::vector<std::string> ShownTexts(Program& p) {
    std::vector<std::string> texts;
    for (Control* c : p.main.Controls()) {
      if (!c->IsShowing() || !p.main.FramesInFront(c).empty()) continue;
      std::string text;
      switch (c->Kind()) {
        case ControlKind::Label: text = static_cast<const Label&>(*c).Caption(); break;
        case ControlKind::TextBox: text = static_cast<const TextBox&>(*c).Text(); break;
        case ControlKind::Frame: text = static_cast<const Frame&>(*c).Caption(); break;
        default: break;
      }
      if (!text.empty()) texts.push_back(c->Name() + "(" + std::to_string(c->Index()) + "): " + text);
    }
    return texts;
  }

  ScopedCurrentFolder folder{"job_reopened_as_saved_test"};
  const fs::path loads = folder.path() / "loads";
};

// The survival probability typed on the S-N diagram comes back with the
// job: on the diagram and in its box, in a program started anew and in the
// one that made it after another was typed there.
TEST_F(JobReopenedAsSaved, TheTypedSurvivalProbabilityComesBack) {
  const std::string job = Path("pn.sns");
  Program made;
  Press(made.main.problemDefinition().Cmd_analysis_next);
  Enter(made.main.snInputs().SNPnt, "97.5");
  ASSERT_EQ(made.state.materialData.SurvivalProbability, 97.5f);
  SaveJobAs(made, job);

  Program anew;
  OpenJobFile(anew, job);
  Enter(made.main.snInputs().SNPnt, "10");
  OpenJobFile(made, job);
  for (Program* p : {&anew, &made}) {
    SnFramePanel& sn = p->main.snInputs();
    EXPECT_EQ(p->state.materialData.SurvivalProbability, 97.5f);
    EXPECT_EQ(sn.SNPnt.Text(), "97.5");
    EXPECT_EQ(sn.SNPn.Caption(), "Pn = 97.5  %");
    EXPECT_TRUE(p->host.messages.empty()) << p->host.Transcript();
  }
}

// A spectrum or history chosen after a constant amplitude, saved before its
// batch was taken, opens as that loading waiting for its batch, as it was:
// Run off and the step buttons leading to the loading input, no history on
// show; its simulation settings and life unit as saved, so that saved again
// it is the same file. Its batch taken then, it calculates the life of the
// same job made in one go.
TEST_F(JobReopenedAsSaved, ALoadingSavedBeforeItsBatchWasTakenWaitsForIt) {
  struct Case {
    const char* name;
    OptionButton& (*type)(ProblemDefinitionPanel&);
    bool probabilistic;
    int batch;
  };
  const Case cases[] = {
      {"spectrum", [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_spectrum; }, false, 2},
      {"probabilistic history", [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_history; }, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string job = Path(std::string(c.name) + ".sns"), again = Path("again.sns");
    Program made;
    ProblemDefinitionPanel& pd = made.main.problemDefinition();
    Press(pd.Cmd_analysis_next);  // the constant amplitude's input view
    Choose(made.main.menus().mnu_target);
    Press(c.type(pd));
    if (c.probabilistic) Press(pd.chk_end_limit);
    Press(pd.Cmd_analysis_next);  // on to the loading input
    Press(made.main.dataService().cmd_data_cancel);
    ASSERT_FALSE(made.main.menus().mnu_Run.Enabled());
    SaveJobAs(made, job);
    const std::string saved = folder.Read(fs::path(job).filename().string());

    Program anew;
    OpenJobFile(anew, job);
    ASSERT_TRUE(anew.host.messages.empty()) << anew.host.Transcript();
    EXPECT_EQ(anew.state.analysisOptions.LoadingType, made.state.analysisOptions.LoadingType);
    EXPECT_FALSE(anew.state.wizardFlags.LoadingDataReady);
    EXPECT_FALSE(anew.main.menus().mnu_Run.Enabled());
    EXPECT_FALSE(anew.main.menus().mnu_calculations.Enabled());
    EXPECT_EQ(anew.main.problemDefinition().Cmd_analysis_next.ToolTipText(), "Input the loading data");
    EXPECT_FALSE(anew.main.loadingFrames().frm_Hist.Visible());
    SaveJobAs(anew, again);
    EXPECT_EQ(folder.Read("again.sns"), saved);

    Choose(anew.main.menus().mnu_loading);
    ASSERT_NO_FATAL_FAILURE(TakeBatch(anew, c.batch));
    Program direct;
    Press(c.type(direct.main.problemDefinition()));
    Press(direct.main.problemDefinition().Cmd_analysis_next);
    ASSERT_NO_FATAL_FAILURE(TakeBatch(direct, c.batch));
    if (c.probabilistic) continue;  // a simulation's life is its own
    EXPECT_EQ(Calculate(anew), Calculate(direct));
  }
}

// A job that the problem definition's OK leaves waiting for its batch shows
// in the program that made it what Open shows of it: the input view of the
// job as it now is, not the frames of the loading or the analysis it had
// before (a distribution's or a history's diagram, a single case's one
// level where a master curve over the load level shows two, no damage frame).
TEST_F(JobReopenedAsSaved, AJobLeftWaitingForItsBatchShowsWhatOpenShows) {
  using Pick = OptionButton& (*)(ProblemDefinitionPanel&);
  struct Case {
    const char* name;
    std::vector<Pick> first, then;
    bool next;  // Next rather than OK
  };
  const Pick spectrum = [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_spectrum; };
  const Pick history = [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_history; };
  const Pick distribution = [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_beta_distrib; };
  const Pick master = [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_master; };
  const Pick probabilistic = [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_end_limit; };
  const Pick deterministic = [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_load; };
  const Case cases[] = {
      {"a master curve's spectrum after a single case", {}, {spectrum, master}, true},
      {"a spectrum after a history opened waiting for its batch", {history}, {spectrum}, true},
      {"a spectrum after a probabilistic job", {probabilistic}, {deterministic, spectrum}, true},
      {"a history after a distribution", {distribution}, {history}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string job = Path("waiting.sns");
    Program made;
    ProblemDefinitionPanel& pd = made.main.problemDefinition();
    for (Pick pick : c.first) Press(pick(pd));
    Press(pd.Cmd_analysis_next);
    CommandButton& cancel = made.main.dataService().cmd_data_cancel;
    if (cancel.IsShowing()) Press(cancel);
    if (!made.main.snInputs().frm_SN.IsShowing()) {  // a history waiting: its input view comes with Open
      SaveJobAs(made, Path("first.sns"));
      OpenJobFile(made, Path("first.sns"));
    }
    Choose(made.main.menus().mnu_target);
    for (Pick pick : c.then) Press(pick(pd));
    Press(c.next ? pd.Cmd_analysis_next : pd.cmd_analysis_done);
    if (cancel.IsShowing()) Press(cancel);
    ASSERT_FALSE(made.main.menus().mnu_Run.Enabled());
    ASSERT_TRUE(made.main.snInputs().frm_SN.IsShowing());
    SaveJobAs(made, job);
    Program anew;
    OpenJobFile(anew, job);
    EXPECT_EQ(ShownTexts(made), ShownTexts(anew));
    EXPECT_TRUE(anew.host.messages.empty()) << anew.host.Transcript();
  }
}

// A spectrum or history batch kept when the job becomes a distribution (No
// to giving the batch up) leaves the job waiting for a batch that holds a
// distribution: no distribution frame with Q and R of 0 and a block volume
// that is not one, Run off also after Cancel of the problem definition,
// and opened anew the job shows the same.
TEST_F(JobReopenedAsSaved, ADistributionKeptOnABatchWithoutOneWaitsForIt) {
  struct Case {
    const char* name;
    int batch;       // of the three: 1 history, 2 spectrum
    bool inputView;  // up before the definition changed
  };
  const Case cases[] = {
      {"a spectrum batch", 2, false}, {"a history batch", 1, false}, {"a spectrum batch on show", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string job = Path("kept.sns");
    Program made;
    ProblemDefinitionPanel& pd = made.main.problemDefinition();
    MainMenus& menus = made.main.menus();
    Press(c.batch == 1 ? pd.chk_history : pd.chk_spectrum);
    Press(pd.Cmd_analysis_next);
    ASSERT_NO_FATAL_FAILURE(TakeBatch(made, c.batch));
    if (c.inputView) Choose(menus.mnu_calculations);
    Choose(menus.mnu_target);
    Press(pd.chk_beta_distrib);
    made.host.QueueAnswer(kAnswerNo);
    Press(pd.Cmd_analysis_next);
    ASSERT_EQ(made.host.messages.size(), 1u) << made.host.Transcript();
    EXPECT_EQ(made.host.messages[0].text.rfind("Sorry, There is no Distribution in the Data Batch!", 0), 0u);
    CommandButton& cancel = made.main.dataService().cmd_data_cancel;
    if (cancel.IsShowing()) Press(cancel);
    Choose(menus.mnu_target);
    Press(pd.cmd_analysis_cancel);
    EXPECT_FALSE(made.state.wizardFlags.LoadingDataReady);
    EXPECT_FALSE(menus.mnu_Run.Enabled());
    EXPECT_FALSE(made.main.loadingFrames().frm_Distr.IsShowing());
    SaveJobAs(made, job);

    Program anew;
    OpenJobFile(anew, job);
    EXPECT_TRUE(anew.host.messages.empty()) << anew.host.Transcript();
    EXPECT_EQ(anew.state.analysisOptions.LoadingType, loading_type::kDistribution);
    EXPECT_FALSE(anew.main.menus().mnu_Run.Enabled());
    EXPECT_FALSE(anew.main.loadingFrames().frm_Distr.IsShowing());
    if (c.inputView) {
      EXPECT_EQ(ShownTexts(made), ShownTexts(anew));
    }
  }
}

// A spectrum chosen with the local stress approach and saved before its
// batch was taken holds the Kt it works with (1, the plain specimen's own),
// and the life unit it was saved with: saved again after Open, the same file.
TEST_F(JobReopenedAsSaved, ALocalSpectrumWithoutItsBatchKeepsItsKtAndLifeUnit) {
  const std::string job = Path("local.sns");
  Program made;
  ProblemDefinitionPanel& pd = made.main.problemDefinition();
  Press(pd.chk_spectrum);
  Press(pd.chk_local);
  Press(pd.Cmd_analysis_next);
  EXPECT_EQ(made.state.componentData.Kt, 1.0f);
  SaveJobAs(made, job);
  Program anew;
  OpenJobFile(anew, job);
  SaveJobAs(anew, Path("again.sns"));
  EXPECT_EQ(folder.Read("again.sns"), folder.Read("local.sns"));
  EXPECT_EQ(anew.state.analysisOptions.LifeUnit, 3);
}

// A history taken for a job that neglects the mean stress leaves it at 0,
// as the problem definition made it: the job opened anew holds the same
// mean stress, also after its loading database was read from another
// folder (which gives the batch up in the program that made it), and saved
// again it is the same file.
TEST_F(JobReopenedAsSaved, AHistoryForAJobThatNeglectsTheMeanStressKeepsIt0) {
  fs::create_directory(folder.path() / "other");
  Program made;
  ProblemDefinitionPanel& pd = made.main.problemDefinition();
  Press(pd.chk_history);
  Press(pd.chk_neglect);
  Press(pd.Cmd_analysis_next);
  ASSERT_NO_FATAL_FAILURE(TakeBatch(made, 1));
  EXPECT_EQ(made.state.loadingData.StressMinOrMean, 0.0f);
  SaveJobAs(made, Path("taken.sns"));
  DataServicePanel& ds = made.main.dataService();
  ds.Dir1.SetPath((folder.path() / "other").string());
  made.host.QueueAnswer(kAnswerOK);  // "File not found"
  Press(ds.cmd_data_do);
  SaveJobAs(made, Path("given_up.sns"));
  for (const char* job : {"taken.sns", "given_up.sns"}) {
    SCOPED_TRACE(job);
    Program anew;
    OpenJobFile(anew, Path(job));
    ASSERT_EQ(anew.state.loadingDbState.SelectedLoadingBatch, 1) << anew.host.Transcript();
    EXPECT_EQ(anew.state.loadingData.StressMinOrMean, 0.0f);
    SaveJobAs(anew, Path("again.sns"));
    EXPECT_EQ(folder.Read("again.sns"), folder.Read(job));
  }
}

}  // namespace
