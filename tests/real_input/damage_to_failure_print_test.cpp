// A new damage to failure by real input: typed into the job summary, it
// takes the life on show to the life Calculate gives with it, and Print
// Screen and Print Summary stay offered: the summary written then is the
// one written after Calculate, and the screen printed shows the life and
// the loading's mean row as the screen does.

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "platform/draw/printer_surface.h"
#include "real_input/real_user.h"
#include "real_input/written_summary.h"
#include "shell/ui/main_menus.h"
#include "support/pdf_tools.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

std::string LifeOnShow(RealProgram& p) {
  auto* life = qobject_cast<QLabel*>(p.main.dataBox().Result.widget());
  return life && life->isVisible() ? life->text().toStdString() : std::string();
}

TEST(DamageToFailurePrints, ANewDKeepsTheLifesPrintsOffered) {
  RealProgram p("damage_to_failure_prints");
  if (!p.main.Printer().DeviceName().empty()) GTEST_SKIP() << "a printer is installed";
  User& user = p.user;
  MainMenus& m = p.main.menus();
  DataBoxPanel& box = p.main.dataBox();
  user.Click(p.main.problemDefinition().Cmd_analysis_next);  // a constant amplitude
  user.Choose(m.mnu_calculate);
  ASSERT_EQ(LifeOnShow(p).rfind("Fatigue life:", 0), 0u) << LifeOnShow(p);

  p.watchdog.Step("d typed");
  user.Click(box.DTFf);
  user.TypeOver("2");
  user.Click(p.main.loadingFrames().Pic_Spectr);
  ASSERT_EQ(p.state.analysisOptions.DamageToFailure, 2.0f);
  const std::string life = LifeOnShow(p);
  ASSERT_EQ(life.rfind("Fatigue life:", 0), 0u) << life;
  EXPECT_TRUE(m.mnu_form.IsEnabledInMenu());
  ASSERT_TRUE(m.mnu_report.IsEnabledInMenu());

  const fs::path folder = fs::current_path();
  const std::vector<std::string> rescaled = WrittenSummary(p, folder / "rescaled.txt");
  p.watchdog.Step("Print Screen");
  user.AnswerFileDialog((folder / "screen.pdf").string());
  user.Choose(m.mnu_pform);
  ASSERT_TRUE(user.AllAnswered());
  const std::string screen = SingleBlanks(PdfText(folder / "screen.pdf"));
  EXPECT_NE(screen.find(SingleBlanks(life)), std::string::npos) << screen;
  EXPECT_NE(screen.find("Mean Stress = 0.0 MPa"), std::string::npos) << screen;

  user.Choose(m.mnu_calculate);
  EXPECT_EQ(LifeOnShow(p), life);
  EXPECT_EQ(WrittenSummary(p, folder / "calculated.txt"), rescaled);
  EXPECT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
}

}  // namespace
}  // namespace real_input
