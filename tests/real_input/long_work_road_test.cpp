// Commands given by real input while long work lets events through: Open
// during Calculate on a long history or during a simulation does nothing,
// and the life on show is the calculated job's; Exit during the work stops
// it, then ends the program.

#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "component/ui/data_box_panel.h"
#include "loading/loading_db_fixtures.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "real_input/changed_fatigue_db.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/job_file.h"
#include "shell/job_fixtures.h"
#include "shell/long_work.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "support/fake_host.h"

namespace fs = std::filesystem;

namespace real_input {
namespace {

constexpr int kPoints = 1000000;

// A loading database whose one batch is a history of kPoints points, and
// three jobs beside it: two on that history, one of typed-in constant
// amplitude.
void PutLongHistoryJobs(const fs::path& folder) {
  ldb_fixture::PutLongHistory(folder, kPoints);
  FakeHost quiet;
  ASSERT_TRUE(SaveJobFile((folder / "constant.sns").string(), *TypedInConstantAmplitudeJob(), quiet));
  auto job = LongHistoryJob(folder.string());
  ASSERT_TRUE(SaveJobFile((folder / "history.sns").string(), *job, quiet));
  job->jobTexts.JobSubject = "Another history";
  job->loadingData.ScalingFactor = job->loadingData.ScalingFactorMin = job->loadingData.ScalingFactorMax = 1.5f;
  ASSERT_TRUE(SaveJobFile((folder / "other_history.sns").string(), *job, quiet));
}

// `input` given once, as soon as `ready` holds (checked as events come through).
void WhenReady(RealProgram& p, const std::function<bool()>& ready, const std::function<void()>& input, int& given) {
  auto once = std::make_shared<std::function<void()>>();
  *once = [&p, ready, input, &given, once] {
    if (!ready()) {
      QTimer::singleShot(0, &p.user, *once);
      return;
    }
    ++given;
    input();
  };
  QTimer::singleShot(0, &p.user, *once);
}

// Calculate of the job on show, with `input` given while it runs.
void CalculateWith(RealProgram& p, const std::function<void()>& input) {
  int given = 0;
  p.host.yieldAtEveryPiece = true;
  WhenReady(p, [&p] { return p.state.shellState.LongWork == long_work::kCalculation; }, input, given);
  p.user.Choose(p.main.menus().mnu_calculate);
  p.host.yieldAtEveryPiece = false;
  EXPECT_EQ(given, 1) << "the input did not come during the calculation";
}

TEST(LongWorkRoad, OpenDuringCalculateOnALongHistoryDoesNothing) {
  for (const char* other : {"constant.sns", "other_history.sns"}) {
    SCOPED_TRACE(other);
    RealProgram p("open_during_calculate", PutLongHistoryJobs, 240);
    ASSERT_NO_FATAL_FAILURE(OpenJob(p, p.folder.path() / "history.sns"));
    p.user.Choose(p.main.menus().mnu_calculate);
    const std::string alone = p.main.dataBox().Result.Caption();
    ASSERT_NE(alone.find("Fatigue life"), std::string::npos) << alone;

    p.watchdog.Step("Open during Calculate");
    const size_t shown = p.user.shown.size();
    CalculateWith(p, [&] { p.user.Choose(p.main.menus().mnu_start(0)); });
    p.user.Wait();
    EXPECT_EQ(p.user.shown.size(), shown) << "the Open dialog came up: " << p.user.shown.back().title;
    EXPECT_EQ(p.state.jobTexts.JobSubject, "Shaft shoulder");
    EXPECT_EQ(p.state.analysisOptions.LoadingType, 1);
    EXPECT_EQ(p.state.loadingData.SelectedHistoryLength, kPoints);
    EXPECT_EQ(p.main.dataBox().Result.Caption(), alone);

    // Afterwards Open works again.
    ASSERT_NO_FATAL_FAILURE(OpenJob(p, p.folder.path() / other));
    const bool history = other == std::string("other_history.sns");
    EXPECT_EQ(p.state.analysisOptions.LoadingType == 1, history);
    EXPECT_EQ(p.state.jobTexts.JobSubject, history ? "Another history" : "Shaft shoulder");
  }
}

TEST(LongWorkRoad, ExitDuringCalculateStopsItAndEndsTheProgram) {
  RealProgram p("exit_during_calculate", PutLongHistoryJobs, 240);
  int ends = 0;
  p.main.onProgramEnd = [&] { ++ends; };
  ASSERT_NO_FATAL_FAILURE(OpenJob(p, p.folder.path() / "history.sns"));
  CalculateWith(p, [&] { p.user.Choose(p.main.menus().mnu_start(2)); });
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(p.main.IsLoaded());
  EXPECT_FALSE(p.main.Visible());
  EXPECT_EQ(p.state.results.CalcAborted, 1) << "the calculation ran to its end";
}

// Exit while Open reads the job's long history: the read stops and the
// program ends, without a word of the batch not taken: the user asked to stop.
TEST(LongWorkRoad, ExitWhileOpenReadsALongHistoryEndsTheProgramWithoutAMessage) {
  RealProgram p("exit_during_open", PutLongHistoryJobs, 240);
  int ends = 0;
  p.main.onProgramEnd = [&] { ++ends; };
  int given = 0;
  p.host.yieldAtEveryPiece = true;
  const auto reading = [&p] {
    return p.state.shellState.LongWork == long_work::kJobFile && p.state.loadingDbState.LoadingBatchCount == 1;
  };
  WhenReady(p, reading, [&] { p.user.Choose(p.main.menus().mnu_start(2)); }, given);
  p.user.AnswerFileDialog((p.folder.path() / "history.sns").string());
  p.user.Choose(p.main.menus().mnu_start(0));
  p.host.yieldAtEveryPiece = false;
  p.user.Wait();
  EXPECT_EQ(given, 1) << "Exit did not come during the read";
  EXPECT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(p.main.IsLoaded());
  EXPECT_FALSE(p.main.Visible());
}

// The simulation of the job on show, 2000 runs, with `input` given while
// the runs go. The messages the simulation and the input bring up are
// answered as queued before.
void RunWith(RealProgram& p, const std::function<void()>& input) {
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "2000"));
  int given = 0;
  p.host.yieldAtEveryPiece = true;
  // After the first run's life, so that the input surely lands among the runs.
  const auto running = [&p] {
    return p.state.shellState.LongWork == long_work::kSimulation && p.state.mcsSettings.SimulationsDone > 0;
  };
  WhenReady(p, running, input, given);
  p.user.Click(p.main.mcsOptions().cmd_MCS_opt(0));
  p.host.yieldAtEveryPiece = false;
  EXPECT_EQ(given, 1) << "the input did not come during the simulation";
}

// The probabilistic job's simulation of 2000 runs, with `input` given while
// the runs go.
void SimulateWith(RealProgram& p, const std::function<void()>& input, bool summary) {
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  if (summary) p.user.AnswerMessage("OK");
  ASSERT_NO_FATAL_FAILURE(RunWith(p, input));
}

TEST(LongWorkRoad, OpenDuringASimulationDoesNothing) {
  RealProgram p("open_during_simulation", PutLongHistoryJobs);
  const std::string subject = p.state.jobTexts.JobSubject;
  ASSERT_NO_FATAL_FAILURE(SimulateWith(p, [&] { p.user.Choose(p.main.menus().mnu_start(0)); }, true));
  ASSERT_TRUE(p.user.AllAnswered());
  EXPECT_EQ(p.user.Messages().size(), 1u) << "only the summary";
  EXPECT_EQ(p.state.mcsSettings.SimulationsDone, 2000);
  EXPECT_EQ(p.state.jobTexts.JobSubject, subject);
  EXPECT_EQ(p.state.analysisOptions.AnalysisKind, 2);
  EXPECT_TRUE(p.main.formShow().Visible()) << "the results view";
}

TEST(LongWorkRoad, ExitDuringASimulationBrakesItAndEndsTheProgram) {
  RealProgram p("exit_during_simulation");
  int ends = 0;
  p.main.onProgramEnd = [&] { ++ends; };
  const fs::path work = p.folder.path() / "zp1pl.res";
  ASSERT_NO_FATAL_FAILURE(SimulateWith(p, [&] { p.user.Choose(p.main.menus().mnu_start(2)); }, false));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(p.main.IsLoaded());
  EXPECT_FALSE(p.main.formShow().Visible());
  EXPECT_LT(p.state.mcsSettings.SimulationsDone, 2000) << "the simulation ran to its end";
  // The braked runs' lives were written before the windows went; nothing after.
  ASSERT_TRUE(fs::exists(work));
  const auto written = fs::last_write_time(work);
  p.user.Wait(200);
  EXPECT_EQ(fs::last_write_time(work), written);
}

}  // namespace
}  // namespace real_input

namespace real_input {
namespace {

// The state of the simulation when the question of the program's end came.
struct AtTheQuestion {
  bool asked = false;
  int32_t runsDone = 0;
  int16_t brake = 0;
};

// The probabilistic job with the fatigue database changed and not saved,
// simulated with the main window's close box clicked during the runs; the
// question of the end answered `answer`.
void CloseDuringTheRun(RealProgram& p, const std::string& answer, AtTheQuestion& at) {
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  ASSERT_NO_FATAL_FAILURE(ChangeTheFatigueDatabase(p));
  p.user.AnswerMessage(answer, [&] {
    at = {true, p.state.mcsSettings.SimulationsDone, p.state.mcsSettings.BrakeRequested};
  });
  if (answer == "Cancel") p.user.AnswerMessage("OK");  // the summary of the runs
  ASSERT_NO_FATAL_FAILURE(RunWith(p, [&] { p.user.CloseByTheCloseBox(p.main.widget()); }));
}

TEST(LongWorkRoad, TheCloseBoxDuringASimulationAsksFirstAndCancelLetsTheRunGoOn) {
  RealProgram p("close_box_cancelled_during_simulation");
  int ends = 0;
  p.main.onProgramEnd = [&] { ++ends; };
  AtTheQuestion at;
  ASSERT_NO_FATAL_FAILURE(CloseDuringTheRun(p, "Cancel", at));
  EXPECT_TRUE(p.user.AllAnswered());
  ASSERT_GE(p.user.Messages().size(), 1u);
  EXPECT_EQ(p.user.Messages()[0].text, kChangesLostAtExit);
  EXPECT_EQ(p.user.Messages().size(), 2u) << "the question and the summary";
  ASSERT_TRUE(at.asked);
  EXPECT_LT(at.runsDone, 2000) << "the question came after the runs";
  EXPECT_NE(at.brake, -1) << "the simulation was braked before the question";
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(p.state.mcsSettings.SimulationsDone, 2000) << "the run was lost";
  EXPECT_TRUE(p.main.formShow().Visible()) << "the results view";
  EXPECT_TRUE(p.main.IsLoaded());
  EXPECT_EQ(p.state.fatigueDbState.FatigueDbModified, 1);
}

TEST(LongWorkRoad, TheCloseBoxDuringASimulationAnsweredOkStopsTheRunAndEndsTheProgram) {
  RealProgram p("close_box_during_simulation");
  int ends = 0;
  p.main.onProgramEnd = [&] { ++ends; };
  AtTheQuestion at;
  ASSERT_NO_FATAL_FAILURE(CloseDuringTheRun(p, "OK", at));
  ASSERT_TRUE(p.user.AllAnswered());
  ASSERT_EQ(p.user.Messages().size(), 1u) << "the question only";
  EXPECT_EQ(p.user.Messages()[0].text, kChangesLostAtExit);
  EXPECT_LT(at.runsDone, 2000);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(p.main.IsLoaded());
  EXPECT_FALSE(p.main.Visible());
  EXPECT_FALSE(p.main.formShow().Visible());
  EXPECT_LT(p.state.mcsSettings.SimulationsDone, 2000) << "the simulation ran to its end";
}

}  // namespace
}  // namespace real_input
