// A job on a set of the fatigue database, in a file of an earlier program,
// opened in a program started anew: it is on its set and shows the set's
// values. A file written before the survival probability was kept takes the
// set's Pn (97.5 % here) on the S-N diagram, in its locked box and in the
// summary report; a file whose texts stand unquoted, whose set name has
// lost its blank at the end ("S235 " held as S235), finds its set all the
// same. The job is made and saved by real input, the file cut or unquoted
// as such programs wrote it, and opened by real input.

#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/steel_sets.h"
#include "material/ui/sn_frame_panel.h"
#include "real_input/real_user.h"
#include "real_input/written_summary.h"
#include "real_input/users_folders.h"
#include "shell/ui/main_menus.h"
#include "support/scoped_folder.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

std::string LabelText(Label& label) {
  auto* shown = qobject_cast<QLabel*>(label.widget());
  return shown && shown->isVisible() ? shown->text().toStdString() : std::string();
}

class OlderJobOnASet : public ::testing::Test {
 protected:
  // The steels of "materials" with S235 (Se 80 MPa, m 4) named with a blank
  // at its end and of the survival probability 97.5 %.
  OlderJobOnASet() {
    fs::remove(folders.File("materials") / "duvak.dat");
    WriteSteelsDatabase(folders.File("materials"), "", [](FatigueDatabase& db) {
      db.FdbSetName[1][2] = "S235 ";
      db.FdbPn[1][2] = 97.5f;
    });
  }

  // A constant amplitude of 120 MPa on "S235 ", saved by real input: the
  // job file's bytes.
  std::string SavedJob() {
    RealProgram p("made", {}, 120, folders.root.path());
    p.user.Click(p.main.problemDefinition().Cmd_analysis_next);
    LoadingFramesPanel& lf = p.main.loadingFrames();
    p.user.Retype(lf.SSmaxt(0), "120");
    p.user.Click(lf.Pic_Spectr);
    EXPECT_NO_FATAL_FAILURE(TakeMaterialSet(p, folders, 1));
    EXPECT_EQ(p.state.jobTexts.MaterialName, "S235 ");
    EXPECT_EQ(p.state.materialData.SurvivalProbability, 97.5f);
    SaveJob(p, folders.File("made.sns"));
    return FileBytes(folders.File("made.sns"));
  }

  // `bytes` written to `name` and opened in a program started anew.
  RealProgram& Open(const std::string& name, const std::string& bytes) {
    folders.root.Write(name, bytes);
    opened.emplace("opened", RealProgram::Setup{}, 120, folders.root.path());
    opened->watchdog.Step("opening the job");
    OpenJob(*opened, folders.File(name));
    return *opened;
  }

  UsersFolders folders;
  std::optional<RealProgram> opened;
};

// Saved before the survival probability was kept: the file ends after its
// distribution data (record 36).
TEST_F(OlderJobOnASet, WithoutItsPnShowsThePnOfItsSet) {
  const std::string saved = SavedJob();
  const size_t pn = saved.find("Survival probability\r\n");
  ASSERT_NE(pn, std::string::npos);
  RealProgram& p = Open("without_pn.sns", saved.substr(0, pn));
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  ASSERT_EQ(p.state.materialData.MaterialSource, 1) << "the job is on its set";
  SnFramePanel& sn = p.main.snInputs();
  EXPECT_EQ(LabelText(sn.SNPn), "Pn = 97.5  %");
  EXPECT_EQ(ShownText(sn.SNPnt), "97.5");
  p.watchdog.Step("Calculate");
  p.user.Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  const std::vector<std::string> lines = WrittenSummary(p, folders.File("without_pn.txt"));
  const std::string row = std::string(14, ' ') + "Survival Probability [%]      Pn =  97.5";
  EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << "no line \"" << row << "\"";
}

// Its texts unquoted: the set's name has lost its blank at the end.
TEST_F(OlderJobOnASet, WithItsTextsUnquotedFindsItsSet) {
  std::string unquoted = SavedJob();
  const std::string quoted = "\r\n\"S235 \"\r\n";
  ASSERT_NE(unquoted.find(quoted), std::string::npos);
  unquoted.replace(unquoted.find(quoted), quoted.size(), "\r\nS235 \r\n");
  RealProgram& p = Open("unquoted.sns", unquoted);
  EXPECT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  EXPECT_EQ(p.state.materialData.MaterialSource, 1) << "the job is on its set";
  EXPECT_EQ(ShownText(p.main.snInputs().SNPnt), "97.5");
}

}  // namespace
}  // namespace real_input
