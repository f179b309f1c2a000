// The loading database's browser by real input: a long history is read in
// pieces while the window answers; a click on Close that arrives during the
// read stops Select, and the job's loading stays as it was; a batch of a
// quantity that is neither stress nor strain is refused; Alt+H is the
// browser's "&Hide" while the browser is up, and the Help menu's otherwise;
// the previews go with the browser when another frame takes its place.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <QLabel>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "material/ui/data_service_panel.h"
#include "platform/ui/form.h"
#include "real_input/loading_batch_road.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/job_file.h"
#include "shell/job_fixtures.h"
#include "shell/long_work.h"
#include "support/fake_host.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

constexpr int kLongHistory = 600000;

TEST(LoadingDbRoad, ACloseClickedWhileALongHistoryIsReadStopsSelect) {
  RealProgram p("loading_db_road",
                [](const std::filesystem::path& folder) { ldb_fixture::PutLongHistory(folder, 600000); });
  // Events come through between every two pieces of the read, so that the
  // click below surely arrives during it.
  p.host.yieldAtEveryPiece = true;
  User& user = p.user;
  FormMain& main = p.main;
  BrowseTheLoadingDatabase(p, main.problemDefinition().chk_history);
  DataServicePanel& ds = main.dataService();
  LoadingDbPanel& b = main.loadingDb();

  // Close, clicked as soon as the values are being read (the reader has
  // taken the file's record time).
  p.watchdog.Step("Close during the read");
  int closes = 0;
  std::function<void()> closeDuringTheRead = [&] {
    if (p.state.loadingDatabase.BatchBlockTime[1] != 4.0f) {
      QTimer::singleShot(0, &user, closeDuringTheRead);
      return;
    }
    ++closes;
    user.Click(b.Cmd_Load_Db_Cancel);
  };
  QTimer::singleShot(0, &user, closeDuringTheRead);
  user.Click(b.Cmd_Load_Db_OK);
  user.Wait();

  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(b.frm_Load_Dbase.Visible());
  EXPECT_FALSE(ds.frm_data_serv.Visible());
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0);
  EXPECT_TRUE(p.state.loadingData.HistoryPoints.empty());
  EXPECT_EQ(p.state.jobTexts.LoadingName, "???");
  EXPECT_EQ(p.host.GetMousePointer(), kPointerDefault);
}

// `input` given once, as soon as `reading` holds (looked at as the work
// lets the events through, between every two pieces of it).
void OnceWhile(RealProgram& p, const std::function<bool()>& reading, const std::function<void()>& input, int& given) {
  auto once = std::make_shared<std::function<void()>>();
  *once = [&p, reading, input, &given, once] {
    if (!reading()) {
      QTimer::singleShot(0, &p.user, *once);
      return;
    }
    ++given;
    input();
  };
  QTimer::singleShot(0, &p.user, *once);
}

// A job on the long history of the folder, with a scaling factor of its own.
void PutLongHistoryAndAJobOnIt(const std::filesystem::path& folder) {
  ldb_fixture::PutLongHistory(folder, kLongHistory);
  auto job = LongHistoryJob(folder.string());
  job->jobTexts.JobSubject = "Scaled history";
  job->loadingData.ScalingFactor = job->loadingData.ScalingFactorMin = job->loadingData.ScalingFactorMax = 1.5f;
  FakeHost quiet;
  ASSERT_TRUE(SaveJobFile((folder / "scaled.sns").string(), *job, quiet));
}

// File > Open chosen while Select reads the long history is refused as in
// every other work: no file dialog comes, the read takes its batch; Open
// afterwards opens the job with its batch, as a program started anew does.
TEST(LoadingDbRoad, OpenChosenWhileSelectReadsALongHistoryIsRefused) {
  RealProgram p("open_during_select", PutLongHistoryAndAJobOnIt);
  p.host.yieldAtEveryPiece = true;
  User& user = p.user;
  FormMain& main = p.main;
  BrowseTheLoadingDatabase(p, main.problemDefinition().chk_history);
  LoadingDbPanel& b = main.loadingDb();

  p.watchdog.Step("Open during the read of Select");
  const size_t shown = user.shown.size();
  int given = 0;
  const auto reading = [&p] {
    return p.state.shellState.LongWork == long_work::kHistoryRead && p.state.loadingDatabase.BatchBlockTime[1] == 4.0f;
  };
  OnceWhile(p, reading, [&] { user.Choose(main.menus().mnu_start(0)); }, given);
  user.Click(b.Cmd_Load_Db_OK);
  user.Wait();
  p.host.yieldAtEveryPiece = false;
  EXPECT_EQ(given, 1) << "Open did not come during the read";
  EXPECT_EQ(user.shown.size(), shown) << "the " << user.shown.back().kind << " \"" << user.shown.back().title << "\" came up";
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 1);
  EXPECT_EQ(p.state.loadingDbState.LoadingSource, 1);
  EXPECT_EQ(p.state.loadingData.SelectedHistoryLength, kLongHistory);
  EXPECT_EQ(p.state.jobTexts.LoadingName, "Long history");

  p.watchdog.Step("Open after the read");
  ASSERT_NO_FATAL_FAILURE(OpenJob(p, p.folder.path() / "scaled.sns"));
  EXPECT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
  EXPECT_EQ(p.state.jobTexts.JobSubject, "Scaled history");
  EXPECT_EQ(p.state.analysisOptions.LoadingType, 1);
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 1);
  EXPECT_EQ(p.state.loadingDbState.LoadingSource, 1);
  EXPECT_EQ(p.state.loadingData.ScalingFactor, 1.5f);
  EXPECT_EQ(p.state.loadingData.SelectedHistoryLength, kLongHistory);
}

// Show reads the long history into the browser's previews as Select reads
// it, and is long work as Select is: File > Open and Select chosen during
// its read are refused; Close stops it.
TEST(LoadingDbRoad, CommandsChosenWhileShowReadsALongHistoryAreRefused) {
  RealProgram p("commands_during_show", PutLongHistoryAndAJobOnIt);
  p.host.yieldAtEveryPiece = true;
  User& user = p.user;
  FormMain& main = p.main;
  BrowseTheLoadingDatabase(p, main.problemDefinition().chk_history);
  LoadingDbPanel& b = main.loadingDb();
  const auto reading = [&p] { return p.host.GetMousePointer() == kPointerHourglass; };

  p.watchdog.Step("Open and Select during the read of Show");
  const size_t shown = user.shown.size();
  int given = 0;
  OnceWhile(p, reading, [&] {
    EXPECT_EQ(p.state.shellState.LongWork, long_work::kHistoryRead) << "Show is not marked as long work";
    user.Choose(main.menus().mnu_start(0));
    user.Click(b.Cmd_Load_Db_OK);
  }, given);
  user.Click(b.Cmd_Load_Db_Show);
  user.Wait();
  EXPECT_EQ(given, 1) << "the commands did not come during the read";
  EXPECT_EQ(user.shown.size(), shown) << "the " << user.shown.back().kind << " \"" << user.shown.back().title << "\" came up";
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0) << "Select took the batch during Show";
  EXPECT_TRUE(b.frm_Load_Dbase.IsShowing());
  EXPECT_TRUE(b.frm_HistSH.IsShowing()) << "the previews";
  EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "&Hide");

  p.watchdog.Step("Close during the read of Show");
  user.Click(b.Cmd_Load_Db_Show);  // Hide
  given = 0;
  OnceWhile(p, reading, [&] { user.Click(b.Cmd_Load_Db_Cancel); }, given);
  user.Click(b.Cmd_Load_Db_Show);
  user.Wait();
  p.host.yieldAtEveryPiece = false;
  EXPECT_EQ(given, 1);
  EXPECT_FALSE(b.frm_Load_Dbase.IsShowing());
  EXPECT_FALSE(b.frm_HistSH.IsShowing());
  EXPECT_FALSE(LongWorkRuns(p.state.shellState));
  EXPECT_EQ(p.host.GetMousePointer(), kPointerDefault);
}

// The examples' distribution, browsed by real input: the block's rows show
// its record time, the time its life in hours uses.
TEST(LoadingDbRoad, TheExamplesDistributionShowsItsRecordTime) {
  RealProgram p("distribution_record_time", [](const std::filesystem::path& folder) {
    std::filesystem::copy_file(std::filesystem::path(FLA_TESTS_DIR) / ".." / "examples" / "duvdt.dat",
                               folder / "duvdt.dat");
  });
  LoadingDbPanel& b = p.main.loadingDb();
  ASSERT_NO_FATAL_FAILURE(BrowseTheLoadingDatabase(p, p.main.problemDefinition().chk_spectrum));
  p.user.Click(b.Cmd_Load_Db_Next);
  ASSERT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, 2);
  auto* time = qobject_cast<QLabel*>(b.Label13(4).widget());
  auto* unit = qobject_cast<QLabel*>(b.Label17(1).widget());
  ASSERT_TRUE(time && unit);
  EXPECT_TRUE(time->isVisible() && unit->isVisible());
  EXPECT_EQ(time->text().toStdString(), "60.0");
  EXPECT_EQ(unit->text().toStdString(), "min");
  EXPECT_EQ(p.state.loadingDatabase.BatchBlockTime[2], 60.0f);
}

// A spectrum batch calculated, then Distribution chosen in the problem
// definition and the keyboard input declined: the loading is not ready, and
// the spectrum's life goes with the print commands.
TEST(LoadingDbRoad, ADistributionDeclinedOverASpectrumHidesTheSpectrumsLife) {
  RealProgram p("spectrum_then_distribution", ldb_fixture::PutThreeBatches);
  User& user = p.user;
  FormMain& main = p.main;
  ProblemDefinitionPanel& pd = main.problemDefinition();
  TakeTheGustSpectrum(p);
  p.watchdog.Step("Calculate");
  user.Choose(main.menus().mnu_calculate);
  auto* life = qobject_cast<QLabel*>(main.dataBox().Result.widget());
  ASSERT_TRUE(life && life->isVisible());

  p.watchdog.Step("a distribution over the result");
  user.Choose(main.menus().mnu_target);
  user.Click(pd.chk_beta_distrib);
  user.AnswerMessage("No");
  user.Click(pd.cmd_analysis_done);
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_NE(user.Messages()[0].text.find("There is no Distribution in the Data Batch"), std::string::npos);
  EXPECT_FALSE(life->isVisible());
  EXPECT_FALSE(main.menus().mnu_form.Enabled());
  EXPECT_FALSE(main.menus().mnu_report.Enabled());
}

// A batch of force values beside a stress batch: Select on it is refused
// with the message that names its quantity, the job's loading stays typed
// in, and the stress batch is taken after it.
TEST(LoadingDbRoad, ABatchOfAnotherQuantityIsRefusedAndTheNextOneTaken) {
  RealProgram p("loading_db_quantity", [](const std::filesystem::path& folder) {
    ldb_fixture::Batch force =
        ldb_fixture::SpectrumBatch("Crane forces", {{"1", "10"}, {"0.5", "990"}}, "80", "40", "1000");
    force.quantity = "Force";
    const ldb_fixture::Batch stress =
        ldb_fixture::SpectrumBatch("Gust spectrum", {{"1", "10"}, {"0.5", "990"}}, "240", "120", "1000");
    std::ofstream(folder / "duvdt.dat", std::ios::binary) << ldb_fixture::DatabaseText(-3, {force, stress});
  });
  User& user = p.user;
  FormMain& main = p.main;
  BrowseTheLoadingDatabase(p, main.problemDefinition().chk_spectrum);
  DataServicePanel& ds = main.dataService();
  LoadingDbPanel& b = main.loadingDb();
  ASSERT_EQ(b.Label6.Caption(), "Crane forces");

  p.watchdog.Step("Select on the force batch");
  user.AnswerMessage("OK");
  user.Click(b.Cmd_Load_Db_OK);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].text,
            " Sorry, can't use the data!\nThe loading quantity \"Force\" is neither Stress nor Strain. ");
  EXPECT_EQ(user.Messages()[0].title, "Current Data Batch");
  EXPECT_TRUE(b.frm_Load_Dbase.IsShowing());
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0);
  EXPECT_EQ(p.state.loadingDbState.LoadingSource, 2);
  EXPECT_EQ(p.state.loadingUnits.LoadQuantity, "Stress ");
  EXPECT_FALSE(ds.cmd_data_next.Enabled());

  p.watchdog.Step("Select on the stress batch");
  user.Click(b.Cmd_Load_Db_Next);
  user.Click(b.Cmd_Load_Db_OK);
  EXPECT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 2);
  EXPECT_EQ(p.main.dataBox().Loadt.Text(), "Gust spectrum");
  EXPECT_TRUE(ds.cmd_data_next.Enabled());
}

// While the browser shows its previews, every Alt+H is its "&Hide" (the
// button reads "S&how" again), also in the browser opened a second time;
// with the browser gone, Alt+H opens the Help menu.
TEST(LoadingDbRoad, AltHIsTheBrowsersHideWhileItIsUpAndOpensHelpOtherwise) {
  RealProgram p("loading_db_alt_h", ldb_fixture::PutThreeBatches);
  User& user = p.user;
  FormMain& main = p.main;
  LoadingDbPanel& b = main.loadingDb();
  for (int opening = 1; opening <= 2; ++opening) {
    p.watchdog.Step("the browser, opening " + std::to_string(opening));
    if (opening == 1) {
      BrowseTheLoadingDatabase(p, main.problemDefinition().chk_history);
    } else {
      user.Choose(main.menus().mnu_loading);
      DataServicePanel& ds = main.dataService();
      ASSERT_TRUE(ds.frm_data_serv.IsShowing());
      user.Click(ds.cmd_data_do);  // browse
    }
    ASSERT_TRUE(b.frm_Load_Dbase.IsShowing());
    for (int press = 1; press <= 2; ++press) {
      user.Click(b.Cmd_Load_Db_Show);
      ASSERT_TRUE(QTest::qWaitFor([&] { return b.Cmd_Load_Db_Show.Caption() == "&Hide"; }, 5000));
      user.Key(Qt::Key_H, Qt::AltModifier);
      user.Wait(300);
      EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "S&how") << "opening " << opening << ", press " << press;
      EXPECT_FALSE(b.frm_HistSH.IsShowing()) << "opening " << opening << ", press " << press;
    }
    user.Click(b.Cmd_Load_Db_Cancel);
    ASSERT_FALSE(b.frm_Load_Dbase.IsShowing());
  }

  p.watchdog.Step("Alt+H without the browser");
  const size_t before = user.shown.size();
  user.ClosePopupByClickOn(main.clientArea());
  user.Key(Qt::Key_H, Qt::AltModifier);
  user.Wait(100);
  ASSERT_TRUE(user.AllAnswered()) << "Alt+H opens no menu";
  ASSERT_EQ(user.shown.size(), before + 1);
  EXPECT_EQ(user.shown.back().kind, "popup");
  EXPECT_EQ(user.shown.back().text, "Contents|-|About DUVAK...");
}

// The browser showing its previews, then another frame called up in its
// place from the menu: the previews go with the browser, none stays over
// the problem definition or the data services.
TEST(LoadingDbRoad, ThePreviewsCloseWithTheBrowserWhenAnotherFrameComesUp) {
  const struct {
    const char* name;
    MenuItem& (*menu)(MainMenus&);
  } cases[] = {
      {"Define Problem", [](MainMenus& m) -> MenuItem& { return m.mnu_target; }},
      {"Loading Data", [](MainMenus& m) -> MenuItem& { return m.mnu_loading; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RealProgram p("loading_db_previews", ldb_fixture::PutThreeBatches);
    LoadingDbPanel& b = p.main.loadingDb();
    ASSERT_NO_FATAL_FAILURE(BrowseTheLoadingDatabase(p, p.main.problemDefinition().chk_history));
    p.user.Click(b.Cmd_Load_Db_Show);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Cmd_Load_Db_Show.Caption() == "&Hide"; }, 5000));
    ASSERT_TRUE(b.frm_HistSH.IsShowing());
    p.watchdog.Step(c.name);
    p.user.Choose(c.menu(p.main.menus()));
    EXPECT_FALSE(b.frm_Load_Dbase.IsShowing());
    for (Frame* f : {&b.frm_HistSH, &b.frm_SpectrSH, &b.frm_DistrSH}) EXPECT_FALSE(f->Visible()) << f->Name();
    EXPECT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  }
}

}  // namespace
}  // namespace real_input
