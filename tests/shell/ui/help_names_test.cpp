// The names that the help gives, against what the program shows: a new user
// who reads the whole help and then walks the program's windows (the
// problem definition, the data services and both browsers on the examples,
// the input view, a master curve, the test data editor with a fit, a
// simulation with its options and results view, a job saved and opened)
// and meets the messages the help explains, must find every menu command,
// button, caption, label and message the help names as the help writes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/diagram_services.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "montecarlo/ui/mcs_print_services.h"
#include "montecarlo/ui/random_variable_dialog.h"
#include "platform/help/help_text.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "support/help_as_shown.h"
#include "support/recording_surface.h"
#include "support/scoped_folder.h"
#include "support/text_lines.h"
#include "support/user_road.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace {

namespace fs = std::filesystem;
using help_as_shown::Name;
using ldb_fixture::Batch;

const fs::path kExamples = fs::path(FLA_TESTS_DIR) / ".." / "examples";

// A text as the screen shows it: without the access keys' '&', a run of
// blanks as one (the screen's wider gaps are layout), no blanks at its ends.
std::string Shown(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '&') {
      if (i + 1 >= text.size() || text[i + 1] != '&') continue;
      ++i;
    }
    if (c == '\t') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// What the user met on the screen along the walk.
struct ScreenTexts {
  std::set<std::string> texts;
  // Each menu command as a menu and an item of it.
  std::set<std::pair<std::string, std::string>> menuSteps;
  // Each option on show as its frame's caption and its own.
  std::set<std::pair<std::string, std::string>> choices;

  void AddLines(const std::string& text) {
    size_t from = 0;
    for (;;) {
      const size_t end = text.find_first_of("\r\n", from);
      const std::string line = Shown(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
      if (!line.empty()) texts.insert(line);
      if (end == std::string::npos) break;
      from = end + 1;
    }
  }

  // Every control on show, the window's title and its menus.
  void Look(const Form& form) {
    if (!form.Visible()) return;
    AddLines(form.Caption());
    for (const Control* c : form.Controls()) {
      if (!c->IsShowing()) continue;
      if (auto* l = dynamic_cast<const Label*>(c)) AddLines(l->Caption());
      if (auto* b = dynamic_cast<const CommandButton*>(c)) AddLines(b->Caption());
      if (auto* o = dynamic_cast<const OptionButton*>(c)) {
        AddLines(o->Caption());
        if (auto* frame = dynamic_cast<const Frame*>(c->Container()))
          choices.insert({Shown(frame->Caption()), Shown(o->Caption())});
      }
      if (auto* k = dynamic_cast<const CheckBox*>(c)) AddLines(k->Caption());
      if (auto* f = dynamic_cast<const Frame*>(c)) AddLines(f->Caption());
      if (auto* t = dynamic_cast<const TextBox*>(c)) AddLines(t->Text());
    }
    for (const MenuItem* m : form.MenuItems()) {
      bool shown = !m->IsSeparator();
      for (const MenuItem* up = m; up; up = up->Parent()) shown = shown && up->Visible();
      if (!shown) continue;
      texts.insert(Shown(m->Caption()));
      if (m->Parent()) menuSteps.insert({Shown(m->Parent()->Caption()), Shown(m->Caption())});
    }
  }
  // The popup menus and the messages (each line and the title) shown;
  // `messages`, when given, keeps the messages apart.
  void Take(const FakeHost& host, ScreenTexts* messages = nullptr) {
    for (const std::vector<PopupMenuItem>& popup : host.popups)
      for (const PopupMenuItem& item : popup)
        if (item.visible && !item.separator) texts.insert(Shown(item.caption));
    for (const FakeHost::Message& m : host.messages) {
      AddLines(m.text);
      AddLines(m.title);
      if (messages) {
        messages->AddLines(m.text);
        messages->AddLines(m.title);
      }
    }
  }
  // Texts drawn on a picture (as the picture's Print Screen draws them).
  void Read(const RecordingSurface& paper) {
    for (const RecordingSurface::PrintedText& t : paper.texts) AddLines(t.text);
  }

  // Whether a text on the screen reads `name`: the whole text, or its
  // beginning or end up to a blank, colon or '=' (a label before its value,
  // a caption's first words, the end of a line of options, a message's words
  // before an opening bracket); " ... " in the
  // name stands for words of the screen that the help leaves out.
  bool Shows(const std::string& name) const {
    const std::string n = Shown(name);
    const size_t gap = n.find(" ... ");
    if (gap != std::string::npos) return Shows(n.substr(0, gap)) && Shows(n.substr(gap + 5));
    auto edge = [](char c) { return c == ' ' || c == ':' || c == '=' || c == '('; };
    return !n.empty() && std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      if (t == n) return true;
      if (t.size() <= n.size()) return false;
      if (t.compare(0, n.size(), n) == 0 && (edge(t[n.size()]) || edge(n.back()))) return true;
      return t.compare(t.size() - n.size(), n.size(), n) == 0 && (edge(t[t.size() - n.size() - 1]) || edge(n.front()));
    });
  }

  // Where the help writes an option as "Frame: Option" (outside quotes and
  // its bold headings), each frame of options met followed by a colon:
  // whether one of its options follows. Returns the places that name none,
  // with their words.
  std::vector<std::string> UnknownChoices(const std::vector<help_as_shown::Block>& blocks) const {
    auto apart = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); };
    std::vector<std::string> unknown;
    for (const help_as_shown::Block& b : blocks) {
      std::vector<bool> quoted(b.text.size(), false);
      for (size_t i = 0, in = 0; i < b.text.size(); ++i) {
        if (b.text[i] == '"' && !b.code[i]) in = !in;
        quoted[i] = in || b.code[i];
      }
      std::set<std::string> frames;
      for (const auto& choice : choices) frames.insert(choice.first);
      for (const std::string& frame : frames) {
        const std::string head = frame + ": ";
        for (size_t at = b.text.find(head); at != std::string::npos; at = b.text.find(head, at + 1)) {
          if (quoted[at] || b.bold[at] || (at > 0 && !apart(b.text[at - 1]))) continue;
          const size_t from = at + head.size();
          const bool named = std::any_of(choices.begin(), choices.end(), [&](const auto& c) {
            return c.first == frame && b.text.compare(from, c.second.size(), c.second) == 0 &&
                   (from + c.second.size() == b.text.size() || apart(b.text[from + c.second.size()]));
          });
          if (!named) unknown.push_back(help_as_shown::Around(b, at, from));
        }
      }
    }
    return unknown;
  }

  // Whether the help's text at `at` (the blank before " > ") names a menu
  // command: a menu's caption ends there and one of its items' begins after
  // it, each standing apart from the words around it.
  bool ShowsMenuStep(const std::string& text, size_t at) const {
    auto apart = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); };
    return std::any_of(menuSteps.begin(), menuSteps.end(), [&](const auto& step) {
      const auto& [menu, item] = step;
      if (at < menu.size() || text.compare(at - menu.size(), menu.size(), menu) != 0) return false;
      if (at > menu.size() && !apart(text[at - menu.size() - 1])) return false;
      const size_t from = at + 3;
      if (text.compare(from, item.size(), item) != 0) return false;
      return from + item.size() == text.size() || apart(text[from + item.size()]) || item.back() == '.';
    });
  }
};

// Texts that the help quotes or sets in bold which name nothing on the
// screen: a word of the files' layout, and terms it sets in bold where it
// defines them.
const std::set<std::string> kNoNames = {"line", "master curve", "ΔSe = 2 Se"};
// Names on the screen that no walk of a test's length meets: the results
// view's "Pf <" marks a failure probability below 1E-6 at a life that the
// runs reach, which takes millions of runs.
const std::set<std::string> kBeyondTheWalk = {"Pf <"};

// A folder of loading batches that the help's messages are about: 1 a
// history that does not begin at an extreme, 2 a history whose file holds
// another count than the batch, 3 a spectrum of a quantity that is neither
// stress nor strain, 4 a distribution with a history and strengths, 5 a
// block spectrum with a history and without strengths, 6 a history whose
// file ends before its last point, 7 a spectrum of more cycles a block than a
// count holds.
void PutFaultyBatches(const fs::path& folder) {
  fs::create_directories(folder);
  using namespace ldb_fixture;
  Batch force = SpectrumBatch("Force", {{"1", "10"}}, "200", "0", "10");
  force.quantity = "Force";
  Batch withStrengths =
      WithStrengths(DistributionBatch("With strengths", "-1", "200", "1000", "0.5", "2"), "510", "355", "1");
  Batch withoutStrengths = SpectrumBatch("Without strengths", {{"1", "10"}}, "200", "0", "10");
  for (Batch* b : {&withStrengths, &withoutStrengths}) {
    b->points = "4";
    b->historyMax = "100";
    b->historyMin = "-100";
  }
  std::ofstream(folder / "duvdt.dat", std::ios::binary) << DatabaseText(
      -3, {HistoryBatch("Not at an extreme", 4, "100", "-100"), HistoryBatch("Wrong count", 4, "100", "-100"), force,
           withStrengths, withoutStrengths, HistoryBatch("Cut short", 4, "100", "-100"),
           SpectrumBatch("Long block", {{"1", "3000000000"}}, "200", "0", "3000000000")});
  const std::vector<std::string> fromTheTop = {"100", "-100", "50", "100"};
  std::ofstream(folder / "duvhs.1", std::ios::binary) << HistoryText("4", "1", {"0", "100", "-100", "0"});
  std::ofstream(folder / "duvhs.2", std::ios::binary) << HistoryText("5", "1", {"100", "-100", "50", "-50", "100"});
  std::ofstream(folder / "duvhs.4", std::ios::binary) << HistoryText("4", "1", fromTheTop);
  std::ofstream(folder / "duvhs.5", std::ios::binary) << HistoryText("4", "1", fromTheTop);
  std::ofstream(folder / "duvhs.6", std::ios::binary) << HistoryText("4", "1", {"100", "-100"});
}

// The user's walk through the program: what the help describes, with the
// examples that come with it, each step pressing only what is on show.
class HelpWalk : public ::testing::Test {
 protected:
  ScopedCurrentFolder folder{"help_names_test"};
  ScreenTexts seen;
  // The message boxes that came up along the walk, apart.
  ScreenTexts messages;

  void SetUp() override { fs::copy(kExamples, folder.path() / "examples"); }
  std::string In(const std::string& name) const { return (folder.path() / name).string(); }

  void Look(Program& p) {
    seen.Look(p.main);
    seen.Look(p.main.formShow());
  }
  // A program of the walk ends: what it showed in message boxes and popup
  // menus is kept.
  void Leave(Program& p) { seen.Take(p.host, &messages); }

  // The data services moved to `where`, the database read, then the option
  // `action` chosen and OK.
  void ReadTheDatabase(Program& p, const std::string& where, OptionButton& action) {
    DataServicePanel& ds = p.main.dataService();
    ASSERT_TRUE(ds.frm_data_serv.IsShowing());
    Look(p);
    ds.Dir1.SetPath(where);
    Press(ds.cmd_data_do);  // read
    Look(p);
    if (&action != &ds.chk_Input_Dbase) Press(action);
    Press(ds.cmd_data_do);
    Look(p);
  }

  // From the problem definition, a loading type, Next, and the loading
  // browser of `where` on its first batch.
  void ToTheLoadingBrowser(Program& p, OptionButton& type, const std::string& where) {
    Press(type);
    Press(p.main.problemDefinition().Cmd_analysis_next);
    if (!p.main.dataService().frm_data_serv.IsShowing()) Choose(p.main.menus().mnu_loading);
    ASSERT_NO_FATAL_FAILURE(ReadTheDatabase(p, where, p.main.dataService().chk_Input_Dbase));
    ASSERT_TRUE(p.main.loadingDb().frm_Load_Dbase.IsShowing()) << p.host.Transcript();
  }

  // The browser's batch number typed, and Select; the data services' Next
  // where Select takes the batch and returns to them.
  void Select(Program& p, const std::string& batch) {
    LoadingDbPanel& b = p.main.loadingDb();
    Enter(b.txt_Load_Db, batch);
    Press(b.Cmd_Load_Db_OK);
    Look(p);
    DataServicePanel& ds = p.main.dataService();
    if (!b.frm_Load_Dbase.IsShowing() && ds.frm_data_serv.IsShowing()) Press(ds.cmd_data_next);
  }

  // The material browser on the examples: the set of `column` taken; Test
  // Data pressed first, while the database is browsed.
  void TakeTheSet(Program& p, int column) {
    Choose(p.main.menus().mnu_fatigue);
    ASSERT_NO_FATAL_FAILURE(ReadTheDatabase(p, In("examples"), p.main.dataService().chk_Input_Dbase));
    FatigueDbPanel& db = p.main.fatigueDb();
    ASSERT_TRUE(db.frm_Fatigue_Dbase.IsShowing());
    Press(db.cmd_fatigue_Db_Test);
    Press(db.Text2(column));
    Look(p);
    Press(db.cmd_fatigue_Db_OK);
    ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
  }

  // Run > Calculate, and the damage diagram's texts.
  void Calculate(Program& p) {
    Choose(p.main.menus().mnu_calculate);
    Look(p);
    RecordingSurface damage(6000, 4500, true);
    DrawDamageDiagram(p.main, damage);
    seen.Read(damage);
  }

  // A master curve over the range of a constant amplitude, and back; a
  // negative mean and texts that are no numbers refused on the way; then an overload, and an overload on
  // a steep curve.
  void AMasterCurve(Program& p) {
    ProblemDefinitionPanel& d = p.main.problemDefinition();
    Press(d.chk_constant);
    Press(d.chk_master);
    Look(p);
    Press(d.Cmd_analysis_next);
    Look(p);
    LoadingFramesPanel& lf = p.main.loadingFrames();
    Enter(lf.SSmeant, "-10");
    for (const char* typo : {"25O", "2,5"}) {  // refused
      lf.SSmaxt(0).SetFocus();
      lf.SSmaxt(0).typeText(typo);
      Look(p);
      lf.SSmaxt(0).leave();
    }
    Enter(lf.SSmaxt(0), "200");
    Enter(lf.SSmaxt(1), "75");
    Choose(p.main.menus().mnu_calculate);
    ASSERT_TRUE(p.main.results().frm_master.IsShowing()) << p.host.Transcript();
    Look(p);
    RecordingSurface graph(8000, 7000, true), data(3000, 7000, true);
    DrawMasterCurve(p.main, graph, data);
    seen.Read(graph);
    seen.Read(data);
    Choose(p.main.menus().mnu_calculations);
    Look(p);
    // a single case of an amplitude beyond Su, the mean stress neglected
    Choose(p.main.menus().mnu_target);
    Press(d.chk_single);
    Press(d.chk_neglect);
    Press(d.cmd_analysis_done);
    Enter(lf.SSmaxt(0), "600");
    Choose(p.main.menus().mnu_calculate);
    // an overload on a steep curve: a damage beyond the program's numbers
    SnFramePanel& sn = p.main.snInputs();
    const std::string m = sn.SNmt.Text();
    Enter(sn.SNmt, "60");
    Enter(lf.SSmaxt(0), "300");
    ASSERT_NO_FATAL_FAILURE(Calculate(p));
    Enter(sn.SNmt, m);
  }

  // A distribution typed in, drawn by each law of the diagram's popup menu.
  void TheDistributionLaws(Program& p) {
    Choose(p.main.menus().mnu_target);
    Press(p.main.problemDefinition().chk_beta_distrib);
    Press(p.main.problemDefinition().cmd_analysis_done);
    PictureBox& diagram = p.main.loadingFrames().Pic_Distr;
    for (const char* law : {"&Weibull Distribution", "&Log-Norm Distribution", "&Beta Distribution"}) {
      RightClick(p.host, diagram, law);
      Look(p);
    }
  }

  // `act` brings up the question whether to abandon the data batch, with
  // `title`, which `answer` answers.
  void MeetTheQuestion(Program& p, int answer, const std::string& title, const std::function<void()>& act) {
    const size_t before = p.host.messages.size();
    p.host.QueueAnswer(answer);
    act();
    ASSERT_EQ(p.host.messages.size(), before + 1) << p.host.Transcript();
    const FakeHost::Message& m = p.host.messages.back();
    EXPECT_NE(m.text.find("Would you like to abandon the data batch\r"), std::string::npos) << m.text;
    EXPECT_EQ(m.title, title);
    Look(p);
  }
  // The user clicks into a box on show.
  static void ClickInto(TextBox& box) {
    ASSERT_TRUE(box.IsShowing()) << box.Name() << " is not on show";
    box.SetFocus();
  }

  // The question whether to abandon the data batch, where the help says it
  // comes, answered No and then Yes: a distribution of the examples, its
  // law chosen and its Q box clicked; a set of the examples, its m box
  // clicked; then a spectrum batch, and a distribution chosen in the
  // problem definition.
  void TheQuestionsOfABatchGivenUp(Program& p) {
    ProblemDefinitionPanel& d = p.main.problemDefinition();
    LoadingFramesPanel& lf = p.main.loadingFrames();
    ASSERT_NO_FATAL_FAILURE(ToTheLoadingBrowser(p, d.chk_beta_distrib, In("examples")));
    ASSERT_NO_FATAL_FAILURE(Select(p, "2"));  // the Weibull distribution
    ASSERT_TRUE(lf.DTt(0).IsShowing()) << p.host.Transcript();
    Look(p);
    MeetTheQuestion(p, kAnswerNo, " Loading Data", [&] { RightClick(p.host, lf.Pic_Distr, "&Beta Distribution"); });
    EXPECT_EQ(lf.frm_Distr.Caption(), "Loading: Weibull Distribution") << "No leaves the law";
    MeetTheQuestion(p, kAnswerNo, " Loading Data", [&] { ClickInto(lf.DTt(0)); });
    EXPECT_FALSE(lf.DTt(0).HasFocus()) << "No: the box is not entered";
    EXPECT_EQ(p.state.loadingDbState.LoadingSource, 1);
    MeetTheQuestion(p, kAnswerYes, " Loading Data", [&] { ClickInto(lf.DTt(0)); });
    EXPECT_EQ(p.main.dataBox().Loadt.Text(), "???");
    EXPECT_EQ(lf.DTt(0).Text(), "90.0") << "Q stays as typed";
    RightClick(p.host, lf.Pic_Distr, "&Beta Distribution");  // given up: no question
    EXPECT_EQ(lf.frm_Distr.Caption(), "Loading: Beta Distribution");
    EXPECT_EQ(lf.DTSmaxt(1).Text(), "536.4") << "the largest range the typed Weibull gave";
    Look(p);

    ASSERT_NO_FATAL_FAILURE(TakeTheSet(p, 2));
    SnFramePanel& sn = p.main.snInputs();
    MeetTheQuestion(p, kAnswerNo, " Fatigue Data", [&] { ClickInto(sn.SNmt); });
    EXPECT_FALSE(sn.SNmt.HasFocus()) << "No: the box is not entered";
    EXPECT_EQ(p.main.dataBox().Materialt.Text(), "Butt weld, as welded");
    const std::string m = sn.SNmt.Text();
    MeetTheQuestion(p, kAnswerYes, " Fatigue Data", [&] { ClickInto(sn.SNmt); });
    EXPECT_EQ(p.main.dataBox().Materialt.Text(), "???");
    EXPECT_EQ(sn.SNmt.Text(), m) << "the set's values stay";
    EXPECT_TRUE(sn.SNmt.HasFocus());
    p.main.dataBox().pic_DBox.SetFocus();

    Choose(p.main.menus().mnu_target);
    ASSERT_NO_FATAL_FAILURE(ToTheLoadingBrowser(p, d.chk_spectrum, In("examples")));
    ASSERT_NO_FATAL_FAILURE(Select(p, "1"));
    // No by OK, and by Next, which goes on to the loading data services;
    // then Yes.
    DataServicePanel& ds = p.main.dataService();
    const struct {
      int answer;
      bool next;
    } steps[] = {{kAnswerNo, false}, {kAnswerNo, true}, {kAnswerYes, false}};
    for (const auto& [answer, next] : steps) {
      Choose(p.main.menus().mnu_target);
      Press(d.chk_beta_distrib);
      MeetTheQuestion(p, answer, " Loading Data", [&] { Press(next ? d.Cmd_analysis_next : d.cmd_analysis_done); });
      EXPECT_EQ(p.host.messages.back().text.rfind("Sorry, There is no Distribution in the Data Batch!\r", 0), 0u);
      EXPECT_EQ(p.main.menus().mnu_Run.IsEnabledInMenu(), answer == kAnswerYes);
      EXPECT_EQ(ds.frm_data_serv.IsShowing(), next);
      if (answer == kAnswerYes) {
        EXPECT_EQ(p.main.dataBox().Loadt.Text(), "???");
        EXPECT_EQ(lf.DTt(0).Text(), "3.0");
        EXPECT_EQ(lf.DTt(1).Text(), "3.0");
      }
    }
  }

  // The examples' history on their weld, calculated: each batch shown on
  // the way; the problem definition over the input view; an overload and a
  // damage to failure beyond its limit refused, an overload with the mean
  // stress accounted for and neglected.
  void TheExamplesHistory(Program& p) {
    ProblemDefinitionPanel& d = p.main.problemDefinition();
    Choose(p.main.menus().mnu_target);
    Press(d.chk_single);
    Press(d.chk_history);
    Press(d.chk_account);
    ASSERT_NO_FATAL_FAILURE(ToTheLoadingBrowser(p, d.chk_history, In("examples")));
    LoadingDbPanel& b = p.main.loadingDb();
    for (int batch = 1; batch <= 3; ++batch) {
      Press(b.Cmd_Load_Db_Show);
      Look(p);
      Press(batch < 3 ? b.Cmd_Load_Db_Next : b.Cmd_Load_Db_Prev);
    }
    Enter(b.txt_Load_Db, "12");  // a number of no batch
    ASSERT_NO_FATAL_FAILURE(Select(p, "1"));  // a spectrum for a history job
    ASSERT_NO_FATAL_FAILURE(Select(p, "3"));
    ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
    Look(p);
    ASSERT_NO_FATAL_FAILURE(TakeTheSet(p, 2));
    ASSERT_NO_FATAL_FAILURE(Calculate(p));
    Choose(p.main.menus().mnu_target);
    Look(p);
    Press(d.cmd_analysis_cancel);
    LoadingFramesPanel& lf = p.main.loadingFrames();
    Press(lf.SHSmax);
    Enter(lf.SHscalt(0), "3");
    Choose(p.main.menus().mnu_calculate);  // a crack at once
    Choose(p.main.menus().mnu_target);
    Press(d.chk_neglect);
    Press(d.cmd_analysis_done);
    Choose(p.main.menus().mnu_calculate);  // refused
    Choose(p.main.menus().mnu_target);
    Press(d.chk_account);
    Press(d.cmd_analysis_done);
    Press(lf.SHSmax);
    Enter(lf.SHscalt(0), "1");
    Enter(p.main.dataBox().DTFft, "20");
  }

  // The test data editor on a free set of the examples' database, edited: a
  // damaged file, then the examples' test data opened and fitted.
  void TheTestDataEditor(Program& p) {
    Choose(p.main.menus().mnu_fatigue);
    ASSERT_NO_FATAL_FAILURE(ReadTheDatabase(p, In("examples"), p.main.dataService().chk_Edit_Dbase));
    FatigueDbPanel& db = p.main.fatigueDb();
    Press(db.cmd_fatigue_Db_Test);  // no set clicked yet
    Press(db.Text2(3));
    Press(db.cmd_fatigue_Db_Test);
    TestDataEditorPanel& ed = p.main.formShow().testData();
    ASSERT_TRUE(ed.frm_diag2.IsShowing()) << p.host.Transcript();
    Look(p);
    folder.Write("damaged.sft", "\"Damaged\"\r\n\"no test data\"\r\n");
    p.host.openAnswers.push_back(In("damaged.sft"));
    Press(ed.cmd_CLO_open);
    p.host.openAnswers.push_back(In("examples/AlMgSi1_tests.sft"));
    Press(ed.cmd_CLO_open);
    Look(p);
    Press(ed.cmd_CLO_OK);  // Fit
    Look(p);
    Press(ed.cmd_CLO_OK);  // OK
    Look(p);
    ASSERT_TRUE(p.main.fatigueDb().frm_Fatigue_Dbase.IsShowing()) << p.host.Transcript();
    // the first set's m typed as its file would not hold it: written as 1, refused
    TextBox& m = db.Cell(FdbRow::M, 0);
    const std::string slope = m.Text();
    Enter(m, "1.0000001");
    Enter(m, slope);
  }

  // Run > Calculate of a probabilistic job with a scatter of its loading:
  // the simulation's options, the runs (Brake on show meanwhile), the results
  // view.
  void Simulate(Program& p, bool fast, const std::string& runs) {
    RandomVariableDialog& dlg = p.main.formShow().randomVariables();
    p.host.onModal = [&] {
      Look(p);
      Press(dlg.chk_distr(3));
      Enter(dlg.txt_distr(0), "0.1");
      Press(dlg.cmd_ok);
    };
    ControlArray<Label>& tags = p.main.loadingFrames().load_distr;
    for (int i = 0; i <= 2; ++i)
      if (tags(i).IsShowing()) Press(tags(i));
    p.host.onModal = nullptr;
    Choose(p.main.menus().mnu_calculate);
    McsOptionsPanel& options = p.main.mcsOptions();
    ASSERT_TRUE(options.Frm_MCS_opt.IsShowing()) << p.host.Transcript();
    Look(p);
    if (fast != (options.chk_StartNo(3).Value() == 1)) Press(options.chk_StartNo(3));
    // the same draws each time the walk runs: a random start could draw runs
    // whose lives bring up no "Pf >" where the results view is looked at
    if (options.chk_StartNo(0).Value() == 1) Press(options.chk_StartNo(0));
    Enter(options.No_simult, runs);
    bool looked = false;
    p.host.onDoEvents = [&] {
      if (looked) return;
      looked = true;
      Look(p);
    };
    Press(options.cmd_MCS_opt(0));
    p.host.onDoEvents = nullptr;
    ASSERT_TRUE(p.main.formShow().Visible()) << p.host.Transcript();
  }

  // The results view: its diagram drawn, its popup menus with and without a
  // fit, a fit chosen, a Pf that only a fit gives taken back to the sample
  // by "No Fit", a life typed where it gives a failure probability beyond
  // what the runs show.
  void TheResultsView(Program& p) {
    FormShow& show = p.main.formShow();
    auto look = [&] {
      Look(p);
      RecordingSurface graph(9000, 7000, true), data(3000, 7000, true);
      DrawMCSResultsDiagram(p.main, graph, data);
      seen.Read(graph);
      seen.Read(data);
    };
    look();
    RightClick(p.host, show.pic_diag, "");
    RightClick(p.host, show.Res_prob(0), "Life in Cycles");
    RightClick(p.host, show.Res_prob(1), "Fit:  Log-norm");
    look();
    RightClick(p.host, show.pic_diag, "");
    EnterByReturn(show.Res_probT(0), "1E-6");
    RightClick(p.host, show.Res_prob(1), "Fit:  No Fit  ");
    // a Weibull fit to every life, and the life at each end
    RightClick(p.host, show.Res_prob(1), "Fit:  Weibull ");
    const McsResults& r = p.state.mcsResults;
    const double f = p.state.resultsDisplay.LifeUnitFactor;  // the lives on show in cycles
    EnterByReturn(show.Res_probT(2), std::to_string(r.MaxFiniteLife * f));
    for (const double life : {r.SampleMin * 1.001 * f, r.MaxFiniteLife * 0.998 * f}) {
      EnterByReturn(show.Res_probT(1), std::to_string(life));
      look();
    }
  }

  // A simulation's work file cut short and damaged, opened by Results >
  // Open File....
  void DamagedResultsFiles(Program& p) {
    // the header, the 250 lives and the reference life
    const std::vector<std::string> lines = FileLines(In("zp1pl.res"));
    ASSERT_GT(lines.size(), 251u);
    const size_t lives = lines.size() - 251;
    std::string cut, damaged;
    for (size_t i = 0; i < lines.size(); ++i) {
      const bool life = i >= lives && i + 1 < lines.size();
      if (!life || i < lives + 240) cut += lines[i] + "\r\n";
      damaged += (i == lives + 10 ? std::string(" abc") : lines[i]) + "\r\n";
    }
    folder.Write("cut.psn", cut);
    folder.Write("damaged.psn", damaged);
    for (const char* file : {"cut.psn", "damaged.psn"}) {
      p.host.openAnswers.push_back(In(file));
      Choose(p.main.menus().mnu_MCSres_O);
    }
  }
};

TEST_F(HelpWalk, EveryNameTheHelpGivesIsOnTheScreen) {
  {
    Program p;
    MainMenus& menus = p.main.menus();
    ProblemDefinitionPanel& d = p.main.problemDefinition();
    Look(p);  // the problem definition at the start
    ASSERT_NO_FATAL_FAILURE(AMasterCurve(p));
    ASSERT_NO_FATAL_FAILURE(TheDistributionLaws(p));
    ASSERT_NO_FATAL_FAILURE(TheExamplesHistory(p));
    ASSERT_NO_FATAL_FAILURE(TheTestDataEditor(p));
    Press(p.main.fatigueDb().cmd_Fatigue_Db_Cancel);
    SaveJobAs(p, In("history.sns"));

    // Made probabilistic, simulated fast, then in full, the results brought
    // back by the main window's menu.
    Choose(menus.mnu_target);
    Press(d.chk_end_limit);
    Look(p);
    Press(d.cmd_analysis_done);
    Look(p);
    ASSERT_NO_FATAL_FAILURE(Simulate(p, true, "200"));
    ASSERT_NO_FATAL_FAILURE(TheResultsView(p));
    Choose(p.main.formShow().mnu_back);
    Look(p);
    ASSERT_NO_FATAL_FAILURE(Simulate(p, false, "250"));
    Choose(p.main.formShow().mnu_back);
    Choose(menus.mnu_MCSres_L);
    ASSERT_NO_FATAL_FAILURE(TheResultsView(p));
    Choose(p.main.formShow().mnu_back);
    ASSERT_NO_FATAL_FAILURE(DamagedResultsFiles(p));
    Leave(p);
  }
  {
    Program p;
    ASSERT_NO_FATAL_FAILURE(TheQuestionsOfABatchGivenUp(p));
    Leave(p);
  }
  {
    // A probabilistic job that gives nothing a scatter: its simulation refused.
    Program p;
    ProblemDefinitionPanel& d = p.main.problemDefinition();
    Press(d.chk_constant);
    Press(d.chk_end_limit);
    Press(d.Cmd_analysis_next);
    Enter(p.main.loadingFrames().SSmaxt(0), "200");
    Choose(p.main.menus().mnu_calculate);
    McsOptionsPanel& options = p.main.mcsOptions();
    ASSERT_TRUE(options.Frm_MCS_opt.IsShowing()) << p.host.Transcript();
    Press(options.cmd_MCS_opt(0));
    Leave(p);
  }
  {
    // The job saved opens without its databases, and with a survival
    // probability changed by hand to 0.
    fs::rename(In("examples"), In("moved"));
    std::string job = folder.Read("history.sns");
    const size_t pn = job.find("Survival probability\r\n");
    ASSERT_NE(pn, std::string::npos);
    const size_t value = job.find('\n', pn) + 1;
    folder.Write("pn0.sns", job.replace(value, job.find('\r', value) - value, " 0 "));
    for (const char* file : {"history.sns", "pn0.sns"}) {
      Program p;
      Press(p.main.problemDefinition().Cmd_analysis_next);
      OpenJobFile(p, In(file));
      Leave(p);
    }
    fs::rename(In("moved"), In("examples"));
  }
  {
    // A damaged loading database, one of too many batches, and one that
    // ends early; a damaged fatigue database.
    for (const std::string& text :
         {std::string("-2\r\n1\r\nabc\r\n"), ldb_fixture::DatabaseText(-2, std::vector<Batch>(21)),
          std::string("-2\r\n1\r\n10,0,0\r\n")}) {
      Program p;
      fs::create_directories(In("damaged"));
      folder.Write("damaged/duvdt.dat", text);
      Press(p.main.problemDefinition().Cmd_analysis_next);
      Choose(p.main.menus().mnu_loading);
      p.main.dataService().Dir1.SetPath(In("damaged"));
      Press(p.main.dataService().cmd_data_do);
      Leave(p);
    }
    Program p;
    folder.Write("damaged/duvak.dat", "-2             1 \r\n 1 \r\n\r\nCut short\r\n");
    Press(p.main.problemDefinition().Cmd_analysis_next);
    Choose(p.main.menus().mnu_fatigue);
    p.main.dataService().Dir1.SetPath(In("damaged"));
    Press(p.main.dataService().cmd_data_do);
    Leave(p);
  }
  {
    // Batches that the loading's messages are about.
    PutFaultyBatches(In("faulty"));
    Program p;
    ProblemDefinitionPanel& d = p.main.problemDefinition();
    LoadingDbPanel& b = p.main.loadingDb();
    ASSERT_NO_FATAL_FAILURE(ToTheLoadingBrowser(p, d.chk_history, In("faulty")));
    {
      // the batch number cleared and Select pressed straight from its box
      TextBox& box = p.main.loadingDb().txt_Load_Db;
      box.SetFocus();
      box.typeText("");
      Press(p.main.loadingDb().Cmd_Load_Db_OK);
    }
    ASSERT_NO_FATAL_FAILURE(Select(p, "1"));
    for (const char* batch : {"2", "6"}) {
      Enter(b.txt_Load_Db, batch);
      Press(b.Cmd_Load_Db_Show);
    }
    Press(b.Cmd_Load_Db_Cancel);
    for (OptionButton* type : {&d.chk_spectrum, &d.chk_beta_distrib}) {
      Choose(p.main.menus().mnu_target);
      ASSERT_NO_FATAL_FAILURE(ToTheLoadingBrowser(p, *type, In("faulty")));
      for (const char* batch : {"3", "4", "5", "7"}) ASSERT_NO_FATAL_FAILURE(Select(p, batch));
      if (b.frm_Load_Dbase.IsShowing()) Press(b.Cmd_Load_Db_Cancel);
    }
    Leave(p);
  }
  const std::vector<help_as_shown::Block> blocks = help_as_shown::Blocks(ProgramHelpText());
  std::vector<Name> names = help_as_shown::QuotedNames(blocks);
  const std::vector<Name> bold = help_as_shown::BoldNames(blocks);
  names.insert(names.end(), bold.begin(), bold.end());
  for (const Name& n : names) {
    if (kNoNames.contains(n.text) || kBeyondTheWalk.contains(n.text)) continue;
    EXPECT_TRUE(seen.Shows(n.text)) << "the help names \"" << n.text << "\", which the walk did not meet: ..."
                                    << n.context << "...";
  }
  // Each message the help explains (its list of messages, each item opening
  // with the message's words) came up as a message along the walk.
  for (const help_as_shown::Block& b : blocks) {
    if (b.section != "Messages and what to do" || b.heading || b.text.empty() || b.text[0] != '"' || !b.bold[0])
      continue;
    const std::string message = b.text.substr(1, b.text.find('"', 1) - 1);
    EXPECT_TRUE(messages.Shows(message)) << "the help explains the message \"" << message
                                         << "\", which no message box of the walk showed";
  }
  for (const std::string& place : seen.UnknownChoices(blocks))
    ADD_FAILURE() << "the help names an option that its frame does not show: ..." << place << "...";
  for (const help_as_shown::MenuStep& step : help_as_shown::MenuSteps(blocks))
    EXPECT_TRUE(seen.ShowsMenuStep(step.block->text, step.at))
        << "the help names a menu command that the walk did not meet: ..."
        << help_as_shown::Around(*step.block, step.at, step.at + 3) << "...";
}

}  // namespace
