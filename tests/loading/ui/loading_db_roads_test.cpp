// The loading database as the user reaches it: the data services read a
// folder's "duvdt.dat", the browser steps through its batches and previews
// them, Select takes a batch, and a job saved with it opens with it again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/damage.h"
#include "engine/job_checks.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "platform/draw/surface.h"
#include "platform/runtime/sng.h"
#include "program_state.h"
#include "shell/ui/main_menus.h"
#include "shell/job_file_format.h"
#include "shell/job_file_records.h"
#include "support/no_number_refusal.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

using ldb_fixture::Batch;

// The folder "loads" holds the three batches of the roads: 1 a history, 2
// a block spectrum, 3 a Weibull distribution.
class LoadingDbRoads : public ::testing::Test {
 protected:
  void SetUp() override { ldb_fixture::PutThreeBatches(loads); }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(loads / name, std::ios::binary) << bytes;
  }

  // From the problem definition of loading type `type` to the browser on
  // batch 1 of the folder's database (of `batches` batches).
  void ToTheBrowser(Program& p, OptionButton& type, int batches = 3) {
    Press(type);
    Press(p.main.problemDefinition().Cmd_analysis_next);
    DataServicePanel& ds = p.main.dataService();
    // A loading type whose typed-in values will do leads to the input view.
    if (!ds.frm_data_serv.IsShowing()) Choose(p.main.menus().mnu_loading);
    ASSERT_TRUE(ds.frm_data_serv.IsShowing()) << "the loading data come next";
    ASSERT_TRUE(ds.chk_Read_Dbase.Value());
    ds.Dir1.SetPath(loads.string());
    Press(ds.cmd_data_do);  // read
    ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    ASSERT_EQ(p.state.loadingDbState.LoadingBatchCount, batches);
    ASSERT_TRUE(ds.chk_Input_Dbase.Value()) << "a read database is offered for browsing";
    Press(ds.cmd_data_do);  // browse
    ASSERT_TRUE(p.main.loadingDb().frm_Load_Dbase.IsShowing());
  }

  ScopedCurrentFolder folder{"loading_db_roads_test"};
  const std::filesystem::path loads = folder.path() / "loads";
};

TEST_F(LoadingDbRoads, TheBrowserStepsThroughTheBatchesAndPreviewsThem) {
  Program p;
  LoadingDbPanel& b = p.main.loadingDb();
  ToTheBrowser(p, p.main.problemDefinition().chk_history);
  EXPECT_EQ(b.txt_Load_Db.Text(), "1");
  EXPECT_EQ(b.Label5(1).Caption(), "3");
  EXPECT_EQ(b.Label6.Caption(), "Crane history");
  EXPECT_EQ(b.Label9(0).Caption(), "9");
  EXPECT_EQ(b.Label9(1).Caption(), "120.0");
  EXPECT_EQ(b.Label9(3).Caption(), "30.0");
  EXPECT_EQ(b.Cmd_Load_Db_Cancel.Caption(), "&Cancel");

  // Show previews the history from its file; the job's history stays empty.
  Press(b.Cmd_Load_Db_Show);
  EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "&Hide");
  EXPECT_TRUE(b.frm_HistSH.IsShowing());
  EXPECT_TRUE(b.Pic_HistSH.IsShowing());
  EXPECT_FALSE(b.Pic_SpectrSH.Visible());
  // No empty frame for a kind the batch does not hold.
  EXPECT_FALSE(b.frm_SpectrSH.Visible());
  EXPECT_FALSE(b.frm_DistrSH.Visible());
  EXPECT_EQ(p.state.loadingDbState.PreviewShown, 1);
  EXPECT_EQ(b.Label9(3).Caption(), "45.0") << "the history file's record time, which the life in hours uses";
  EXPECT_EQ(p.state.loadingDatabase.BatchBlockTime[1], 45.0f) << "the file's record time";
  EXPECT_TRUE(p.state.loadingData.HistoryPoints.empty());
  EXPECT_EQ(p.host.doEventsCalls, 2);

  // Next hides the previews; the spectrum batch previews only its spectrum.
  Press(b.Cmd_Load_Db_Next);
  EXPECT_EQ(b.Label6.Caption(), "Gust spectrum");
  EXPECT_FALSE(b.frm_HistSH.Visible());
  EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "S&how");
  Press(b.Cmd_Load_Db_Show);
  EXPECT_FALSE(b.Pic_HistSH.Visible());
  EXPECT_TRUE(b.Pic_SpectrSH.IsShowing());
  EXPECT_FALSE(b.Pic_DistrSh.Visible());
  EXPECT_TRUE(b.frm_SpectrSH.IsShowing());
  EXPECT_FALSE(b.frm_HistSH.Visible()) << "only the spectrum's frame is up";
  EXPECT_FALSE(b.frm_DistrSH.Visible()) << "only the spectrum's frame is up";
  Press(b.Cmd_Load_Db_Show);  // Hide
  EXPECT_FALSE(b.frm_SpectrSH.Visible());
  EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "S&how");

  // Past the last batch to the first, before the first to the last.
  Press(b.Cmd_Load_Db_Next);
  EXPECT_EQ(b.Label6.Caption(), "Road distribution");
  EXPECT_EQ(b.Label14(1).Caption(), "(Weibull)");
  EXPECT_EQ(b.Label16(0).Caption(), "100.0");
  EXPECT_EQ(b.Label19.Caption(), "DMSE(+): Su=600 MPa, Sy=400 MPa, Kf=1.5");
  Press(b.Cmd_Load_Db_Next);
  EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, 1);
  Press(b.Cmd_Load_Db_Prev);
  EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, 3);

  // Typed batch numbers: the nearest whole number (refusals: see below).
  for (const auto& [text, shown] : {std::pair{"2.5", 2}, std::pair{"1", 1}}) {
    SCOPED_TRACE(text);
    Enter(b.txt_Load_Db, text);
    EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, shown);
    EXPECT_EQ(b.txt_Load_Db.Text(), std::to_string(shown));
  }

  // Close: back to the data services, which close too.
  Press(b.Cmd_Load_Db_Cancel);
  EXPECT_FALSE(b.frm_Load_Dbase.Visible());
  EXPECT_FALSE(p.main.dataService().frm_data_serv.Visible());
  EXPECT_TRUE(p.state.loadingData.HistoryPoints.empty()) << "only Select changes the job's history";
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
}

// A batch number that names no batch of the database (above the count, 0 or
// below, one too big for any count, a half that rounds past the last) is
// refused with a message that says which numbers the box takes, whether
// the box is left or Return is pressed in it; the box shows the batch on
// show again, and the browser and its previews stay as they were.
TEST_F(LoadingDbRoads, TheBatchBoxRefusesANumberThatNamesNoBatchSayingWhy) {
  Program p;
  LoadingDbPanel& b = p.main.loadingDb();
  ToTheBrowser(p, p.main.problemDefinition().chk_spectrum);
  Press(b.Cmd_Load_Db_Next);  // batch 2, the spectrum
  Press(b.Cmd_Load_Db_Show);
  ASSERT_TRUE(b.frm_SpectrSH.IsShowing());
  const std::string refusal = "Sorry, Data Incorrect! (Batch No. from 1 to 3)";
  for (const char* text : {"4", "12", "0", "-5", "1e39", "3.5", "0.4"}) {
    for (const bool byReturn : {false, true}) {
      SCOPED_TRACE(std::string(text) + (byReturn ? ", Return" : ", box left"));
      p.host.messages.clear();
      if (byReturn)
        EnterByReturn(b.txt_Load_Db, text);
      else
        Enter(b.txt_Load_Db, text);
      ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
      EXPECT_EQ(p.host.messages[0].text, refusal);
      EXPECT_EQ(p.host.messages[0].title, "Current Data Batch");
      EXPECT_EQ(p.host.messages[0].icon, MsgIcon::Critical);
      EXPECT_EQ(b.txt_Load_Db.Text(), "2");
      EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, 2);
      EXPECT_EQ(b.Label6.Caption(), "Gust spectrum");
      EXPECT_TRUE(b.frm_SpectrSH.IsShowing()) << "the previews of the batch on show stay";
      EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "&Hide");
    }
  }
  // An empty box is no number, as in every number box.
  p.host.messages.clear();
  Enter(b.txt_Load_Db, "");
  ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
  EXPECT_EQ(p.host.messages[0].text, NoNumberMessage(""));
  EXPECT_EQ(b.txt_Load_Db.Text(), "2");
}

// The previews on show are of the batch the box names, or none: a number
// typed that names another batch (by Return or by leaving the box) takes
// the previews away, and Show draws those of the batch named; the number
// of the batch on show typed again leaves its previews up.
TEST_F(LoadingDbRoads, AnotherBatchTypedTakesThePreviewsAway) {
  Program p;
  LoadingDbPanel& b = p.main.loadingDb();
  ToTheBrowser(p, p.main.problemDefinition().chk_spectrum);
  for (const bool byReturn : {false, true}) {
    SCOPED_TRACE(byReturn ? "Return" : "box left");
    const auto type = [&](const char* text) { byReturn ? EnterByReturn(b.txt_Load_Db, text) : Enter(b.txt_Load_Db, text); };
    type("2");
    Press(b.Cmd_Load_Db_Show);
    ASSERT_TRUE(b.frm_SpectrSH.IsShowing());
    type("2");
    EXPECT_TRUE(b.frm_SpectrSH.IsShowing()) << "the batch on show keeps its previews";
    EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "&Hide");
    EXPECT_EQ(p.state.loadingDbState.PreviewShown, 1);

    type("1");  // the history
    EXPECT_EQ(b.Label6.Caption(), "Crane history");
    for (Frame* f : {&b.frm_HistSH, &b.frm_SpectrSH, &b.frm_DistrSH}) EXPECT_FALSE(f->Visible()) << f->Name();
    for (PictureBox* pic : {&b.Pic_HistSH, &b.Pic_SpectrSH, &b.Pic_DistrSh}) EXPECT_FALSE(pic->Visible()) << pic->Name();
    EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "S&how");
    EXPECT_EQ(p.state.loadingDbState.PreviewShown, 0);
    Press(b.Cmd_Load_Db_Show);
    EXPECT_TRUE(b.frm_HistSH.IsShowing()) << "Show draws the batch named";
    EXPECT_FALSE(b.frm_SpectrSH.Visible());
    Press(b.Cmd_Load_Db_Show);  // Hide
  }
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
}

// Each batch of the examples shows its record time in the rows of its kind,
// the history's or the block's, as the time that the life in hours of a job
// on the batch uses; the other kind's rows show none.
TEST_F(LoadingDbRoads, TheRecordTimeOnShowIsTheTimeTheLifeInHoursUses) {
  const std::filesystem::path examples = std::filesystem::path(FLA_TESTS_DIR) / ".." / "examples";
  for (const char* file : {"duvdt.dat", "duvhs.3"})
    std::filesystem::copy_file(examples / file, loads / file, std::filesystem::copy_options::overwrite_existing);
  struct Case {
    const char* batch;
    OptionButton& (*type)(ProblemDefinitionPanel&);
    bool history;
    const char* time;
  };
  const Case cases[] = {
      {"1", [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_spectrum; }, false, "60.0"},
      {"2", [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_beta_distrib; }, false, "60.0"},
      {"3", [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_history; }, true, "2.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batch);
    Program p;
    LoadingDbPanel& b = p.main.loadingDb();
    ToTheBrowser(p, c.type(p.main.problemDefinition()));
    Enter(b.txt_Load_Db, c.batch);
    Label& time = c.history ? b.Label9(3) : b.Label13(4);
    Label& none = c.history ? b.Label13(4) : b.Label9(3);
    EXPECT_EQ(time.Caption(), c.time);
    EXPECT_EQ(none.Caption(), "0.0");
    Press(b.Cmd_Load_Db_Show);
    EXPECT_EQ(time.Caption(), c.time);
    Press(b.Cmd_Load_Db_OK);
    ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();

    if (p.main.dataService().cmd_data_next.IsShowing()) Press(p.main.dataService().cmd_data_next);
    Choose(p.main.menus().mnu_calculate);
    ASSERT_TRUE(p.main.dataBox().Result.IsShowing()) << p.host.Transcript();
    const LifeResults& life = p.state.lifeResults;
    ASSERT_GT(life.LifeByUnit[2], 0.0f);
    EXPECT_EQ(life.LifeByUnit[3], Sng(life.LifeByUnit[2] * std::stod(c.time) / 60.0));
  }
}

// The browser closed by another frame coming up in its place takes its
// previews with it: none stays over the problem definition, the data
// services or the input view after them.
TEST_F(LoadingDbRoads, ThePreviewsCloseWithTheBrowserWhenAnotherFrameComesUp) {
  const struct {
    const char* name;
    MenuItem& (*menu)(MainMenus&);
  } cases[] = {
      {"Define Problem", [](MainMenus& m) -> MenuItem& { return m.mnu_target; }},
      {"Loading Data", [](MainMenus& m) -> MenuItem& { return m.mnu_loading; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Program p;
    LoadingDbPanel& b = p.main.loadingDb();
    ToTheBrowser(p, p.main.problemDefinition().chk_history);
    Press(b.Cmd_Load_Db_Show);
    ASSERT_TRUE(b.frm_HistSH.IsShowing());
    Choose(c.menu(p.main.menus()));
    EXPECT_FALSE(b.frm_Load_Dbase.Visible());
    for (Frame* f : {&b.frm_HistSH, &b.frm_SpectrSH, &b.frm_DistrSH}) EXPECT_FALSE(f->Visible()) << f->Name();
  }
}

TEST_F(LoadingDbRoads, ASelectedHistoryIsCalculatedAndReopensWithTheJob) {
  const std::string path = (folder.path() / "history_job.sns").string();
  std::string life;
  {
    Program p;
    LoadingDbPanel& b = p.main.loadingDb();
    DataServicePanel& ds = p.main.dataService();
    MainMenus& menus = p.main.menus();
    ToTheBrowser(p, p.main.problemDefinition().chk_history);
    Press(b.Cmd_Load_Db_Show);
    Press(b.Cmd_Load_Db_Next);
    Press(b.Cmd_Load_Db_Prev);
    Press(b.Cmd_Load_Db_OK);
    ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    EXPECT_FALSE(b.frm_Load_Dbase.Visible());
    EXPECT_FALSE(b.frm_HistSH.Visible());
    EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 1);
    EXPECT_EQ(p.state.loadingData.SelectedHistoryLength, 9);
    EXPECT_EQ(p.state.loadingData.HistoryPoints.size(), 11u);
    EXPECT_EQ(p.main.dataBox().Loadt.Text(), "Crane history");
    EXPECT_TRUE(menus.mnu_Run.Enabled());
    EXPECT_TRUE(ds.cmd_data_next.Enabled());
    EXPECT_TRUE(menus.pop_disp1(0).Checked());

    // On to the input view and the life.
    Press(ds.cmd_data_next);
    ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
    Choose(menus.mnu_calculate);
    ASSERT_TRUE(p.main.dataBox().Result.IsShowing()) << p.host.Transcript();
    life = p.main.dataBox().Result.Caption();
    EXPECT_NE(life.find("Fatigue life:"), std::string::npos) << life;
    ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    p.host.saveAnswers.push_back(path);
    Choose(menus.mnu_start(1));
    ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  }

  // A fresh window: the job selects its batch again and gives the same life.
  {
    Program q;
    q.host.openAnswers.push_back(path);
    Choose(q.main.menus().mnu_start(0));
    ASSERT_TRUE(q.host.messages.empty()) << q.host.Transcript();
    EXPECT_EQ(q.state.loadingDbState.SelectedLoadingBatch, 1);
    EXPECT_EQ(q.state.loadingDbState.LoadingSource, 1);
    EXPECT_EQ(q.state.analysisOptions.LoadingType, 1);
    EXPECT_EQ(q.state.loadingData.HistoryPoints.size(), 11u);
    Choose(q.main.menus().mnu_calculate);
    EXPECT_EQ(q.main.dataBox().Result.Caption(), life);
    EXPECT_TRUE(q.host.messages.empty()) << q.host.Transcript();
  }

  // Its database gone: the job opens with its stresses as typed-in data.
  std::remove((loads / "duvdt.dat").c_str());
  Program r;
  r.host.openAnswers.push_back(path);
  Choose(r.main.menus().mnu_start(0));
  ASSERT_FALSE(r.host.messages.empty());
  EXPECT_EQ(r.host.messages.back().text, "Can't restore the Loading Data");
  EXPECT_EQ(r.host.messages.back().title, " Opening an Existing Job");
  EXPECT_EQ(r.state.loadingDbState.LoadingSource, 2);
  EXPECT_EQ(r.state.analysisOptions.LoadingType, 3);
}

// A long history is read in pieces that let the window answer: Show, or a
// second Select, pressed meanwhile does nothing, and closing the browser
// stops the read, with nothing previewed or taken.
TEST_F(LoadingDbRoads, ClosingTheBrowserWhileALongHistoryIsReadStopsShowAndSelect) {
  constexpr int n = 600000;
  const std::filesystem::path longLoads = folder.path() / "long";
  ldb_fixture::PutLongHistory(longLoads, n);

  for (const bool select : {false, true}) {
    SCOPED_TRACE(select ? "Select" : "Show");
    Program p;
    LoadingDbPanel& b = p.main.loadingDb();
    DataServicePanel& ds = p.main.dataService();
    Press(p.main.problemDefinition().chk_history);
    Press(p.main.problemDefinition().Cmd_analysis_next);
    ds.Dir1.SetPath(longLoads.string());
    Press(ds.cmd_data_do);  // read
    Press(ds.cmd_data_do);  // browse
    ASSERT_TRUE(b.frm_Load_Dbase.IsShowing()) << p.host.Transcript();
    p.host.yieldIntervalMs = 0;
    int duringTheRead = 0;
    p.host.onDoEvents = [&] {
      // The reader has taken the file's record time: the values are being read.
      if (p.state.loadingDatabase.BatchBlockTime[1] != 4.0f || duringTheRead++ > 0) return;
      Press(b.Cmd_Load_Db_Show);
      if (select) Press(b.Cmd_Load_Db_OK);
      EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "S&how");
      EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0);
      Press(b.Cmd_Load_Db_Cancel);  // Close
    };
    Press(select ? b.Cmd_Load_Db_OK : b.Cmd_Load_Db_Show);
    EXPECT_EQ(duringTheRead, 1);
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    EXPECT_FALSE(b.frm_Load_Dbase.Visible());
    EXPECT_FALSE(ds.frm_data_serv.Visible());
    EXPECT_FALSE(b.frm_HistSH.Visible());
    EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "S&how");
    EXPECT_EQ(p.state.loadingDbState.PreviewShown, 0);
    EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0);
    EXPECT_TRUE(p.state.loadingData.HistoryPoints.empty());
    EXPECT_EQ(p.state.jobTexts.LoadingName, "???");
    EXPECT_EQ(p.host.mousePointer, kPointerDefault);
  }
}

// A history batch taken for a history and then used as constant amplitude
// over the load level (the problem definition takes the range from the
// history's extremes) is saved and opens again as it was: the batch with its
// history, its name and the job's own stresses, with the same master curve.
TEST_F(LoadingDbRoads, AHistoryUsedAsConstantAmplitudeReopensAsSaved) {
  const std::string path = (folder.path() / "crane_job.sns").string();
  Program p;
  LoadingDbPanel& b = p.main.loadingDb();
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  ToTheBrowser(p, pd.chk_history);
  Press(b.Cmd_Load_Db_OK);
  Press(p.main.dataService().cmd_data_next);
  ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();

  Choose(p.main.menus().mnu_target);
  Press(pd.chk_master);
  Press(pd.chk_load);
  Press(pd.chk_constant);
  Press(pd.cmd_analysis_done);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  ASSERT_TRUE(lf.SSmaxt(1).IsShowing()) << "the lower end of the load level";
  Enter(lf.SSmaxt(1), "40");
  Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.main.results().frm_master.IsShowing()) << p.host.Transcript();
  ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  p.host.saveAnswers.push_back(path);
  Choose(p.main.menus().mnu_start(1));
  const JobFile saved = JobFileOf(p.state);
  ASSERT_EQ(saved.LoadingSource, 1);
  ASSERT_EQ(saved.LoadingType, 3);

  Program q;
  q.host.openAnswers.push_back(path);
  Choose(q.main.menus().mnu_start(0));
  EXPECT_TRUE(q.host.messages.empty()) << q.host.Transcript();
  EXPECT_TRUE(JobFileOf(q.state) == saved);
  EXPECT_EQ(q.state.loadingDbState.SelectedLoadingBatch, 1);
  EXPECT_EQ(q.state.loadingData.HistoryPoints, p.state.loadingData.HistoryPoints);
  EXPECT_EQ(q.main.dataBox().Loadt.Text(), "Crane history");
  Choose(q.main.menus().mnu_calculate);
  EXPECT_TRUE(q.host.messages.empty()) << q.host.Transcript();
  ASSERT_TRUE(q.main.results().frm_master.IsShowing());
  EXPECT_EQ(q.state.lifeResults.MasterLife, p.state.lifeResults.MasterLife);
  EXPECT_EQ(q.state.lifeResults.MasterParam, p.state.lifeResults.MasterParam);

  // Opened over the input view of a job: the constant amplitude is shown,
  // not the history the batch was taken as.
  p.host.openAnswers.push_back(path);
  Choose(p.main.menus().mnu_start(0));
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  EXPECT_TRUE(JobFileOf(p.state) == saved);
  EXPECT_TRUE(lf.frm_Spectr.IsShowing());
  EXPECT_FALSE(lf.frm_Hist.Visible());
  EXPECT_FALSE(p.main.loadingDb().frm_Load_Dbase.Visible());
}

// A batch that cannot be taken back (the database no longer holds it, or
// holds an empty batch in its place): the message says why, and the
// loading, kept as the job's typed-in stresses, keeps the job's name and
// batch. Saved again, the job differs only in its loading type (record 3)
// and source (record 15).
TEST_F(LoadingDbRoads, ABatchThatCannotBeTakenBackIsGivenUpKeepingItsNameAndNumber) {
  const std::string path = (folder.path() / "spectrum_job.sns").string();
  {
    Program p;
    ToTheBrowser(p, p.main.problemDefinition().chk_spectrum);
    Press(p.main.loadingDb().Cmd_Load_Db_Next);
    Press(p.main.loadingDb().Cmd_Load_Db_OK);
    ASSERT_EQ(p.state.jobTexts.LoadingName, "Gust spectrum") << p.host.Transcript();
    p.host.saveAnswers.push_back(path);
    Choose(p.main.menus().mnu_start(1));
  }
  std::vector<std::string> saved = JobFileRecords(folder.Read("spectrum_job.sns"));
  ASSERT_EQ(saved.size(), 40u);
  ASSERT_EQ(saved[2], " 1  0  2  2  2  1  1  1 ");
  ASSERT_EQ(saved[14], " 1  2 ");
  const Batch history = ldb_fixture::HistoryBatch("Crane history", 9, "120", "-80");
  const struct {
    std::vector<Batch> batches;
    std::vector<std::string> messages;
  } cases[] = {
      {{history},
       {"Can't restore the Loading Data\rThe Loading Database holds no batch 2: the stresses are kept as a "
        "typed-in constant amplitude."}},
      {{history, Batch{}},
       {"Sorry, the data is incomplete!\rSelect other Data Batch or change problem definition...",
        "Can't restore the Loading Data\rBatch 2 was not taken: the stresses are kept as a typed-in constant "
        "amplitude."}},
      {{history, ldb_fixture::SpectrumBatch("Gust spectrum", {{"1", "10"}}, "240", "72", "3000000000")},
       {" Sorry, can't use the data!\rCycles per block = 3E+09 (expected 0 to 2147483647)",
        "Can't restore the Loading Data\rBatch 2 was not taken: the stresses are kept as a typed-in constant "
        "amplitude."}},
  };
  for (const auto& c : cases) {
    Put("duvdt.dat", ldb_fixture::DatabaseText(-2, c.batches));
    Program q;
    q.host.openAnswers.push_back(path);
    Choose(q.main.menus().mnu_start(0));
    ASSERT_EQ(q.host.messages.size(), c.messages.size()) << q.host.Transcript();
    for (size_t i = 0; i < c.messages.size(); ++i) EXPECT_EQ(q.host.messages[i].text, c.messages[i]);
    EXPECT_EQ(q.host.messages.back().title, " Opening an Existing Job");
    EXPECT_EQ(q.host.messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(q.state.loadingDbState.LoadingSource, 2);
    EXPECT_EQ(q.state.loadingDbState.SelectedLoadingBatch, 0);
    EXPECT_EQ(q.state.analysisOptions.LoadingType, 3);
    EXPECT_EQ(q.main.dataBox().Loadt.Text(), "Gust spectrum");

    q.host.saveAnswers.push_back((folder.path() / "again.sns").string());
    Choose(q.main.menus().mnu_start(1));
    std::vector<std::string> expected = saved;
    expected[2] = " 1  0  3  2  2  1  1  1 ";
    expected[14] = " 2  2 ";
    EXPECT_EQ(JobFileRecords(folder.Read("again.sns")), expected) << c.messages.size();
  }
}

// A spectrum or distribution batch of more cycles a block than a count
// holds (a hand-made database) is refused at Select, the message naming the
// value, and the job keeps its own loading; a job saved on the batch while
// it held a count opens with its loading given up, never with the cycles of
// the job before.
TEST_F(LoadingDbRoads, ABatchOfMoreCyclesABlockThanACountHoldsIsRefusedAtSelectAndAtOpen) {
  const std::string refusal = " Sorry, can't use the data!\rCycles per block = 3E+09 (expected 0 to 2147483647)";
  Put("duvdt.dat", ldb_fixture::ThreeBatchesText("3000000000", "3000000000"));
  struct Case {
    const char* batch;
    OptionButton& (*type)(ProblemDefinitionPanel&);
  };
  const Case cases[] = {
      {"2", [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_spectrum; }},
      {"3", [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_beta_distrib; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batch);
    Program p;
    LoadingDbPanel& b = p.main.loadingDb();
    ToTheBrowser(p, c.type(p.main.problemDefinition()));
    Enter(b.txt_Load_Db, c.batch);
    EXPECT_EQ(b.Label13(3).Caption(), "3E+09") << "the browser shows the value";
    const LoadingData before = p.state.loadingData;
    Press(b.Cmd_Load_Db_OK);
    ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
    EXPECT_EQ(p.host.messages[0].text, refusal);
    EXPECT_EQ(p.host.messages[0].title, "Current Data Batch");
    EXPECT_TRUE(b.frm_Load_Dbase.IsShowing());
    EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0);
    EXPECT_EQ(p.state.loadingDbState.LoadingSource, 2);
    EXPECT_EQ(p.state.loadingData, before);
  }

  // A job on the distribution batch while it held 1000 cycles a block.
  Put("duvdt.dat", ldb_fixture::ThreeBatchesText());
  const std::string path = (folder.path() / "distribution_job.sns").string();
  {
    Program p;
    ToTheBrowser(p, p.main.problemDefinition().chk_beta_distrib);
    Enter(p.main.loadingDb().txt_Load_Db, "3");
    Press(p.main.loadingDb().Cmd_Load_Db_OK);
    ASSERT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 3) << p.host.Transcript();
    ASSERT_EQ(p.state.loadingData.CyclesPerBlock, 1000);
    SaveJobAs(p, path);
    ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  }
  Put("duvdt.dat", ldb_fixture::ThreeBatchesText("100000", "3000000000"));
  Program q;
  OpenJobFile(q, path);
  ASSERT_EQ(q.host.messages.size(), 2u) << q.host.Transcript();
  EXPECT_EQ(q.host.messages[0].text, refusal);
  EXPECT_EQ(q.host.messages[1].text,
            "Can't restore the Loading Data\rBatch 3 was not taken: the stresses are kept as a typed-in constant "
            "amplitude.");
  EXPECT_EQ(q.state.loadingDbState.LoadingSource, 2);
  EXPECT_EQ(q.state.loadingDbState.SelectedLoadingBatch, 0);
  EXPECT_EQ(q.state.analysisOptions.LoadingType, 3);
}

// Reading the loading database again (Analysis > Loading Data..., Open the
// Data-Base, OK, OK, Cancel) leaves the job with a loading it can use: of
// the taken batch's own folder, where the file holds the batch as taken, the
// batch stays selected and the browser opens on it (a history's record
// time stays its file's); of another folder, or where the file's batch has
// changed, the selection goes but the loading stays the batch taken. In
// every case Run stays on, the summary names the batch and Calculate gives
// the life on show before, without a message.
TEST_F(LoadingDbRoads, ReadingTheLoadingDatabaseAgainKeepsALoadingTheJobCanUse) {
  const std::filesystem::path copy = folder.path() / "copy";
  ldb_fixture::PutThreeBatches(copy);
  struct Case {
    const char* what;
    bool history;
    bool otherFolder, batchChanged;
    int selectedAfter, browsedAfter;
  };
  const Case cases[] = {
      {"spectrum, its own folder", false, false, false, 2, 2},
      {"history, its own folder", true, false, false, 1, 1},
      {"spectrum, a copy of its database in another folder", false, true, false, 0, 1},
      {"spectrum, its batch changed in its file", false, false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ldb_fixture::PutThreeBatches(loads);
    Program p;
    LoadingDbPanel& b = p.main.loadingDb();
    DataServicePanel& ds = p.main.dataService();
    MainMenus& menus = p.main.menus();
    ProblemDefinitionPanel& pd = p.main.problemDefinition();
    ToTheBrowser(p, c.history ? pd.chk_history : pd.chk_spectrum);
    if (!c.history) Press(b.Cmd_Load_Db_Next);
    const std::string name = b.Label6.Caption();
    Press(b.Cmd_Load_Db_OK);
    Press(ds.cmd_data_next);
    ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
    Choose(menus.mnu_calculate);
    const std::string life = p.main.dataBox().Result.Caption();
    ASSERT_NE(life.find("Fatigue life:"), std::string::npos) << p.host.Transcript();
    const float recordTime = p.state.loadingDatabase.BatchBlockTime[p.state.loadingDbState.SelectedLoadingBatch];

    if (c.batchChanged) Put("duvdt.dat", ldb_fixture::ThreeBatchesText("50000"));
    Choose(menus.mnu_loading);
    if (c.otherFolder) ds.Dir1.SetPath(copy.string());
    Press(ds.chk_Read_Dbase);
    Press(ds.cmd_data_do);  // read
    Press(ds.cmd_data_do);  // browse
    ASSERT_TRUE(b.frm_Load_Dbase.IsShowing());
    EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, c.browsedAfter);
    Press(b.Cmd_Load_Db_Cancel);
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, c.selectedAfter);
    EXPECT_EQ(p.state.loadingDbState.LoadingSource, 1);
    EXPECT_EQ(p.main.dataBox().Loadt.Text(), name);
    EXPECT_TRUE(p.state.wizardFlags.LoadingDataReady);
    EXPECT_TRUE(menus.mnu_Run.Enabled());
    if (c.selectedAfter != 0) {
      EXPECT_EQ(p.state.loadingDatabase.BatchBlockTime[c.selectedAfter], recordTime) << "the record time in use";
    }
    Choose(menus.mnu_calculate);
    EXPECT_EQ(p.main.dataBox().Result.Caption(), life);
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  }
}

// A read that gives up the selected batch (the file no longer holds it as
// taken) leaves the data services' step button and Run as they were: the
// loading stays the batch taken.
TEST_F(LoadingDbRoads, AReadThatGivesUpTheSelectedBatchKeepsTheLoading) {
  Program p;
  LoadingDbPanel& b = p.main.loadingDb();
  DataServicePanel& ds = p.main.dataService();
  ToTheBrowser(p, p.main.problemDefinition().chk_spectrum);
  Press(b.Cmd_Load_Db_Next);
  Press(b.Cmd_Load_Db_OK);
  ASSERT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 2) << p.host.Transcript();
  ASSERT_TRUE(p.main.menus().mnu_Run.Enabled());
  Put("duvdt.dat", ldb_fixture::ThreeBatchesText("50000"));
  Press(ds.chk_Read_Dbase);
  Press(ds.cmd_data_do);
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0);
  EXPECT_TRUE(p.state.wizardFlags.LoadingDataReady);
  EXPECT_TRUE(p.main.menus().mnu_Run.Enabled());
  EXPECT_TRUE(ds.cmd_data_next.Enabled());

  // A folder without a database: the reader says so, and the database read
  // before stays, with its folder, to be browsed.
  const std::filesystem::path empty = folder.path() / "empty";
  std::filesystem::create_directory(empty);
  ds.Dir1.SetPath(empty.string());
  ASSERT_TRUE(ds.chk_Read_Dbase.Value());
  Press(ds.cmd_data_do);
  ASSERT_EQ(p.host.messages.size(), 1u);
  EXPECT_EQ(p.host.messages[0].text, "File not found");
  EXPECT_EQ(p.host.messages[0].title, "Loading Database");
  EXPECT_EQ(p.state.loadingDbState.LoadingBatchCount, 3);
  EXPECT_EQ(p.state.fatigueDbState.DataDirectory[1], loads.string());
  EXPECT_TRUE(ds.chk_Input_Dbase.Value());
  EXPECT_EQ(ds.Dir1.Path(), loads.string());
}

// Select with the input view up: the job is shown with the batch at once
// and the data services close; a strain batch shows Young's modulus.
TEST_F(LoadingDbRoads, SelectWithTheInputViewUpShowsTheJobWithTheBatch) {
  Batch strain = ldb_fixture::SpectrumBatch("Strain gauge", {{"1", "100"}, {"0.5", "900"}}, "420", "210", "1000");
  strain.quantity = "Strain";
  const std::filesystem::path strains = folder.path() / "strains";
  std::filesystem::create_directory(strains);
  std::ofstream(strains / "DUVDT.DAT", std::ios::binary) << ldb_fixture::DatabaseText(-3, {strain});

  Program p;
  LoadingDbPanel& b = p.main.loadingDb();
  DataServicePanel& ds = p.main.dataService();
  MainMenus& menus = p.main.menus();
  SnFramePanel& sn = p.main.snInputs();
  ToTheBrowser(p, p.main.problemDefinition().chk_spectrum);
  Press(b.Cmd_Load_Db_Next);
  Press(b.Cmd_Load_Db_OK);
  Press(ds.cmd_data_next);
  ASSERT_TRUE(sn.frm_SN.IsShowing()) << p.host.Transcript();
  EXPECT_FALSE(sn.SNE.Visible());

  Choose(menus.mnu_loading);
  ds.Dir1.SetPath(strains.string());
  ASSERT_TRUE(ds.chk_Read_Dbase.Value()) << "another folder is offered for reading";
  Press(ds.cmd_data_do);
  ASSERT_EQ(p.state.loadingDbState.LoadingBatchCount, 1) << p.host.Transcript();
  Press(ds.cmd_data_do);
  ASSERT_TRUE(b.frm_Load_Dbase.IsShowing());
  EXPECT_EQ(b.Label11.Caption(), "Strain Spectrum");
  EXPECT_EQ(b.Label13(0).Caption(), "2000.0");  // 420 MPa as micro-strain
  EXPECT_EQ(b.Label10(0).Caption(), "\xC2\xB5str");
  p.host.QueueAnswer(kAnswerYes);
  Press(b.Cmd_Load_Db_OK);
  ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
  EXPECT_EQ(p.host.messages[0].text, "Strain will be transformed into pseudostress.\rContinue?");
  EXPECT_FALSE(b.frm_Load_Dbase.Visible());
  EXPECT_FALSE(ds.frm_data_serv.Visible()) << "the data services close with the input view up";
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 1);
  EXPECT_EQ(p.state.loadingUnits.LoadQuantity, "Strain ");
  EXPECT_TRUE(sn.SNE.IsShowing());
  EXPECT_EQ(sn.SNE.Caption(), "E = 210000  MPa");
  EXPECT_EQ(sn.SNEt.Text(), "210000");
  EXPECT_TRUE(menus.mnu_calculate.Enabled());
  EXPECT_EQ(p.state.resultsDisplay.DamageDisplayMode, -1);
  EXPECT_EQ(p.main.dataBox().Loadt.Text(), "Strain gauge");
  Choose(menus.mnu_calculate);
  EXPECT_TRUE(p.main.dataBox().Result.IsShowing()) << p.host.Transcript();
}

// A spectrum batch's life on show, then Distribution chosen in the problem
// definition and the keyboard declined: the loading is not ready, and the
// spectrum's life, which belongs to no loading the job now has, goes.
TEST_F(LoadingDbRoads, ADistributionDeclinedOverASpectrumHidesTheSpectrumsLife) {
  Program p;
  MainMenus& menus = p.main.menus();
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  ToTheBrowser(p, pd.chk_spectrum);
  Press(p.main.loadingDb().Cmd_Load_Db_Next);
  Press(p.main.loadingDb().Cmd_Load_Db_OK);
  Press(p.main.dataService().cmd_data_next);
  Choose(menus.mnu_calculate);
  ASSERT_TRUE(p.main.dataBox().Result.IsShowing()) << p.host.Transcript();
  ASSERT_TRUE(menus.mnu_form.Enabled());

  Choose(menus.mnu_target);
  Press(pd.chk_beta_distrib);
  p.host.QueueAnswer(kAnswerNo);
  Press(pd.cmd_analysis_done);
  ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
  EXPECT_FALSE(p.main.dataBox().Result.Visible());
  EXPECT_FALSE(p.main.results().frm_Dam.Visible());
  EXPECT_FALSE(menus.mnu_form.Enabled());
  EXPECT_FALSE(menus.mnu_report.Enabled());
  EXPECT_FALSE(menus.mnu_Run.Enabled());
}

}  // namespace

namespace {

// The previews lie over the main window, not in the browser: a command
// that closes the browser by bringing up another frame takes them along,
// and About over the browser hides them until they are shown again.
TEST_F(LoadingDbRoads, TheBrowsersPreviewsGoWithTheBrowser) {
  const auto closing = [](MainMenus& m) -> std::vector<MenuItem*> {
    return {&m.mnu_fatigue, &m.mnu_loading, &m.mnu_target, &m.mnu_settings};
  };
  for (size_t i = 0; i < 4; ++i) {
    Program p;
    LoadingDbPanel& b = p.main.loadingDb();
    ToTheBrowser(p, p.main.problemDefinition().chk_spectrum);
    Press(b.Cmd_Load_Db_Prev);  // batch 3, the distribution
    Press(b.Cmd_Load_Db_Show);
    ASSERT_TRUE(b.frm_DistrSH.IsShowing());
    MenuItem& command = *closing(p.main.menus())[i];
    Choose(command);
    EXPECT_FALSE(b.frm_Load_Dbase.Visible()) << command.Caption();
    for (Frame* f : {&b.frm_HistSH, &b.frm_SpectrSH, &b.frm_DistrSH}) EXPECT_FALSE(f->Visible()) << command.Caption();
  }
}

}  // namespace

namespace {

// A database batch of a Weibull or log-normal distribution with a largest
// range of 0 tells its Q in stress over no range: Calculate refuses the range
// as its box does and opens the box; over a range typed there the job is
// calculated and its summary written, Q in stress.
TEST_F(LoadingDbRoads, ABatchsWeibullOrLogNormalOverARangeOf0IsCalculatedOverARangeTyped) {
  struct Case {
    const char *kind, *q, *name, *shownQ, *reportQ;
  } cases[] = {{"-1", "0.5", "Weibull ", "50.0", "50.0"}, {"1", "-1", "Log-norm ", "3.605", "3.61"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ldb_fixture::Batch flat = ldb_fixture::DistributionBatch("Flat distribution", c.kind, "0", "1000", c.q, "2");
    Put("duvdt.dat", ldb_fixture::DatabaseText(-2, {ldb_fixture::HistoryBatch("Crane history", 9, "120", "-80"),
                                                    ldb_fixture::Batch{}, flat}));
    Program p;
    LoadingDbPanel& b = p.main.loadingDb();
    LoadingFramesPanel& lf = p.main.loadingFrames();
    MainMenus& menus = p.main.menus();
    Press(p.main.problemDefinition().chk_beta_distrib);
    Press(p.main.problemDefinition().Cmd_analysis_next);  // a distribution typed in, at first
    Choose(menus.mnu_loading);
    DataServicePanel& ds = p.main.dataService();
    ds.Dir1.SetPath(loads.string());
    Press(ds.cmd_data_do);  // read
    Press(ds.cmd_data_do);  // browse
    Press(b.Cmd_Load_Db_Next);
    Press(b.Cmd_Load_Db_Next);
    Press(b.Cmd_Load_Db_OK);
    if (ds.frm_data_serv.IsShowing()) Press(ds.cmd_data_next);
    ASSERT_TRUE(lf.Pic_Distr.IsShowing()) << p.host.Transcript();
    ASSERT_EQ(p.state.loadingData.DistributionName, c.name);
    ASSERT_EQ(p.state.loadingData.StressRangeTo, 0.0f);
    p.host.messages.clear();

    Choose(menus.mnu_calculate);
    ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
    EXPECT_EQ(p.host.messages[0].text, "Sorry, Data Incorrect! (SS = 0)");
    EXPECT_EQ(p.host.messages[0].title, "Stress Range");
    EXPECT_FALSE(p.main.dataBox().Result.Visible());
    EXPECT_FALSE(menus.mnu_report.Enabled());
    ASSERT_TRUE(lf.DTSmaxt(1).HasFocus());
    Enter(lf.DTSmaxt(1), "100");
    EXPECT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
    EXPECT_EQ(lf.DTt(0).Text(), c.shownQ) << "Q in stress over the range";

    Choose(menus.mnu_calculate);
    ASSERT_TRUE(p.main.dataBox().Result.IsShowing()) << p.host.Transcript();
    const std::string report = (folder.path() / "flat.txt").string();
    p.host.saveAnswers.push_back(report);
    Choose(menus.mnu_pfile);
    EXPECT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
    EXPECT_NE(folder.Read("flat.txt").find(std::string("PARAMETERS:      Q =  ") + c.reportQ + "\r\n"),
              std::string::npos)
        << folder.Read("flat.txt");
  }
}

}  // namespace

namespace {

// The batch box takes its number on Return as on leaving; Select takes the
// batch the box shows, or refuses a number that names no batch with a
// message and shows the batch on show again.
TEST_F(LoadingDbRoads, TheBatchBoxTakesItsNumberOnReturnAndSelectTakesTheBatchItShows) {
  Program p;
  LoadingDbPanel& b = p.main.loadingDb();
  ToTheBrowser(p, p.main.problemDefinition().chk_spectrum);
  EnterByReturn(b.txt_Load_Db, "2");
  EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, 2);
  EXPECT_EQ(b.Label6.Caption(), "Gust spectrum");
  EXPECT_EQ(p.host.beeps, 0);
  EnterByReturn(b.txt_Load_Db, "4");
  ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
  EXPECT_EQ(b.txt_Load_Db.Text(), "2") << "the batch on show again";
  p.host.messages.clear();

  // A number typed and Select pressed from the box: a number that names no
  // batch is refused, one that names a batch is the batch taken.
  b.txt_Load_Db.SetFocus();
  b.txt_Load_Db.typeText("6");
  Press(b.Cmd_Load_Db_OK);
  ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
  EXPECT_EQ(p.host.messages[0].text, "Sorry, the Loading Database holds no batch 6!\rType a batch number from 1 to 3.");
  EXPECT_EQ(p.host.messages[0].title, "Current Data Batch");
  EXPECT_EQ(b.txt_Load_Db.Text(), "2") << "the batch on show again";
  EXPECT_TRUE(b.frm_Load_Dbase.IsShowing());
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0) << "nothing taken";
  // Left for Select, then for another control: judged as the box's leave.
  b.txt_Load_Db.SetFocus();
  b.txt_Load_Db.typeText("7");
  b.Cmd_Load_Db_OK.SetFocus();
  b.Cmd_Load_Db_Next.SetFocus();
  EXPECT_EQ(b.txt_Load_Db.Text(), "2");
  ASSERT_EQ(p.host.messages.size(), 2u) << p.host.Transcript();
  EXPECT_EQ(p.host.messages[1].text, "Sorry, Data Incorrect! (Batch No. from 1 to 3)");
  b.txt_Load_Db.SetFocus();
  b.txt_Load_Db.typeText("2");
  Press(b.Cmd_Load_Db_OK);
  EXPECT_FALSE(b.frm_Load_Dbase.Visible());
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 2);
}

// A batch number that is not wholly a number ("2x" does not name batch 2)
// is refused with a message that names it, whether the box is left, Return
// is pressed in it or Select takes it; the browser keeps the batch on show.
TEST_F(LoadingDbRoads, TheBatchBoxRefusesATextThatIsNoNumber) {
  Program p;
  LoadingDbPanel& b = p.main.loadingDb();
  ToTheBrowser(p, p.main.problemDefinition().chk_spectrum);
  EnterByReturn(b.txt_Load_Db, "3");
  for (const char* text : {"2x", "25O", "2,5", "abc"}) {
    ExpectNoNumberRefused(p.host, p.state, b.txt_Load_Db, text, "Current Data Batch");
    EXPECT_EQ(b.Label6.Caption(), "Road distribution");

    p.host.messages.clear();
    EnterByReturn(b.txt_Load_Db, text);
    ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
    EXPECT_EQ(p.host.messages[0].text, NoNumberMessage(text));
    EXPECT_EQ(b.txt_Load_Db.Text(), "3");

    p.host.messages.clear();
    b.txt_Load_Db.SetFocus();
    b.txt_Load_Db.typeText(text);
    Press(b.Cmd_Load_Db_OK);
    ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
    EXPECT_EQ(p.host.messages[0].text, NoNumberMessage(text));
    EXPECT_EQ(p.host.messages[0].title, "Current Data Batch");
    EXPECT_EQ(b.txt_Load_Db.Text(), "3");
    EXPECT_TRUE(b.frm_Load_Dbase.IsShowing());
    EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0) << "nothing taken";
    EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, 3);
  }
}

}  // namespace

// What the input view draws of a spectrum job: which loading frame is up,
// the pixels of its picture and of the damage bars, and the life.
struct SpectrumOnShow {
  bool asDistribution = false;
  std::vector<int32_t> loading, damage;
  std::string life;

  bool operator==(const SpectrumOnShow&) const = default;
};

std::vector<int32_t> PixelsOf(PictureBox& pic) {
  std::vector<int32_t> pixels;
  for (double y = 0; y < pic.Height(); y += 30)
    for (double x = 0; x < pic.Width(); x += 30) pixels.push_back(pic.surface().Point(x, y));
  return pixels;
}

// The job calculated, and its diagrams drawn again (Settings > Tip Text >
// Show redraws those on show).
SpectrumOnShow CalculatedAndDrawn(Program& p) {
  Choose(p.main.menus().mnu_calculate);
  Choose(p.main.menus().mnu_tool(0));
  LoadingFramesPanel& lf = p.main.loadingFrames();
  SpectrumOnShow shown;
  shown.asDistribution = lf.frm_Distr.IsShowing();
  EXPECT_NE(shown.asDistribution, lf.frm_Spectr.IsShowing()) << "one loading frame is up";
  shown.loading = PixelsOf(shown.asDistribution ? lf.Pic_Distr : lf.Pic_Spectr);
  shown.damage = PixelsOf(p.main.results().Pic_Dam);
  shown.life = p.main.dataBox().Result.Caption();
  return shown;
}

// A block spectrum batch taken, its range typed below the batch's (the
// diagram is the batch's, scaled to its largest level), shown as a spectrum
// or as its distribution: reading another folder's loading database gives
// up the selection, not the loading, and what is on show after it is what
// the job gives: as before the read, and as the job saved then and opened
// in a program started anew shows it once it is shown the same way.
TEST_F(LoadingDbRoads, AnotherFoldersDatabaseReadLeavesTheSpectrumShownAsTheJobGivesIt) {
  Batch spectrum = ldb_fixture::SpectrumBatch("Gust spectrum with its law",
                                              {{"1", "10"}, {"0.6", "990"}, {"0.3", "99000"}}, "240", "72", "100000");
  spectrum.q = "2";
  spectrum.r = "3";
  Put("duvdt.dat", ldb_fixture::DatabaseText(-2, {spectrum}));
  const std::filesystem::path other = folder.path() / "other";
  ldb_fixture::PutThreeBatches(other);
  const std::string job = (folder.path() / "spectrum.sns").string();
  for (const bool asDistribution : {false, true}) {
    SCOPED_TRACE(asDistribution ? "shown as a distribution" : "shown as a spectrum");
    const auto showAsChosen = [&](Program& p) {
      if (asDistribution)
        RightClick(p.host, p.main.loadingFrames().Pic_Spectr, "Display Loading &Distribution");
    };
    Program p;
    DataServicePanel& ds = p.main.dataService();
    ToTheBrowser(p, p.main.problemDefinition().chk_spectrum, 1);
    Press(p.main.loadingDb().Cmd_Load_Db_OK);
    Press(ds.cmd_data_next);
    ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
    Enter(p.main.loadingFrames().SSmaxt(0), "100");  // the amplitude of a range of 200
    showAsChosen(p);
    const SpectrumOnShow before = CalculatedAndDrawn(p);
    ASSERT_NE(before.life.find("Fatigue life:"), std::string::npos) << p.host.Transcript();
    ASSERT_EQ(before.asDistribution, asDistribution);

    Choose(p.main.menus().mnu_loading);
    ds.Dir1.SetPath(other.string());
    Press(ds.cmd_data_do);  // read
    ASSERT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0) << "another folder's database gives up the selection";
    Press(ds.cmd_data_cancel);
    EXPECT_TRUE(CalculatedAndDrawn(p) == before) << "the read changed what is on show";

    SaveJobAs(p, job);
    Program anew;
    OpenJobFile(anew, job);
    ASSERT_TRUE(anew.main.snInputs().frm_SN.IsShowing()) << anew.host.Transcript();
    showAsChosen(anew);
    EXPECT_TRUE(CalculatedAndDrawn(anew) == before) << "the job opened anew shows another loading";
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  }
}

// A spectrum job on a batch whose largest level stands above 1, left for
// the keyboard (Distribution defined, its question answered Yes) and then
// defined a spectrum again, waits for its batch: its range box shows the
// range as typed, as the job saved then and opened anew shows it, not one
// scaled by the levels of the batch left.
TEST_F(LoadingDbRoads, ASpectrumLeftForTheKeyboardShowsItsRangeAsTheJobOpenedAnew) {
  Put("duvdt.dat", ldb_fixture::DatabaseText(-2, {ldb_fixture::SpectrumBatch(
                                                  "High", {{"1.25", "5"}, {"0.875", "50"}, {"0.5", "500"}}, "160",
                                                  "20", "555")}));
  Program p;
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  ToTheBrowser(p, pd.chk_spectrum, 1);
  Press(p.main.loadingDb().Cmd_Load_Db_OK);
  Press(p.main.dataService().cmd_data_next);
  ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
  EXPECT_EQ(p.main.loadingFrames().SSmaxt(0).Text(), "100.0") << "the largest level, 200 MPa, as an amplitude";
  Choose(p.main.menus().mnu_target);
  Press(pd.chk_beta_distrib);
  p.host.QueueAnswer(kAnswerYes);  // no distribution in the batch: typed in
  Press(pd.cmd_analysis_done);
  ASSERT_EQ(p.state.loadingDbState.LoadingSource, 2) << p.host.Transcript();
  Choose(p.main.menus().mnu_target);
  Press(pd.chk_spectrum);
  Press(pd.cmd_analysis_done);
  const std::string shown = p.main.loadingFrames().SSmaxt(0).Text();
  const std::string job = (folder.path() / "waiting.sns").string();
  SaveJobAs(p, job);
  Program anew;
  OpenJobFile(anew, job);
  EXPECT_EQ(shown, anew.main.loadingFrames().SSmaxt(0).Text());
  EXPECT_FALSE(p.main.menus().mnu_Run.Enabled()) << "the spectrum waits for its batch";
}

namespace {

// A batch made by hand whose levels stand at 1.5 and 0.5 of its upper
// stress of 120 holds a largest range of 180: the browser names it as the
// stress box shows it once the batch is taken (switched to the range), in
// either order of the levels. A constant amplitude takes the batch's upper
// stress as its range, and the browser names that.
TEST_F(LoadingDbRoads, TheBrowserNamesTheLargestRangeAsTheStressBoxShowsIt) {
  struct Case {
    const char* what;
    bool constant;
    std::vector<std::pair<std::string, std::string>> levels;
    const char* range;
  };
  const Case cases[] = {
      {"spectrum, largest level first", false, {{"1.5", "10"}, {"0.5", "990"}}, "180.0"},
      {"spectrum, largest level last", false, {{"0.5", "990"}, {"1.5", "10"}}, "180.0"},
      {"spectrum, no level above 0", false, {{"0", "10"}, {"-0.5", "990"}}, "120.0"},
      {"constant amplitude", true, {{"1.5", "10"}, {"0.5", "990"}}, "120.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("duvdt.dat", ldb_fixture::DatabaseText(-2, {ldb_fixture::SpectrumBatch("Made by hand", c.levels, "120", "60",
                                                                               "1000")}));
    Program p;
    ProblemDefinitionPanel& pd = p.main.problemDefinition();
    ASSERT_NO_FATAL_FAILURE(ToTheBrowser(p, c.constant ? pd.chk_constant : pd.chk_spectrum, 1));
    LoadingDbPanel& b = p.main.loadingDb();
    EXPECT_EQ(b.Label12(0).Caption(), "Maximum Stress Range:");
    EXPECT_EQ(b.Label13(0).Caption(), c.range);
    Press(b.Cmd_Load_Db_OK);
    if (p.main.dataService().frm_data_serv.IsShowing()) Press(p.main.dataService().cmd_data_next);
    LoadingFramesPanel& lf = p.main.loadingFrames();
    ASSERT_TRUE(lf.SSmaxt(0).IsShowing()) << p.host.Transcript();
    Press(lf.SSrng(0));  // the box shows the range
    ASSERT_EQ(p.state.loadingData.StressInputMode, 1);
    EXPECT_EQ(lf.SSmaxt(0).Text(), c.range);
  }
}

}  // namespace

namespace {

// A probabilistic job on a history whose job file holds a nominal loading
// factor k of 1.5 (one made by hand or by another program) works at the
// history's factor 2 times it: the k label shows 3.0, and the extremes over
// the history are those of the history (120 and -80) times 3, the factor the
// calculation scales the history by.
TEST_F(LoadingDbRoads, AProbabilisticHistoryShowsTheExtremesOfTheKItsLabelShows) {
  const std::string job = (folder.path() / "nominal_k.sns").string();
  {
    Program p;
    ProblemDefinitionPanel& pd = p.main.problemDefinition();
    Press(pd.chk_end_limit);  // probabilistic
    ASSERT_NO_FATAL_FAILURE(ToTheBrowser(p, pd.chk_history));
    Press(p.main.loadingDb().Cmd_Load_Db_OK);
    if (p.main.dataService().frm_data_serv.IsShowing()) Press(p.main.dataService().cmd_data_next);
    LoadingFramesPanel& lf = p.main.loadingFrames();
    Press(lf.SHSmax);
    lf.SHscalt(0).typeText("2");
    lf.SHscalt(0).leave();
    ASSERT_EQ(lf.SHscal(0).Caption(), "Scaling Factor  k = 2.0") << p.host.Transcript();
    SaveJobAs(p, job);
  }
  std::vector<std::string> records = JobFileRecords(folder.Read("nominal_k.sns"));
  ASSERT_EQ(records.size(), 40u);
  const size_t k = records[30].find("1E+30  1  ");
  ASSERT_NE(k, std::string::npos) << records[30];
  records[30].replace(k, 10, "1E+30  1.5  ");
  std::string bytes;
  for (const std::string& r : records) bytes += r + "\r\n";
  std::ofstream(job, std::ios::binary) << bytes;

  Program anew;
  OpenJobFile(anew, job);
  ASSERT_TRUE(anew.main.snInputs().frm_SN.IsShowing()) << anew.host.Transcript();
  EXPECT_EQ(anew.state.loadingData.ScalingFactorMean, 1.5f);
  LoadingFramesPanel& lf = anew.main.loadingFrames();
  EXPECT_EQ(lf.SHscal(0).Caption(), "Scaling Factor  k = 3.0");
  EXPECT_EQ(lf.SHSmax.Caption(), "Smax = 360.0 MPa,  Smin = -240.0 MPa");
  // What the calculation (a simulation's first run) scales the history by.
  ProgramState run = anew.state;
  FakeHost quiet;
  PrepareCalculation(run);
  CalcDamage(run, quiet);
  EXPECT_EQ(run.loadingData.HistoryScaleUsed, 3.0f) << quiet.Transcript();
}

}  // namespace
