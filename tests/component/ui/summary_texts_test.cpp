// The texts of the job summary and the report: the analysis options are
// always the committed definition, the one a calculation uses, and the
// notch factors keep the wording the user gave them, whatever road led to
// the job and whether it was made here or opened.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "program_state.h"
#include "report/summary_report.h"
#include "report/ui/report_services.h"
#include "shell/ui/form_main.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"
#include "support/text_lines.h"

namespace {

class SummaryTexts : public ::testing::Test {
 protected:
  ScopedCurrentFolder folder{"summary_texts_test"};
  std::string Path(const char* name) const { return (folder.path() / name).string(); }
};

std::string OptionsLine(Program& p) { return p.main.dataBox().DBmse(0).Caption(); }

void ToTheInputView(Program& p) {
  Press(p.main.problemDefinition().Cmd_analysis_next);
  ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing());
}

void Open(Program& p, const std::string& path) {
  OpenJobFile(p, path);
  ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
}

std::string Life(Program& p) {
  Choose(p.main.menus().mnu_calculate);
  return p.main.dataBox().Result.Caption();
}

std::vector<std::string> Report(Program& p) {
  return SummaryReportLines(p.state, ReportCaptionsOf(p.main), "01-01-2000", ReportVariant::File).lines;
}

// What a user reads of a calculated job: the life, the options line and
// the report.
struct Read {
  std::string life, options, ktRow, mseNotch;
  std::vector<std::string> report;
};
Read ReadJob(Program& p) {
  Read r;
  r.life = Life(p);
  r.options = OptionsLine(p);
  r.ktRow = p.main.dataBox().SCF(0).Caption();
  r.mseNotch = p.main.dataBox().DDBmse(2).Caption();
  r.report = Report(p);
  return r;
}

void ExpectAlike(const Read& a, const Read& b, const char* what) {
  EXPECT_EQ(a.life, b.life) << what;
  EXPECT_EQ(a.options, b.options) << what;
  EXPECT_EQ(a.ktRow, b.ktRow) << what;
  EXPECT_EQ(a.mseNotch, b.mseNotch) << what;
  EXPECT_EQ(a.report, b.report) << what;
}

// The option buttons change the working copies only: while the problem
// definition is up, an input that redraws the summary shows the committed
// options, and Cancel leaves it showing them.
TEST_F(SummaryTexts, TheOptionsLineShowsTheCommittedDefinitionUntilOk) {
  Program p;
  ToTheInputView(p);
  const std::string committed = "Analysis Options:   NomS/FS/NS(-)/";
  ASSERT_EQ(OptionsLine(p), committed);
  ProblemDefinitionPanel& d = p.main.problemDefinition();
  Choose(p.main.menus().mnu_target);
  Press(d.chk_local);
  Press(d.chk_ns_account);
  Enter(p.main.snInputs().SNmt, "5");
  EXPECT_EQ(OptionsLine(p), committed);
  Press(d.cmd_analysis_cancel);
  EXPECT_EQ(OptionsLine(p), committed);
  Enter(p.main.snInputs().SNNot, "2E+6");
  EXPECT_EQ(OptionsLine(p), committed);
  EXPECT_EQ(p.state.analysisOptions.StressApproachText, "Nominal Strs/Strn");

  Choose(p.main.menus().mnu_target);
  Press(d.chk_local);
  Press(d.chk_ns_account);
  Press(d.cmd_analysis_done);
  EXPECT_EQ(OptionsLine(p), "Analysis Options:   LocS/PS/NS(+)/");
  EXPECT_EQ(p.state.analysisOptions.StressApproachText, "Local Strs/Strn");
}

// A job calculated before any problem definition was committed (Cancel at
// start-up) works with the definition the problem definition first offers,
// shows it, and reopens alike in a program started anew and in its own.
TEST_F(SummaryTexts, AJobNeverDefinedShowsAndReopensWithTheStartDefinition) {
  const std::string path = Path("never_defined.sns");
  Program made;
  Press(made.main.problemDefinition().cmd_analysis_cancel);
  Choose(made.main.menus().mnu_calculations);
  ASSERT_TRUE(made.main.snInputs().frm_SN.IsShowing());
  Enter(made.main.loadingFrames().SSmeant, "20");
  const Read before = ReadJob(made);
  EXPECT_EQ(before.options, "Analysis Options:   NomS/FS/NS(-)/");
  SaveJobAs(made, path);

  Program defined;
  ToTheInputView(defined);
  Enter(defined.main.loadingFrames().SSmeant, "20");
  ExpectAlike(before, ReadJob(defined), "the start definition committed");

  Program anew;
  Open(anew, path);
  ExpectAlike(before, ReadJob(anew), "opened anew");
  Open(made, path);
  ExpectAlike(before, ReadJob(made), "opened in the program that made it");
}

// A job saved before any definition was committed opens with the start-up
// definition also in a program that has committed another since.
TEST_F(SummaryTexts, OpenTakesTheStartDefinitionOfAJobSavedBeforeAnyOk) {
  const std::string path = Path("saved_first.sns");
  Program made;
  SaveJobAs(made, path);
  ProblemDefinitionPanel& d = made.main.problemDefinition();
  Press(d.chk_local);
  Press(d.cmd_analysis_done);
  ASSERT_EQ(made.state.analysisOptions.StressApproach, 2);
  Open(made, path);
  Program anew;
  Open(anew, path);
  ExpectAlike(ReadJob(anew), ReadJob(made), "opened in the program that made it");
  EXPECT_EQ(OptionsLine(made), "Analysis Options:   NomS/FS/NS(-)/");
  // The problem definition shows the definition in use.
  Choose(made.main.menus().mnu_target);
  EXPECT_TRUE(d.chk_nominal.Value());
  EXPECT_TRUE(d.chk_notched.Value());
}

// The notch factor of the mean-stress effect worded Kf by a click on its
// label: the summary and the report say Kf in the job reopened, anew and in
// the program that made it after it was worded Kt again.
TEST_F(SummaryTexts, TheMeanStressNotchFactorKeepsItsWordingWithTheJob) {
  const std::string path = Path("kf.sns");
  Program made;
  ToTheInputView(made);
  Label& wording = made.main.dataBox().DDBmse(2);
  ASSERT_EQ(wording.Caption(), "Kt = ");
  Press(wording);
  EXPECT_EQ(wording.Caption(), "Kf = ");
  const Read before = ReadJob(made);
  EXPECT_TRUE(HasLine(before.report, "MSE(+): Kf = 3.0"));
  SaveJobAs(made, path);

  Program anew;
  Open(anew, path);
  ExpectAlike(before, ReadJob(anew), "opened anew");
  Press(wording);
  ASSERT_EQ(wording.Caption(), "Kt = ");
  Open(made, path);
  ExpectAlike(before, ReadJob(made), "opened in the program that made it");
}

// The Kt row of a plain specimen worded as the notch factor Kf: so again
// after the job is reopened.
TEST_F(SummaryTexts, TheKtRowKeepsItsWordingWithTheJob) {
  const std::string path = Path("kt_row.sns");
  Program made;
  ProblemDefinitionPanel& d = made.main.problemDefinition();
  Press(d.chk_unnotch);
  ToTheInputView(made);
  Label& row = made.main.dataBox().SCF(0);
  Press(row);
  EXPECT_EQ(row.Caption(), "Notch Factor:         Kf = ");
  const Read before = ReadJob(made);
  EXPECT_TRUE(HasLine(before.report, "Notch Factor:         Kf = "));
  SaveJobAs(made, path);

  Program anew;
  Open(anew, path);
  ExpectAlike(before, ReadJob(anew), "opened anew");
  // Notch sensitivity accounted: Kf is worked out, the row says Kt again.
  Choose(anew.main.menus().mnu_target);
  Press(anew.main.problemDefinition().chk_ns_account);
  Press(anew.main.problemDefinition().cmd_analysis_done);
  EXPECT_EQ(anew.main.dataBox().SCF(0).Caption(), "Stress Conc. Factor:  Kt = ");
  EXPECT_EQ(anew.state.componentData.KtRowWording, notch_wording::kKt);
}

// A plain specimen's mean-stress effect works with the Kt row on show, not
// with a mean-stress notch factor left from before: typing a strength after
// Kt, retyping Kt with its own text and reopening the job give one life.
TEST_F(SummaryTexts, APlainSpecimensMeanStressEffectTakesTheKtOnShow) {
  const std::string path = Path("plain_mean_stress.sns");
  Program made;
  Press(made.main.problemDefinition().chk_unnotch);
  ToTheInputView(made);
  SnFramePanel& sn = made.main.snInputs();
  DataBoxPanel& box = made.main.dataBox();
  Enter(sn.SNrt, "-0.5");
  Enter(made.main.loadingFrames().SSmeant, "50");
  Enter(box.SCFt(0), "1");
  Enter(sn.SNtht(2), "300");
  ASSERT_TRUE(made.host.messages.empty()) << made.host.Transcript();
  const Read typed = ReadJob(made);
  ASSERT_TRUE(HasLine(typed.report, "MSE(+)"));
  Enter(box.SCFt(0), box.SCFt(0).Text());
  ExpectAlike(typed, ReadJob(made), "Kt retyped");
  SaveJobAs(made, path);
  Program anew;
  Open(anew, path);
  ExpectAlike(typed, ReadJob(anew), "opened anew");
  Enter(anew.main.snInputs().SNtht(2), anew.main.snInputs().SNtht(2).Text());
  ExpectAlike(typed, ReadJob(anew), "Sy retyped in the job opened anew");
}

}  // namespace
