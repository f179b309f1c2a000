// The examples that come with the program (the folder "examples"), by real
// input as the help walks a new user through them: the data services' folder
// list moved to the examples, the loading batch and the material set taken
// through the browsers, Calculate, and what the screen then shows, which
// must be what the help states for the example (the life, the largest
// damage, the cycles counted, the fit). Every button the walk presses and
// every menu command it chooses must be named in the help's text of the
// example as the program shows it; so must the frames of the input view,
// the buttons of the problem definition over it, the test data editor's
// window, the way back from a master curve, and the labels and popup menu
// of a simulation's results view.

#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string_view>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/diagram_services.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "platform/help/help_text.h"
#include "platform/ui/menu_item.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "support/help_as_shown.h"
#include "support/help_examples.h"
#include "support/recording_surface.h"
#include "testdata/test_diagram_plot.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(FLA_TESTS_DIR) / ".." / "examples";

std::string Help() { return std::string(ProgramHelpText()); }

// The user's folders, with a copy of the examples among them.
struct ExamplesFolder : UsersFolders {
  ExamplesFolder() { fs::copy(kExamples, root.path() / "examples"); }
};

// A caption as the screen shows it: without the access key's '&' and the
// blanks at its ends.
std::string Shown(std::string caption) {
  std::erase(caption, '&');
  while (!caption.empty() && caption.back() == ' ') caption.pop_back();
  return caption;
}

// The help as its window shows it, under the heading `section` ("" the
// whole of it).
std::string HelpShown(std::string_view section = "") {
  const std::vector<help_as_shown::Block> blocks = help_as_shown::Blocks(Help());
  if (!section.empty()) return help_as_shown::Section(blocks, section);
  std::string all;
  for (const help_as_shown::Block& b : blocks) all += b.text + " ";
  return all;
}

// The help's Markdown with each line break and the indent after it as one
// blank, as its window joins the lines.
std::string HelpInOneLine() {
  const std::string help = Help();
  std::string text;
  for (size_t i = 0; i < help.size(); ++i) {
    if (help[i] != '\n') {
      text += help[i];
      continue;
    }
    text += ' ';
    while (i + 1 < help.size() && help[i + 1] == ' ') ++i;
  }
  return text;
}

// Whether `text` names `caption` in double quotes: the whole caption, or
// where `orItsWords`, its words before a value or a choice shown after them
// ("Fit:" for "Fit:   No Fit").
bool NamesInQuotes(const std::string& text, const std::string& caption, bool orItsWords = false) {
  for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
    const size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string quoted = text.substr(open + 1, close - open - 1);
    if (!quoted.empty() && (caption == quoted || (orItsWords && caption.rfind(quoted + " ", 0) == 0))) return true;
    open = close;
  }
  return false;
}

// The step of the help's job that begins "<n>. **".
std::string JobStep(const std::string& help, int n) {
  const size_t at = help.find("\n" + std::to_string(n) + ". **");
  const size_t end = help.find("\n" + std::to_string(n + 1) + ". **", at + 1);
  std::string step = help.substr(at, end - at);
  std::replace(step.begin(), step.end(), '\n', ' ');
  return step;
}

// The user of an example, who keeps what the walk pressed and chose as the
// help must name it: a button in bold, an option and a set in quotes or after
// its frame's title, a menu command as "Menu > Command".
struct Walker {
  RealProgram& p;
  std::set<std::string> named;

  void Press(CommandButton& b) {
    named.insert("**" + Shown(b.Caption()) + "**");
    p.user.Click(b);
  }
  void Pick(OptionButton& o, const std::string& frame) {
    named.insert(frame.empty() ? "\"" + Shown(o.Caption()) + "\"" : frame + ": " + Shown(o.Caption()));
    p.user.Click(o);
  }
  void Choose(MenuItem& item) {
    named.insert(Shown(item.Parent()->Caption()) + " > " + Shown(item.Caption()));
    p.user.Choose(item);
  }
  // The data services' Path list moved to the examples, then OK (read).
  void ToTheExamplesAndRead(const ExamplesFolder& f) {
    ASSERT_NO_FATAL_FAILURE(ToUsersFolder(p, f, "examples"));
    named.insert("`examples`");
    DataServicePanel& ds = p.main.dataService();
    ASSERT_TRUE(ds.chk_Read_Dbase.Value()) << "\"Open the Data-Base\" chosen";
    Press(ds.cmd_data_do);
  }
  // OK (browse), the batch's Next to it, Select, and the data services'
  // Next where Select returns to them.
  void TakeBatch(int batch) {
    DataServicePanel& ds = p.main.dataService();
    LoadingDbPanel& ldb = p.main.loadingDb();
    ASSERT_TRUE(ds.chk_Input_Dbase.Value()) << "\"Browse the Data-Base\" chosen";
    Press(ds.cmd_data_do);
    ASSERT_TRUE(ldb.frm_Load_Dbase.IsShowing());
    for (int b = 1; b < batch; ++b) Press(ldb.Cmd_Load_Db_Next);
    named.insert("batch " + std::to_string(batch));
    Press(ldb.Cmd_Load_Db_OK);
    ASSERT_EQ(p.state.loadingDbState.SelectedLoadingBatch, batch);
    if (ds.frm_data_serv.IsShowing()) Press(ds.cmd_data_next);
    ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << "the input view";
  }
  // Analysis > Material Data..., the examples read and browsed, the set's
  // name clicked, Select.
  void TakeSet(const ExamplesFolder& f, int column) {
    Choose(p.main.menus().mnu_fatigue);
    ASSERT_NO_FATAL_FAILURE(ToTheExamplesAndRead(f));
    Press(p.main.dataService().cmd_data_do);
    FatigueDbPanel& db = p.main.fatigueDb();
    ASSERT_TRUE(db.frm_Fatigue_Dbase.IsShowing());
    named.insert("\"" + db.Text2(column).Text() + "\"");
    p.user.Click(db.Text2(column));
    Press(db.cmd_fatigue_Db_OK);
    ASSERT_EQ(p.state.materialData.MaterialSource, 1);
    ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << "Select returns to the input view";
  }

  // Each thing pressed, chosen or taken is named in `text`.
  void ExpectNamedIn(const std::string& text) const {
    for (const std::string& n : named) EXPECT_NE(text.find(n), std::string::npos) << "the help does not name " << n;
  }

  // Each thing pressed, chosen or taken is named in the example's text (or
  // in the introduction that all the examples share).
  void ExpectTheHelpNamesIt(int example) const {
    const std::string help = Help();
    const size_t intro = help.find("## The examples");
    // as the help window shows it: a line break is a blank
    std::string text = help.substr(intro, help.find("**Example 1,") - intro) + ExampleTextInTheHelp(help, example);
    std::replace(text.begin(), text.end(), '\n', ' ');
    for (const std::string& n : named) EXPECT_NE(text.find(n), std::string::npos) << "the help does not name " << n;
    // and each button the example's text names in bold is one the walk pressed
    std::string own = ExampleTextInTheHelp(help, example);
    std::replace(own.begin(), own.end(), '\n', ' ');
    const size_t title = own.find("**", 2) + 2;
    for (size_t open = own.find("**", title); open != std::string::npos; open = own.find("**", open + 2)) {
      const size_t close = own.find("**", open + 2);
      ASSERT_NE(close, std::string::npos);
      const std::string bold = own.substr(open, close + 2 - open);
      EXPECT_TRUE(named.contains(bold)) << "the help names " << bold << ", which the walk did not press";
      open = close;
    }
  }
};

// The top figure of the damage diagram as the program draws it.
std::string LargestDamageShown(RealProgram& p) {
  RecordingSurface paper(6000, 4500, true);
  DrawDamageDiagram(p.main, paper);
  for (const RecordingSurface::PrintedText& t : paper.texts)
    if (t.text.find("E-") != std::string::npos) return t.text;
  return {};
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// One example of the help: its loading type, the loading batch taken (0: the
// stress amplitude typed) and the material set's column in the browser.
struct Example {
  int number;
  std::function<OptionButton&(ProblemDefinitionPanel&)> loadingType;
  int batch;
  const char* amplitude;
  int column;
};

void TakeTheLoading(Walker& w, const ExamplesFolder& f, const Example& e) {
  RealProgram& p = w.p;
  ProblemDefinitionPanel& d = p.main.problemDefinition();
  w.Pick(e.loadingType(d), "Loading");
  w.Press(d.Cmd_analysis_next);
  if (e.batch == 0) {
    // Typed in: the amplitude, and a click on the diagram leaves the box.
    LoadingFramesPanel& loading = p.main.loadingFrames();
    p.user.Retype(loading.SSmaxt(0), e.amplitude);
    w.named.insert(std::string("Type ") + e.amplitude);
    p.user.Click(loading.Pic_Spectr);
    return;
  }
  // A loading type whose typed-in values will do leads to the input view.
  if (!p.main.dataService().frm_data_serv.IsShowing()) w.Choose(p.main.menus().mnu_loading);
  ASSERT_NO_FATAL_FAILURE(w.ToTheExamplesAndRead(f));
  ASSERT_NO_FATAL_FAILURE(w.TakeBatch(e.batch));
}

TEST(ExamplesRoad, EachExampleGivesWhatTheHelpStates) {
  const std::string help = Help();
  const std::map<int, std::string> lives = LivesStatedInTheHelp(help);
  const std::map<int, std::string> largest = FigureStatedInTheHelp(help, "Largest damage of example ");
  const std::map<int, std::string> cycles = FigureStatedInTheHelp(help, "Cycles of example ");
  const Example examples[] = {
      {1, [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_constant; }, 0, "250", 0},
      {2, [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_spectrum; }, 1, "", 1},
      {3, [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_beta_distrib; }, 2, "", 2},
      {4, [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_history; }, 3, "", 2},
  };
  ASSERT_EQ(lives.size(), std::size(examples)) << "the help states a life for each example";
  ExamplesFolder folder;
  for (const Example& e : examples) {
    SCOPED_TRACE("example " + std::to_string(e.number));
    RealProgram p("example_" + std::to_string(e.number), {}, 120, folder.root.path());
    Walker w{p, {}};
    p.watchdog.Step("the loading of example " + std::to_string(e.number));
    ASSERT_NO_FATAL_FAILURE(TakeTheLoading(w, folder, e));
    p.watchdog.Step("the material set of example " + std::to_string(e.number));
    ASSERT_NO_FATAL_FAILURE(w.TakeSet(folder, e.column));
    ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
    p.watchdog.Step("Calculate example " + std::to_string(e.number));
    w.Choose(p.main.menus().mnu_calculate);
    auto* shown = qobject_cast<QLabel*>(p.main.dataBox().Result.widget());
    ASSERT_TRUE(shown && shown->isVisible());
    EXPECT_EQ(Trimmed(shown->text().toStdString()), lives.at(e.number));
    EXPECT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
    if (largest.contains(e.number)) {
      EXPECT_EQ(LargestDamageShown(p), largest.at(e.number));
    }
    if (cycles.contains(e.number)) {
      EXPECT_EQ(std::to_string(p.state.loadingData.CyclesPerBlock), cycles.at(e.number)) << "the cycles counted";
    }
    w.ExpectTheHelpNamesIt(e.number);

    // The frames of the input view are named as they read.
    const std::string shownHelp = HelpShown();
    const LoadingFramesPanel& loading = p.main.loadingFrames();
    for (const Frame* f : {&p.main.snInputs().frm_SN, &loading.frm_Hist, &loading.frm_Spectr, &loading.frm_Distr,
                           &p.main.results().frm_Dam, &p.main.dataBox().frm_DBox}) {
      if (!f->IsShowing()) continue;
      EXPECT_TRUE(NamesInQuotes(shownHelp, Shown(f->Caption())))
          << "the help does not name the frame \"" << f->Caption() << "\"";
    }
    // The problem definition over the input view: its buttons are those
    // that the job's first step names.
    p.watchdog.Step("the problem definition over example " + std::to_string(e.number));
    p.user.Choose(p.main.menus().mnu_target);
    ProblemDefinitionPanel& d = p.main.problemDefinition();
    ASSERT_TRUE(d.frm_analysis.IsShowing());
    const std::string step = JobStep(help, 1);
    for (const CommandButton* b : {&d.Cmd_analysis_next, &d.cmd_analysis_done, &d.cmd_analysis_cancel}) {
      if (!b->IsShowing()) continue;
      EXPECT_NE(step.find("**" + Shown(b->Caption()) + "**"), std::string::npos)
          << "the problem definition shows " << Shown(b->Caption()) << ", which its step in the help does not name";
    }
    p.user.Click(d.cmd_analysis_cancel);
    EXPECT_TRUE(p.main.dataBox().Result.IsShowing()) << "Cancel leaves the life on show";
  }
  EXPECT_EQ(largest.size(), 3u) << "the largest damage of each example with a damage diagram";
  EXPECT_EQ(cycles.size(), 1u) << "the history's count";
}

// Example 5: the test data of the examples opened in the editor of a free
// set and fitted; the fit on the diagram and in the set is the help's.
TEST(ExamplesRoad, TheTestDataFitIsTheHelps) {
  const std::vector<std::string> fit = FiguresStatedInTheHelp(Help(), "Fit of example ").at(5);
  ExamplesFolder folder;
  RealProgram p("example_5", {}, 120, folder.root.path());
  Walker w{p, {}};
  p.watchdog.Step("the editor of the database");
  DataServicePanel& ds = p.main.dataService();
  w.Choose(p.main.menus().mnu_fatigue);
  ASSERT_NO_FATAL_FAILURE(w.ToTheExamplesAndRead(folder));
  w.Pick(ds.chk_Edit_Dbase, "");
  w.Press(ds.cmd_data_do);
  FatigueDbPanel& db = p.main.fatigueDb();
  ASSERT_TRUE(db.frm_Fatigue_Dbase.IsShowing());
  ASSERT_TRUE(db.Text2(3).Text().empty()) << "the fourth column is free";
  p.user.Click(db.Text2(3));
  w.Press(db.cmd_fatigue_Db_Test);

  p.watchdog.Step("the test data opened and fitted");
  TestDataEditorPanel& ed = p.main.formShow().testData();
  ASSERT_TRUE(ed.frm_diag2.IsShowing()) << "the test data editor";
  // The editor's window, its title bar and its frame, as the help names them.
  const std::string editorHelp = HelpShown("Test data and the S-N fit");
  const std::string title = Plain(p.main.formShow().widget()->windowTitle());
  EXPECT_TRUE(NamesInQuotes(editorHelp, title)) << "the help does not name the editor's title bar, \"" << title << "\"";
  EXPECT_TRUE(NamesInQuotes(editorHelp, ed.frm_diag.Caption())) << ed.frm_diag.Caption();
  p.user.AnswerFileDialog((folder.root.path() / "examples" / "AlMgSi1_tests.sft").string());
  w.Press(ed.cmd_CLO_open);
  ASSERT_TRUE(p.user.AllAnswered());
  w.named.insert("`AlMgSi1_tests.sft`");
  ASSERT_EQ(p.state.testDataSet.TestPointCount, 10.0f);
  ASSERT_EQ(Shown(ed.cmd_CLO_OK.Caption()), "Fit");
  ASSERT_TRUE(ed.cmd_CLO_OK.Enabled()) << "a complete file is offered Fit at once";
  w.Press(ed.cmd_CLO_OK);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  RecordingSurface pane(ed.pic_diag.Width(), ed.pic_diag.Height());
  ASSERT_TRUE(DrawTestDataPlot(p.state.testDataSet, p.state.unitSettings, 1.0f, pane, "Fatigue Test Data").fitShown);
  for (const std::string& text : fit) {
    EXPECT_TRUE(std::any_of(pane.texts.begin(), pane.texts.end(),
                            [&](const RecordingSurface::PrintedText& t) { return t.text.rfind(text, 0) == 0; }))
        << "the diagram does not show " << text;
  }

  p.watchdog.Step("the fit taken into the set");
  ASSERT_EQ(Shown(ed.cmd_CLO_OK.Caption()), "OK");
  w.Press(ed.cmd_CLO_OK);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  const FatigueDatabase& fdb = p.state.fatigueDatabase;
  const std::vector<std::string> set = FiguresStatedInTheHelp(Help(), "Set of example ").at(5);
  ASSERT_EQ(set.size(), 4u);
  const double taken[] = {fdb.FdbSe[1][4], fdb.FdbM[1][4], static_cast<double>(fdb.FdbNo[1][4]), fdb.FdbSeCov[1][4]};
  for (size_t i = 0; i < set.size(); ++i) {
    EXPECT_TRUE(RoundsTo(taken[i], NumbersIn(set[i]).at(0))) << "the set holds " << taken[i] << ", the help " << set[i];
  }
  EXPECT_EQ(fdb.FdbPn[1][4], 50.0f);
  EXPECT_EQ(fdb.FdbSeDistType[1][4], 2) << "the endurance limit log-normal";
  w.ExpectTheHelpNamesIt(5);
}

// A master curve over the stress of example 1's constant amplitude: the
// input view is reached again by the Run menu's command that the master
// curve's screen shows, as the help names it.
TEST(ExamplesRoad, TheMasterCurveIsLeftByTheCommandTheHelpNames) {
  RealProgram p("master_curve");
  Walker w{p, {}};
  ProblemDefinitionPanel& d = p.main.problemDefinition();
  w.Pick(d.chk_master, "Target");
  w.Pick(d.chk_constant, "Loading");
  w.Press(d.Cmd_analysis_next);
  LoadingFramesPanel& loading = p.main.loadingFrames();
  p.user.Retype(loading.SSmaxt(0), "250");
  p.user.Retype(loading.SSmaxt(1), "150");
  p.user.Click(loading.Pic_Spectr);
  p.watchdog.Step("the master curve");
  w.Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.main.results().frm_master.IsShowing()) << "the master curve";
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  w.Choose(p.main.menus().mnu_calculations);
  EXPECT_FALSE(p.main.results().frm_master.IsShowing());
  EXPECT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << "the input view";
  w.ExpectNamedIn(HelpInOneLine());
}

// A simulation of example 1's loading with a scatter of Se: the labels of
// its results view and the items of the diagram's popup menu, without a fit
// and with one, are named in the help's part on the results.
TEST(ExamplesRoad, TheResultsViewShowsWhatTheHelpNames) {
  RealProgram p("results_view");
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "100"));
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  const std::string results = HelpShown("Simulation results");
  FormShow& show = p.main.formShow();
  for (int i = 0; i <= 1; ++i) {
    ASSERT_TRUE(show.Res_prob(i).IsShowing());
    const std::string label = Shown(show.Res_prob(i).Caption());
    EXPECT_TRUE(NamesInQuotes(results, label, true)) << "the help does not name the label \"" << label << "\"";
  }
  for (const char* fit : {"", "Fit:  Log-norm"}) {
    SCOPED_TRACE(std::string("the fit chosen: ") + fit);
    if (*fit) {
      p.user.AnswerPopup(fit);
      p.user.Click(show.Res_prob(1), Qt::RightButton);
    }
    p.watchdog.Step("the diagram's popup menu");
    p.user.ClosePopupByKey();
    p.user.Click(show.pic_diag, Qt::RightButton);
    ASSERT_TRUE(p.user.AllAnswered());
    ASSERT_EQ(p.user.shown.back().kind, "popup");
    const std::string items = p.user.shown.back().text;
    for (size_t from = 0; from <= items.size();) {
      const size_t end = std::min(items.find('|', from), items.size());
      const std::string item = items.substr(from, end - from);
      from = end + 1;
      EXPECT_TRUE(NamesInQuotes(results, item)) << "the help does not name the popup's item \"" << item << "\"";
    }
  }
}

}  // namespace
}  // namespace real_input
