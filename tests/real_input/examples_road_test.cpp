// The examples that come with the program (the folder "examples"), by real
// input as the help walks a new user through them: the data services' folder
// list moved to the examples, the loading batch and the material set taken
// through the browsers, Calculate, and the life on the screen, which must be
// the life the help states for the example.

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <functional>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "platform/help/help_text.h"
#include "real_input/loading_batch_road.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/main_menus.h"
#include "support/help_examples.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(FLA_TESTS_DIR) / ".." / "examples";

// One example of the help: its loading type, the loading batch taken (0: the
// stress amplitude typed) and the material set's column in the browser.
struct Example {
  int number;
  std::function<OptionButton&(ProblemDefinitionPanel&)> loadingType;
  int batch;
  const char* amplitude;
  int column;
};

// The user's folders, with a copy of the examples among them.
struct ExamplesFolder : UsersFolders {
  ExamplesFolder() { fs::copy(kExamples, root.path() / "examples"); }
};

void TakeTheLoading(RealProgram& p, const ExamplesFolder& f, const Example& e) {
  User& user = p.user;
  user.Click(e.loadingType(p.main.problemDefinition()));
  user.Click(p.main.problemDefinition().Cmd_analysis_next);
  if (e.batch == 0) {
    // Typed in: the amplitude, and a click on the diagram leaves the box.
    LoadingFramesPanel& loading = p.main.loadingFrames();
    user.Retype(loading.SSmaxt(0), e.amplitude);
    user.Click(loading.Pic_Spectr);
    return;
  }
  // A loading type whose typed-in values will do leads to the input view.
  if (!p.main.dataService().frm_data_serv.IsShowing()) user.Choose(p.main.menus().mnu_loading);
  ASSERT_NO_FATAL_FAILURE(ToUsersFolder(p, f, "examples"));
  ASSERT_NO_FATAL_FAILURE(ReadAndBrowseTheLoadingDatabase(p));
  ASSERT_NO_FATAL_FAILURE(TakeTheBrowsedBatch(p, e.batch));
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(ExamplesRoad, EachExampleGivesTheLifeTheHelpStates) {
  const std::map<int, std::string> stated = LivesStatedInTheHelp(ProgramHelpText());
  const Example examples[] = {
      {1, [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_constant; }, 0, "250", 0},
      {2, [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_spectrum; }, 1, "", 1},
      {3, [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_beta_distrib; }, 2, "", 2},
      {4, [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_history; }, 3, "", 2},
  };
  ASSERT_EQ(stated.size(), std::size(examples)) << "the help states a life for each example";
  ExamplesFolder folder;
  for (const Example& e : examples) {
    SCOPED_TRACE("example " + std::to_string(e.number));
    RealProgram p("example_" + std::to_string(e.number), {}, 120, folder.root.path());
    p.watchdog.Step("the loading of example " + std::to_string(e.number));
    ASSERT_NO_FATAL_FAILURE(TakeTheLoading(p, folder, e));
    p.watchdog.Step("the material set of example " + std::to_string(e.number));
    ASSERT_NO_FATAL_FAILURE(TakeMaterialSet(p, folder, e.column, "examples"));
    ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
    p.watchdog.Step("Calculate example " + std::to_string(e.number));
    p.user.Choose(p.main.menus().mnu_calculate);
    auto* shown = qobject_cast<QLabel*>(p.main.dataBox().Result.widget());
    ASSERT_TRUE(shown && shown->isVisible());
    EXPECT_EQ(Trimmed(shown->text().toStdString()), stated.at(e.number));
    EXPECT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  }
}

}  // namespace
}  // namespace real_input
