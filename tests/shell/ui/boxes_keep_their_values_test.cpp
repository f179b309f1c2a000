// Every box on show keeps its value when left unchanged, and Calculate's
// check of the loading takes the job: after a job file holding a value that
// its box would refuse (written here as a hand or an earlier program may
// have written it) is opened by File > Open, which refuses the file with
// the value named or opens the job with the value as its box takes it and
// says so; and after a problem definition changed once the stresses were
// typed.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "loading/loading_db_fixtures.h"
#include "platform/ui/text_box.h"
#include "program_state.h"
#include "loading/loading_value_checks.h"
#include "loading/stress_entries.h"
#include "shell/job_file.h"
#include "shell/ui/main_menus.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

namespace fs = std::filesystem;

// The loading database of the jobs' folder: batch 1 a block spectrum of
// levels 0.5 and 0.25 over an upper stress of 200 MPa (no level at 1: its
// largest range is 100 MPa), batch 2 one of levels 1 and 0.5 over 100 MPa.
std::string LoadingDatabaseText() {
  const ldb_fixture::Batch withoutOne =
      ldb_fixture::SpectrumBatch("Half spectrum", {{"0.5", "10"}, {"0.25", "1000"}}, "200", "0", "1010");
  const ldb_fixture::Batch withOne =
      ldb_fixture::SpectrumBatch("Whole spectrum", {{"1", "10"}, {"0.5", "1000"}}, "100", "0", "1010");
  return ldb_fixture::DatabaseText(-2, {withoutOne, withOne});
}

class BoxesKeepTheirValues : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(folder.path() / "duvdt.dat", std::ios::binary) << LoadingDatabaseText(); }

  // The job of a program started anew, the mean stress accounted (Define
  // Problem, Account, OK), as its file holds it.
  JobFile BaseJob() {
    Program made;
    ProblemDefinitionPanel& pd = made.main.problemDefinition();
    Choose(made.main.menus().mnu_target);
    Press(pd.chk_account);
    Press(pd.cmd_analysis_done);
    JobFile job = JobFileOf(made.state);
    job.LoadingDbFolder = folder.path().string();
    return job;
  }

  // `job` written to a file of the folder.
  std::string Written(const JobFile& job, const std::string& name) {
    const fs::path path = folder.path() / name;
    std::ofstream(path, std::ios::binary) << JobFileBytes(job);
    return path.string();
  }

  ScopedTempFolder folder{"boxes_keep_their_values"};
};

// The boxes on show that take typing.
std::vector<TextBox*> BoxesOnShow(Program& p) {
  std::vector<TextBox*> boxes;
  for (Control* c : p.main.Controls()) {
    auto* box = dynamic_cast<TextBox*>(c);
    if (box && box->IsShowing() && box->IsEnabledInForm() && !box->Locked()) boxes.push_back(box);
  }
  return boxes;
}

// Each box on show, left with its own text, refuses nothing, and
// Calculate's check of the loading takes the job.
void ExpectEveryBoxKeepsItsValue(Program& p) {
  for (TextBox* box : BoxesOnShow(p)) {
    SCOPED_TRACE(box->Name() + "(" + std::to_string(box->Index()) + ") \"" + box->Text() + "\"");
    p.host.messages.clear();
    Enter(*box, box->Text());
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    p.main.MoveFocus(nullptr);
  }
  EXPECT_FALSE(RefusedLoadingValue(p.state).has_value());
}

// What Open says of a value refused or taken as its box takes it.
std::string Refused(const std::string& value) {
  return "The job file holds an invalid value:\r" + value + "\rThe job was not opened.";
}
std::string Taken(const std::string& lines) {
  return std::string(kStressesTakenText) + "\r" + lines;
}

// A loading typed as range and minimum, or amplitude and mean, in the file.
void RangeAndMinimum(JobFile& j, float range, float minimum) {
  j.StressInputMode = 1;
  j.StressRange = j.StressRangeTo = j.StressRangeFrom = j.MaxStressInput = range;
  j.StressMinOrMean = minimum;
}
void AmplitudeAndMean(JobFile& j, float range, float mean) {
  RangeAndMinimum(j, range, mean);
  j.StressInputMode = 2;
}
// The spectrum of batch `b` of the folder's database.
void OnBatch(JobFile& j, int16_t b) {
  j.LoadingType = 2;
  j.LoadingSource = 1;
  j.LoadingBatch = b;
}
// A master curve over the load level from `from`.
void OverTheLoadLevel(JobFile& j, float from) {
  j.AnalysisMode = 2;
  j.MasterCurveParameter = 1;
  j.StressRangeFrom = from;
}

TEST_F(BoxesKeepTheirValues, OpenRefusesTheValueOrEveryBoxTakesWhatItShows) {
  const struct {
    const char* what;
    std::function<void(JobFile&)> spoil;
    std::string said;  // by Open; "" nothing
    float minOrMean;   // as the job opens
  } cases[] = {
      {"the options line's notch factor below 1", [](JobFile& j) { j.KtInput = 0.6f; },
       Refused("the options line's notch factor Kt = .6 (expected 1 to 20)"), 0},
      {"the options line's notch factor above 20, worded Kf",
       [](JobFile& j) { j.KtInput = 1000.0f, j.NotchWordings = JobNotchWordings{1, 2}; },
       Refused("the options line's notch factor Kf = 1000 (expected 1 to 20)"), 0},
      {"a minimum that gives a constant amplitude a negative mean", [](JobFile& j) { RangeAndMinimum(j, 100, -60); },
       Taken("The minimum stress -60.0 MPa gives the loading a mean stress below 0 (Sm < 0): it is raised to "
             "-50.0 MPa."),
       -50},
      {"a minimum short of it by a hair, which the boxes take", [](JobFile& j) { RangeAndMinimum(j, 100, -50.001f); },
       "", -50.001f},
      {"a negative mean", [](JobFile& j) { AmplitudeAndMean(j, 100, -10); },
       Taken("The mean stress -10.0 MPa lies below 0 (Sm < 0): it is raised to 0.0 MPa."), 0},
      {"a negative amplitude", [](JobFile& j) { AmplitudeAndMean(j, -100, 10); },
       Taken("The stress amplitude -50.0 MPa lies below 0 (SS < 0): its magnitude 50.0 MPa is taken."), 10},
      {"a negative range beside a minimum that keeps the mean at 0 or above",
       [](JobFile& j) { RangeAndMinimum(j, -100, 60); }, "", 60},
      {"a spectrum without a level at 1 whose minimum gives its largest level a negative mean",
       [](JobFile& j) { OnBatch(j, 1), RangeAndMinimum(j, 200, -60); },
       Taken("The minimum stress -60.0 MPa gives the loading a mean stress below 0 (Sm < 0): it is raised to "
             "-50.0 MPa."),
       -50},
      {"the same taken by the batch's upper stress", [](JobFile& j) { OnBatch(j, 1), RangeAndMinimum(j, 200, -50); },
       "", -50},
      {"the same on a master curve over the load level",
       [](JobFile& j) { OnBatch(j, 1), RangeAndMinimum(j, 200, -60), OverTheLoadLevel(j, 150); },
       Taken("The minimum stress -60.0 MPa gives the loading a mean stress below 0 (Sm < 0): it is raised to "
             "-37.5 MPa."),
       -37.5f},
      {"a master curve's lower end above its upper end",
       [](JobFile& j) { OnBatch(j, 2), RangeAndMinimum(j, 200, 0), OverTheLoadLevel(j, 300); }, "", 0},
      {"a negative range with the mean stress neglected",
       [](JobFile& j) { RangeAndMinimum(j, -100, 0), j.MeanStressOption = j.MeanStressOptionCopy = 1; },
       Taken("The stress range -100.0 MPa lies below 0 (SS < 0): its magnitude 100.0 MPa is taken."), 0},
  };
  const JobFile base = BaseJob();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JobFile job = base;
    c.spoil(job);
    const std::string path = Written(job, "spoilt.sns");
    Program p;
    const JobFile before = JobFileOf(p.state);
    p.host.messages.clear();
    OpenJobFile(p, path);
    std::vector<std::string> said;
    for (const FakeHost::Message& m : p.host.messages) said.push_back(m.text);
    EXPECT_EQ(said, c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said});
    if (c.said.rfind("The job file", 0) == 0) {
      EXPECT_EQ(JobFileOf(p.state), before) << "the job on show stays";
      continue;
    }
    EXPECT_FLOAT_EQ(p.state.loadingData.StressMinOrMean, c.minOrMean);
    ExpectEveryBoxKeepsItsValue(p);
  }
}

// A master curve over the load level defined once a range and a minimum
// were typed: its lower end, the range typed, would stand beside the
// minimum with a negative mean. The minimum is raised as the switches
// raise it, without a message, and every box keeps its value.
TEST_F(BoxesKeepTheirValues, ADefinitionChangedAfterTheStressesWereTypedLeavesEveryBoxItsValue) {
  Program p;
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  Press(pd.cmd_analysis_done);
  Choose(p.main.menus().mnu_fatigue);
  Press(p.main.dataService().cmd_data_next);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  Enter(lf.SSmaxt(0), "100");
  Press(lf.SSmean);  // the minimum of the range of 200: -100
  ASSERT_EQ(p.state.loadingData.StressMinOrMean, -100.0f);
  Choose(p.main.menus().mnu_target);
  Press(pd.chk_master);
  Press(pd.cmd_analysis_done);
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  EXPECT_EQ(p.state.loadingData.StressMinOrMean, -50.0f) << "the mean 0 at the lower end of 100";
  ExpectEveryBoxKeepsItsValue(p);
}

}  // namespace
