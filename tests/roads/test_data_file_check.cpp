/*
 * Checks that a test data file saved during a road opens again as the same set.
 * TestDataSaves::AfterStep watches each step that can write a test data file: an answer to the
 * file dialog, or the fit's OK beside the database. It keeps the last file whose bytes changed,
 * together with the set held in memory at that moment. CheckOpenedAnew then starts the program
 * afresh and opens that file in the test data editor of alpha's database. It uses
 * TestDataDifference to name every value that differs.
 */
#include "roads/test_data_file_check.h"

#include <filesystem>
#include <sstream>

#include "program_state.h"
#include "roads/road_folders.h"
#include "roads/road_run.h"
#include "roads/road_user.h"
#include "roads/test_data_roads.h"
#include "support/scoped_folder.h"
#include "testdata/sn_fit.h"
#include "testdata/test_data_file.h"
#include "testdata/ui/test_data_captions.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// The file the step wrote, relative to the road's folder ("" none): the
// file its dialog was answered with, or the fit's set beside the database.
std::string FileOfStep(RoadUser& user, const Step& step) {
  // A step that answers the test data file dialog carries the file's name in its own text.
  if (ClickOfTestDataFile(step)) return step.text;
  if (step.act != Act::kClick || step.control != "cmd_CLO_OK" || step.caption != kCaptionOK) return "";
  const ProgramState& s = user.State();
  // The fit's OK writes the set as its name plus ".sft" inside the database folder. The path is
  // made relative to the road's root so it matches the names that dialog steps use, and a failed
  // relative path gives "", so nothing is recorded.
  const fs::path file = PathInFolder(s.fatigueDbState.DatabaseDir, s.testDataSet.TestDataName + ".sft");
  std::error_code ec;
  const fs::path relative = fs::relative(file, user.Folders().root(), ec);
  return ec ? "" : relative.generic_string();
}

template <typename T>
void Differs(std::ostringstream& os, const std::string& what, const T& a, const T& b) {
  if (a == b) return;
  // A write position above zero means an earlier difference is already written, so "; " separates
  // them, e.g. "count 5 saved, 4 opened; Sy 300 saved, 0 opened".
  os << (os.tellp() > 0 ? "; " : "") << what << " " << a << " saved, " << b << " opened";
}

}  // namespace

void TestDataSaves::AfterStep(RoadUser& user, const Step& step) {
  const std::string file = FileOfStep(user, step);
  if (file.empty()) return;
  // A file written anew (other bytes than before the step) holds the set as it is now.
  std::string bytes = FileBytes(user.Folders().File(file));
  // written_ keeps, per file, the bytes last seen. An empty read or unchanged bytes means the step
  // wrote nothing new, and last_ keeps naming the earlier save.
  std::string& before = written_[file];
  if (bytes.empty() || bytes == before) return;
  before = bytes;
  last_ = Saved{file, std::move(bytes), user.State().testDataSet};
}

std::string TestDataDifference(const TestDataSet& saved, const TestDataSet& opened, bool named) {
  std::ostringstream os;
  Differs(os, "count", saved.TestPointCount, opened.TestPointCount);
  // Only points within the saved count, capped at kTestPointMax, are compared, indexed from 1.
  const int n = WholePointCount(saved.TestPointCount);
  for (int k = 1; k <= n && k <= kTestPointMax; ++k) {
    const std::string p = "point " + std::to_string(k) + "'s ";
    Differs(os, p + "stress", saved.TestStress[k], opened.TestStress[k]);
    Differs(os, p + "life", saved.TestLife[k], opened.TestLife[k]);
    Differs(os, p + "flag", saved.TestPointUsed[k], opened.TestPointUsed[k]);
  }
  Differs(os, "Sy", saved.TestSy, opened.TestSy);
  Differs(os, "Su", saved.TestSu, opened.TestSu);
  Differs(os, "R", saved.TestStressRatio, opened.TestStressRatio);
  for (size_t i = 1; i < saved.TestHeaderLines.size(); ++i)
    Differs(os, "header text " + std::to_string(i), saved.TestHeaderLines[i], opened.TestHeaderLines[i]);
  if (named) Differs(os, "name", saved.TestDataName, opened.TestDataName);
  TestDataSet a = saved, b = opened;
  // Both copies are refitted from a zeroed coefficient, so each fit comes from its points alone.
  // Slope and scatter are compared only where both fits gave a positive coefficient.
  a.TestFitCoeff = b.TestFitCoeff = 0;
  FitTestDataSNCurve(a);
  FitTestDataSNCurve(b);
  Differs(os, "fitted coefficient", a.TestFitCoeff, b.TestFitCoeff);
  if (a.TestFitCoeff > 0 && b.TestFitCoeff > 0) {
    Differs(os, "fitted slope", a.TestFitSlope, b.TestFitSlope);
    Differs(os, "fitted scatter", a.TestFitResidualSd, b.TestFitResidualSd);
  }
  return os.str();
}

MaybeFailure TestDataSaves::CheckOpenedAnew(RoadRun& run, RoadUser& made) const {
  if (!last_) return std::nullopt;
  std::unique_ptr<RoadUser> anew = made.StartAnew();
  anew->AnswerOthersByDefault();
  RoadUser& user = *anew;
  // The editor on a new set of the user's database, opened for editing.
  std::vector<Step> steps = {ClickStep("cmd_analysis_cancel"), ClickStep("mnu_fatigue")};
  steps[1].act = Act::kMenu;
  Step folder;
  folder.act = Act::kFolder;
  folder.text = "alpha";
  steps.push_back(folder);
  steps.push_back(ClickStep("cmd_data_do"));
  steps.push_back(ClickStep("chk_Edit_Dbase"));
  steps.push_back(ClickStep("cmd_data_do"));
  for (Step& s : steps) run.Do(user, s);
  // A failure in these setup steps is already on run, so no second failure is added.
  if (run.failure) return std::nullopt;
  // The Text2 whose index is the batch's shown set count is the new set the editor opens on.
  Step mark = ClickStep("Text2", user.State().fatigueDbState.ShownBatchSetCount);
  Step tests = ClickStep("cmd_fatigue_Db_Test");
  Step open = ClickStep("cmd_CLO_open", -1, Window::kSecond);
  open.caption = kCaptionOpen;
  open.text = last_->file;
  if (!run.Do(user, mark) || !run.Do(user, tests) || !run.Do(user, open)) {
    if (run.failure) return std::nullopt;
    return Failure{"test-data", "the test data file \"" + last_->file + "\" could not be opened in the editor of a program started anew", 0};
  }
  const std::string stem = fs::path(last_->file).stem().string();
  // The name is compared only where the file's stem equals the saved set's name.
  const std::string d = TestDataDifference(last_->set, user.State().testDataSet, stem == last_->set.TestDataName);
  if (d.empty()) return std::nullopt;
  return Failure{"test-data", "the test data file \"" + last_->file + "\" opened anew is another set: " + d, 0};
}

}  // namespace roads
