// What a new user sees on the screens the program supports, from 1366 x 768
// to 2560 x 1440: the program is led through its main states headless, as a
// user leads it, and in each state every visible label, text box (a grid's
// cells among them) and button and every item of a list is measured on its
// real widget with its real font, and every text drawn on a picture where
// its ink lies. A text shows whole (its control, its containers, the
// controls lying over it and the window's frames in front of it leave all
// of it in sight; a list's item lies in its row without scrolling sideways;
// a drawn text stays inside its picture and runs into no other), no control
// reaches past its frame, and the main view shows no frame that the job's
// loading type does not show.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "geometry/covered_frames.h"
#include "geometry/drawn_texts.h"
#include "geometry/list_items.h"
#include "geometry/shown_texts.h"
#include "geometry/window_covers.h"
#include "loading/loading_db_fixtures.h"
#include "material/fatigue_db_fixtures.h"
#include "montecarlo/mcs_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "montecarlo/ui/random_variable_dialog.h"
#include "platform/qt/window_grab.h"
#include "program_state.h"
#include "shell/job_file.h"
#include "shell/job_fixtures.h"
#include "shell/ui/about_frame_panel.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/ui/settings_frame_panel.h"
#include "shell/ui/warranty_dialog.h"
#include "support/fake_host.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"
#include "testdata/test_data_file.h"
#include "testdata/test_data_records.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace {

struct Screen {
  const char* name;
  int width, height;  // pixels
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

constexpr Screen kScreens[] = {{"1366x768", 1366, 768}, {"1920x1080", 1920, 1080}, {"2560x1440", 2560, 1440}};

// The frames of the main view that show the loading and its damage, and
// which of them each loading type shows (history, spectrum, constant
// amplitude, distribution; a spectrum may show as a distribution).
constexpr const char* kLoadingFrames[] = {"frm_Hist", "frm_Spectr", "frm_Distr", "frm_Dam"};
bool LoadingTypeShows(int16_t type, const std::string& frame) {
  switch (type) {
    case 1: return frame == "frm_Hist" || frame == "frm_Dam";
    case 2: return frame != "frm_Hist";
    case 3: return frame == "frm_Spectr" || frame == "frm_Dam";
    default: return frame == "frm_Distr";
  }
}

// The working frames, which stand over the main view apart from its edges,
// and where each one's middle lies from the window's middle (twips at scale
// 1, the design's own offsets).
struct WorkingFrame {
  const char* frame;
  double offset;
};
constexpr WorkingFrame kWorkingFrames[] = {{"frm_analysis", 0},  {"frm_Load_Dbase", 0},    {"Frm_MCS_opt", 0},
                                           {"frm_data_serv", 0}, {"frm_about", -118},      {"frm_Fatigue_Dbase", 5},
                                           {"frm_settings", -0.5}};

std::vector<std::string> WorkingFrameNames() {
  std::vector<std::string> names;
  for (const WorkingFrame& w : kWorkingFrames) names.push_back(w.frame);
  return names;
}

// The examples' loading database: a block spectrum (batch 1), a Weibull
// distribution (2) and a stress history (3).
const std::filesystem::path kExamples = std::filesystem::path(FLA_TESTS_DIR) / ".." / "examples";
void PutTheExamples(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const char* file : {"duvdt.dat", "duvhs.3"}) std::filesystem::copy_file(kExamples / file, folder / file);
}

// A material database of one batch of six sets, with the values whose cell
// texts are the longest: stresses of four digits and two decimals, a life at
// the endurance limit of two thousand million cycles, r and Pn of seven
// significant digits.
std::string SixSetsText() {
  std::string text = fdb_fixture::VersionLine(1) + " 6 \r\n";
  for (int set = 1; set <= 6; ++set)
    text += "\r\nSet " + std::to_string(set) +
            "\r\n 1234.567  2147.483  12.34567 \r\n 97.72499 -.3333333  8765.432  5432.109 \r\n"
            "Description & Reference:\r\n\r\nNo fatigue data\r\n 0  .1  0  0  0  0 \r\n";
  return text + " 0 Widest values\r\n";
}

class ScreenGeometry : public ::testing::TestWithParam<Screen> {
 protected:
  ScopedCurrentFolder folder{"geometry"};
  ProgramState state;
  FakeHost host;
  MessagesOnFailure trace{host};
  FormMain main{state, host};
  FormShow& show = main.formShow();
  ProblemDefinitionPanel& analysis = main.problemDefinition();
  const std::filesystem::path loads = folder.path() / "loads";

  void SetUp() override {
    host.screenWidthTwips = GetParam().width * 15.0;
    host.screenHeightTwips = GetParam().height * 15.0;
    host.onModal = [this] { main.dialog().Dialog_OKButton.click(); };
    main.Load();
    host.onModal = nullptr;
    ASSERT_TRUE(analysis.frm_analysis.IsShowing());
  }

  static void Report(const std::string& where, const std::vector<ShownFault>& faults) {
    for (const ShownFault& f : faults)
      ADD_FAILURE() << where << ": " << f.control << (f.text.empty() ? "" : " \"" + f.text + "\"") << " " << f.fault;
  }

  // Measures what the windows on show show in the state reached.
  void Check(const std::string& where) {
    for (const Form* form : {static_cast<const Form*>(&main), static_cast<const Form*>(&show)}) {
      if (!form->Visible()) continue;
      Report(where, CutTexts(*form));
      Report(where, CutDrawnTexts(*form));
      Report(where, CutListItems(*form));
      Report(where, TextsUnderTheWindowsControls(*form, MainWindowFramesOverTheView(), MainWindowFramesInPlace()));
      Report(where, ControlsOutsideTheirFrames(*form));
      Report(where, FramesNotWholeInTheWindow(*form, WorkingFrameNames()));
      Report(where, EdgesBesideFramesInFront(*form));
    }
    if (main.Visible()) {
      // The title of the empty main view shows whole beside a working frame.
      Report(where, TextsUnderFrames(main));
      ExpectWorkingFramesCentred(where);
      for (const char* name : kLoadingFrames)
        EXPECT_FALSE(main.frame(name).IsShowing() && !LoadingTypeShows(state.analysisOptions.LoadingType, name))
            << where << ": " << name << " is shown for loading type " << state.analysisOptions.LoadingType;
    }
    SaveShots(where);
  }

  // The working frames on show stand in the middle of the window's inner
  // width, up to the design's own offsets.
  void ExpectWorkingFramesCentred(const std::string& where) const {
    const double middle = main.clientArea()->width() / 2.0;
    for (const WorkingFrame& w : kWorkingFrames) {
      const Frame& f = main.frame(w.frame);
      if (!f.IsShowing()) continue;
      const QRect r = f.widget()->geometry();
      const double expected = middle + w.offset * state.layoutScales.ScaleX / 15;
      EXPECT_NEAR(r.left() + r.width() / 2.0, expected, 1.0) << where << ": " << w.frame << " off the middle";
    }
  }

  // With FLA_SCREEN_SHOTS set to a folder, each state's windows are saved
  // there as PNG files, to be looked at.
  void SaveShots(const std::string& where) const {
    const char* dir = std::getenv("FLA_SCREEN_SHOTS");
    if (!dir) return;
    std::string name = std::string(GetParam().name) + " " + where;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    const QString path = QString::fromStdString(std::string(dir) + "/" + name);
    if (main.Visible()) QImageOf(main.ClientImage()).save(path + ".png");
    if (show.Visible()) QImageOf(show.ClientImage()).save(path + "_show.png");
  }

  // From the problem definition with `type` chosen to the loading-database
  // browser on the folder's database of three batches that `put` writes.
  void ToTheLoadingDatabase(OptionButton& type,
                            void (*put)(const std::filesystem::path&) = ldb_fixture::PutThreeBatches) {
    put(loads);
    Press(type);
    Press(analysis.Cmd_analysis_next);
    DataServicePanel& ds = main.dataService();
    if (!ds.frm_data_serv.IsShowing()) Choose(main.menus().mnu_loading);
    ASSERT_TRUE(ds.frm_data_serv.IsShowing());
    ds.Dir1.SetPath(loads.string());
    Press(ds.cmd_data_do);  // read
    ASSERT_EQ(state.loadingDbState.LoadingBatchCount, 3) << host.Transcript();
    Press(ds.cmd_data_do);  // browse
    ASSERT_TRUE(main.loadingDb().frm_Load_Dbase.IsShowing());
  }

  // Selects the browsed batch `batch` and goes on to the input view.
  void SelectBatch(int batch) {
    LoadingDbPanel& b = main.loadingDb();
    for (int k = 1; k < batch; ++k) Press(b.Cmd_Load_Db_Next);
    Press(b.Cmd_Load_Db_OK);
    ASSERT_EQ(state.loadingDbState.SelectedLoadingBatch, batch) << host.Transcript();
    if (main.dataService().frm_data_serv.IsShowing()) Press(main.dataService().cmd_data_next);
    ASSERT_TRUE(main.snInputs().frm_SN.IsShowing()) << host.Transcript();
  }

  // From the input view, the data services read the material database of
  // `where` (the test's folder when empty).
  void ReadTheMaterialDatabase(const std::filesystem::path& where = {}) {
    DataServicePanel& ds = main.dataService();
    Choose(main.menus().mnu_fatigue);
    ASSERT_TRUE(ds.frm_data_serv.IsShowing());
    ds.Dir1.SetPath((where.empty() ? folder.path() : where).string());
    Press(ds.chk_Read_Dbase);
    Press(ds.cmd_data_do);
    ASSERT_GE(state.fatigueDbState.FatigueBatchCount, 1) << host.Transcript();
  }

  // From the data services, the material database opened for editing.
  void EditTheMaterialDatabase() {
    DataServicePanel& ds = main.dataService();
    Press(ds.chk_Edit_Dbase);
    Press(ds.cmd_data_do);
    ASSERT_TRUE(main.fatigueDb().frm_Fatigue_Dbase.IsShowing()) << host.Transcript();
  }

  void Calculate() {
    Choose(main.menus().mnu_calculate);
    ASSERT_TRUE(host.messages.empty()) << host.Transcript();
  }

  // From start-up, a master curve over Se (80 down to 40 MPa) on a loading
  // of `type`: the examples' batch `batch`, or (0) one typed in.
  void MasterCurveOverSe(OptionButton& type, int batch, const std::string& loading) {
    Press(analysis.chk_master);
    Press(analysis.chk_end_limit);
    if (batch > 0) {
      ASSERT_NO_FATAL_FAILURE(ToTheLoadingDatabase(type, PutTheExamples));
      ASSERT_NO_FATAL_FAILURE(SelectBatch(batch));
    } else {
      Press(type);
      Press(analysis.Cmd_analysis_next);
    }
    SnFramePanel& sn = main.snInputs();
    Enter(sn.SNset(1), "80");
    Enter(sn.SNset(0), "40");
    ASSERT_NO_FATAL_FAILURE(Calculate());
    ASSERT_TRUE(main.results().frm_master.IsShowing()) << host.Transcript();
    Check("master curve over Se, " + loading);
  }
};

TEST_P(ScreenGeometry, StartUpAndAConstantAmplitude) {
  Check("problem definition at start-up");
  Press(analysis.Cmd_analysis_next);
  ASSERT_TRUE(main.snInputs().frm_SN.IsShowing());
  Check("input view, constant amplitude");
  Calculate();
  ASSERT_TRUE(main.dataBox().Result.IsShowing());
  Check("results, constant amplitude");
  Choose(main.menus().mnu_target);
  Check("problem definition over the results");
  Press(analysis.cmd_analysis_cancel);
  Choose(main.menus().mnu_settings);
  Check("colour settings");
  Press(main.settings().cmd_settings_cancel);
  Choose(main.menus().mnu_about);
  Check("About");
}

TEST_P(ScreenGeometry, AHistoryFromTheLoadingDatabase) {
  ToTheLoadingDatabase(analysis.chk_history);
  Check("loading-database browser");
  Press(main.loadingDb().Cmd_Load_Db_Show);
  Check("loading-database browser with its previews");
  SelectBatch(1);
  Check("input view, history");
  Calculate();
  ASSERT_TRUE(main.dataBox().Result.IsShowing());
  Check("results, history");
}

// The examples' loading database browsed, and each batch's previews shown
// (a block spectrum, a Weibull distribution, a stress history), then the
// next batch browsed.
TEST_P(ScreenGeometry, TheBrowsersPreviewsOfEachKindOfTheExamples) {
  ToTheLoadingDatabase(analysis.chk_history, PutTheExamples);
  LoadingDbPanel& b = main.loadingDb();
  for (const char* kind : {"a block spectrum", "a distribution", "a history"}) {
    Press(b.Cmd_Load_Db_Show);
    ASSERT_EQ(b.Cmd_Load_Db_Show.Caption(), "&Hide") << host.Transcript();
    Check(std::string("loading-database browser with the previews of ") + kind);
    Press(b.Cmd_Load_Db_Next);
  }
}

// A window manager that frames the main window only once it shows takes
// its title bar and border (30 pixels) from the inner area laid out at
// start-up: the loading database's browser, opened after that, stands whole
// in what is left, and so does the title block above it.
TEST_P(ScreenGeometry, TheLoadingDatabaseInAWindowFramedLate) {
  main.SetHeight(main.Height() - 30 * 15);
  QCoreApplication::processEvents();
  ToTheLoadingDatabase(analysis.chk_history);
  Check("loading-database browser in a window framed late");
  Press(main.loadingDb().Cmd_Load_Db_Show);
  Check("loading-database browser with its previews in a window framed late");
}

TEST_P(ScreenGeometry, ASpectrumThenADistributionWithoutItsData) {
  ToTheLoadingDatabase(analysis.chk_spectrum);
  SelectBatch(2);
  Check("input view, spectrum");
  Calculate();
  ASSERT_TRUE(main.dataBox().Result.IsShowing());
  Check("results, spectrum");

  Choose(main.menus().mnu_target);
  Press(analysis.chk_beta_distrib);
  host.QueueAnswer(kAnswerNo);
  Press(analysis.cmd_analysis_done);
  ASSERT_EQ(host.messages.size(), 1u);
  ASSERT_NE(host.messages[0].text.find("There is no Distribution in the Data Batch"), std::string::npos);
  Check("distribution chosen over a spectrum result");
}

// A spectrum job saved with the cumulative damage display and opened over
// the per-bar display: its results under the job's caption.
TEST_P(ScreenGeometry, ASpectrumJobReopenedWithTheCumulativeDamage) {
  ToTheLoadingDatabase(analysis.chk_spectrum);
  SelectBatch(2);
  Calculate();
  ResultFramesPanel& rf = main.results();
  RightClick(host, rf.Pic_Dam, "Display Cumula&tive Damage");
  const std::string job = (folder.path() / "cumulative.sns").string();
  host.saveAnswers.push_back(job);
  Choose(main.menus().mnu_start(1));
  RightClick(host, rf.Pic_Dam, "Display &Damage");
  host.openAnswers.push_back(job);
  Choose(main.menus().mnu_start(0));
  Calculate();
  ASSERT_EQ(rf.frm_Dam.Caption(), "Results:  Cumulative Damage");
  Check("results, spectrum reopened with the cumulative damage");
}

TEST_P(ScreenGeometry, ADistributionFromTheLoadingDatabase) {
  ToTheLoadingDatabase(analysis.chk_beta_distrib);
  SelectBatch(3);
  Check("input view, distribution");
  Calculate();
  ASSERT_TRUE(main.dataBox().Result.IsShowing());
  Check("results, distribution");
}

TEST_P(ScreenGeometry, AMasterCurve) {
  Press(analysis.chk_master);
  Press(analysis.Cmd_analysis_next);
  LoadingFramesPanel& lf = main.loadingFrames();
  Enter(lf.SSmaxt(0), "200");
  Enter(lf.SSmaxt(1), "75");
  Check("input view, master curve");
  Calculate();
  ASSERT_TRUE(main.results().frm_master.IsShowing());
  Check("results, master curve");
}

// A master curve over Se (80 down to 40 MPa) on each loading type: the
// examples' stress history, block spectrum and Weibull distribution, and a
// constant amplitude typed in.
TEST_P(ScreenGeometry, TheMasterCurveOfAHistory) { MasterCurveOverSe(analysis.chk_history, 3, "history"); }
TEST_P(ScreenGeometry, TheMasterCurveOfASpectrum) { MasterCurveOverSe(analysis.chk_spectrum, 1, "spectrum"); }
TEST_P(ScreenGeometry, TheMasterCurveOfAConstantAmplitude) {
  MasterCurveOverSe(analysis.chk_constant, 0, "constant amplitude");
}
TEST_P(ScreenGeometry, TheMasterCurveOfADistribution) {
  MasterCurveOverSe(analysis.chk_beta_distrib, 2, "distribution");
}

// The material database read from its file, edited, and a set's test data
// opened in the second window.
TEST_P(ScreenGeometry, TheMaterialDatabaseAndTheTestDataEditor) {
  Press(analysis.Cmd_analysis_next);
  std::ofstream(folder.path() / "duvak.dat", std::ios::binary) << fdb_fixture::TwoSetBatchText();
  DataServicePanel& ds = main.dataService();
  Choose(main.menus().mnu_fatigue);
  ASSERT_TRUE(ds.frm_data_serv.IsShowing());
  Check("data services, material data");
  ds.Dir1.SetPath(folder.path().string());
  Press(ds.chk_Read_Dbase);
  Press(ds.cmd_data_do);
  ASSERT_EQ(state.fatigueDbState.FatigueBatchCount, 1) << host.Transcript();
  host.QueueAnswer(kAnswerOK);
  Press(ds.chk_Edit_Dbase);
  Press(ds.cmd_data_do);
  FatigueDbPanel& db = main.fatigueDb();
  ASSERT_TRUE(db.frm_Fatigue_Dbase.IsShowing()) << host.Transcript();
  Check("material database");
  Press(db.Label20(3));
  ASSERT_TRUE(db.txt_Fatigue_Db.IsShowing());
  Check("material database, its batch number typed");
  Press(db.Lab1_fatigue_DB);
  ASSERT_TRUE(db.Txt1_Fatigue_DB.IsShowing());
  Check("material database, its batch name typed");
  // The reference box of a set with two lines, then of a set without text
  // (the template).
  for (int set : {0, 1}) {
    Press(db.Text2(set));
    Press(db.refer_pic(set));
    ASSERT_TRUE(db.refer_txt.IsShowing());
    Check(set == 0 ? "material database, a reference of two lines" : "material database, the reference template");
  }
  Press(db.Text2(2));  // the set after the last: a new set with its test data
  Press(db.cmd_fatigue_Db_Test);
  ASSERT_TRUE(show.Visible()) << host.Transcript();
  Check("test data editor");
}

// The examples' material database (set names of up to 20 characters)
// browsed and edited, and the examples' test data opened in the editor for a
// new set and taken into the database under the name of their file.
TEST_P(ScreenGeometry, TheExamplesMaterialDatabaseAndTestData) {
  // The user's folders, the examples among them.
  const std::filesystem::path databases = folder.path() / "Fatigue assessments" / "Material databases";
  for (const char* kind : {"Aluminium alloys", "Structural steels", "Welded joints"})
    std::filesystem::create_directories(databases / kind);
  for (const char* file : {"duvak.dat", "AlMgSi1_tests.sft"})
    std::filesystem::copy_file(kExamples / file, databases / file);
  Press(analysis.Cmd_analysis_next);
  ASSERT_NO_FATAL_FAILURE(ReadTheMaterialDatabase(databases));
  DataServicePanel& ds = main.dataService();
  Check("data services on the user's folders");
  FatigueDbPanel& db = main.fatigueDb();
  Press(ds.cmd_data_do);  // browse
  ASSERT_TRUE(db.frm_Fatigue_Dbase.IsShowing()) << host.Transcript();
  ASSERT_EQ(db.Text2(1).Text(), "AlMgSi1 T6 extrusion");
  Check("material database browser, the examples");
  Press(db.Text2(2));
  Check("material database browser, the examples' third set picked");
  Press(db.cmd_Fatigue_Db_Cancel);
  ASSERT_NO_FATAL_FAILURE(EditTheMaterialDatabase());
  Check("material database editor, the examples");

  TestDataEditorPanel& editor = show.testData();
  Press(db.Text2(3));  // the set after the last: a new one
  Press(db.cmd_fatigue_Db_Test);
  ASSERT_TRUE(show.Visible()) << host.Transcript();
  host.openAnswers.push_back((databases / "AlMgSi1_tests.sft").string());
  Press(editor.cmd_CLO_open);
  ASSERT_EQ(state.testDataSet.TestPointCount, 10) << host.Transcript();
  Check("test data editor, the examples' test data");
  Press(editor.cmd_CLO_OK);  // Fit
  ASSERT_EQ(editor.cmd_CLO_OK.Caption(), "&OK") << host.Transcript();
  Check("test data editor, the examples' test data fitted");
  Press(editor.cmd_CLO_OK);
  ASSERT_TRUE(main.Visible()) << host.Transcript();
  ASSERT_EQ(db.Text2(3).Text(), "AlMgSi1_tests");
  Check("material database editor, a set named after its test data");
  EXPECT_TRUE(host.messages.empty()) << host.Transcript();
}

// Six sets whose names are as long as a name cell lets a name be typed, of
// the widest capital letter, and whose values show with the most digits
// their cells give them (an r of seven significant digits among them).
TEST_P(ScreenGeometry, SetNamesAsLongAsTheyCanBeTyped) {
  std::ofstream(folder.path() / "duvak.dat", std::ios::binary) << SixSetsText();
  Press(analysis.Cmd_analysis_next);
  ASSERT_NO_FATAL_FAILURE(ReadTheMaterialDatabase());
  ASSERT_NO_FATAL_FAILURE(EditTheMaterialDatabase());
  FatigueDbPanel& db = main.fatigueDb();
  const std::string longest(static_cast<size_t>(db.Text2(0).MaxLength()), 'W');
  ASSERT_EQ(longest.size(), 9u);
  for (int set = 0; set < 6; ++set) {
    Press(db.Text2(set));
    Enter(db.Text2(set), longest + "WWW");
    ASSERT_EQ(db.Text2(set).Text(), longest) << host.Transcript();
  }
  Press(db.Lab1_fatigue_DB);  // the batch shown anew
  Check("material database editor, the longest names typed");
  EXPECT_TRUE(host.messages.empty()) << host.Transcript();
}

// The most points a set of test data holds, of four-digit stresses and
// lives up to the largest count of cycles, scrolled to its last ten.
TEST_P(ScreenGeometry, TestDataAtTheirWidest) {
  TestDataSet widest;
  for (int k = 1; k <= kTestPointMax; ++k) {
    widest.TestStress[k] = 9999.99f - 100.0f * static_cast<float>(k);
    widest.TestLife[k] = k == kTestPointMax ? 2147483647 : 1000000 * k;
    widest.TestPointUsed[k] = 1;
  }
  widest.TestPointCount = kTestPointMax;
  widest.TestSy = 1999.9f;
  widest.TestSu = 9999.9f;
  widest.TestStressRatio = -0.3333333f;
  FakeHost quiet;
  const std::string file = (folder.path() / "A long name of test data.sft").string();
  ASSERT_TRUE(WriteTestDataFile(widest, file, quiet, "x")) << quiet.Transcript();
  std::ofstream(folder.path() / "duvak.dat", std::ios::binary) << fdb_fixture::TwoSetBatchText();
  Press(analysis.Cmd_analysis_next);
  ASSERT_NO_FATAL_FAILURE(ReadTheMaterialDatabase());
  ASSERT_NO_FATAL_FAILURE(EditTheMaterialDatabase());
  FatigueDbPanel& db = main.fatigueDb();
  Press(db.Text2(2));
  Press(db.cmd_fatigue_Db_Test);
  ASSERT_TRUE(show.Visible()) << host.Transcript();
  TestDataEditorPanel& editor = show.testData();
  host.openAnswers.push_back(file);
  Press(editor.cmd_CLO_open);
  ASSERT_EQ(state.testDataSet.TestPointCount, kTestPointMax) << host.Transcript();
  Check("test data editor, the widest points");
  editor.scroll_CLO.SetValue(editor.scroll_CLO.Max());
  ASSERT_EQ(editor.lbl_CLOn(9).Caption(), std::to_string(kTestPointMax));
  ASSERT_EQ(editor.txt_CLOn(9).Text(), "2.147E+9");
  Check("test data editor, the widest points scrolled to the last");
  EXPECT_TRUE(host.messages.empty()) << host.Transcript();
}

TEST_P(ScreenGeometry, AProbabilisticJob) {
  Press(analysis.chk_end_limit);
  Press(analysis.Cmd_analysis_next);
  ASSERT_EQ(state.analysisOptions.AnalysisKind, 2);
  RandomVariableDialog& dialog = show.randomVariables();
  host.onModal = [&] {
    Check("random-variable dialog");
    // Each law with the names of its parameters.
    for (int option : {2, 4, 5, 6}) {
      Press(dialog.chk_distr(option));
      Check("random-variable dialog, " + dialog.chk_distr(option).Caption());
    }
    Press(dialog.chk_distr(3));
    Enter(dialog.txt_distr(0), "0.1");
    Press(dialog.cmd_ok);
  };
  Press(main.snInputs().dN_distr(0));
  host.onModal = nullptr;
  ASSERT_EQ(main.snInputs().dN_distr(0).Caption(), "{L10}");
  Check("input view with a scatter tag");

  McsOptionsPanel& options = main.mcsOptions();
  Choose(main.menus().mnu_calculate);
  ASSERT_TRUE(options.Frm_MCS_opt.IsShowing());
  Check("simulation options");
  Enter(options.No_simult, "200");
  // About opened while the runs go stands clear of the Brake.
  AboutFramePanel& about = main.about();
  bool aboutShown = false;
  host.yieldIntervalMs = 0;
  host.onDoEvents = [&] {
    if (aboutShown || state.mcsSettings.SimulationsDone == 0) return;
    aboutShown = true;
    Choose(main.menus().mnu_about);
    ASSERT_TRUE(about.frm_about.IsShowing());
    Check("About during the simulation");
    EXPECT_TRUE(main.FramesInFront(&options.cmd_MCS_opt(1)).empty()) << "About covers the Brake";
    Press(about.cmd_about);
  };
  Press(options.cmd_MCS_opt(0));
  host.onDoEvents = nullptr;
  EXPECT_TRUE(aboutShown);
  ASSERT_TRUE(show.Visible()) << host.Transcript();
  Check("simulation results view");
  Choose(show.mnu_back);
  ASSERT_TRUE(main.Visible());
  Check("main view after the simulation");
}

// A job defined in US units: a feature specimen with the mean-stress effect
// (thickness and the notch factor behind the mean-stress tag), then a
// notched component (Kt and its notch radius).
TEST_P(ScreenGeometry, UsUnitsWithAComponentAndMeanStress) {
  Choose(main.menus().mnu_US);
  Press(analysis.Cmd_analysis_next);
  ASSERT_TRUE(main.dataBox().DBmset(2).IsShowing());
  Check("input view in US units, feature specimen with mean stress");
  Choose(main.menus().mnu_target);
  Press(analysis.chk_unnotch);
  Press(analysis.chk_ns_account);
  Press(analysis.cmd_analysis_done);
  Enter(main.dataBox().SCFt(0), "2.5");
  ASSERT_TRUE(main.dataBox().Reliabt.IsShowing());
  Check("input view in US units, notched component with mean stress");
  Calculate();
  ASSERT_TRUE(main.dataBox().Result.IsShowing());
  Check("results in US units, notched component");
}

// A job opened from its file, then shown in the other units and back.
TEST_P(ScreenGeometry, AJobOpenedFromAFileAndItsUnitsSwitched) {
  const std::string path = (folder.path() / "shaft.sns").string();
  FakeHost quiet;
  ASSERT_TRUE(SaveJobFile(path, *TypedInConstantAmplitudeJob(), quiet)) << quiet.Transcript();
  host.openAnswers.push_back(path);
  Choose(main.menus().mnu_start(0));
  ASSERT_TRUE(host.messages.empty()) << host.Transcript();
  ASSERT_TRUE(main.dataBox().DBmset(2).IsShowing());
  Check("a job opened from a file");
  Choose(main.menus().mnu_US);
  Check("a job switched to US units");
  Choose(main.menus().mnu_SI);
  Check("a job switched back to SI units");
}

// The results view at the ends of the failure probability: every life
// failed before the life asked for ("Pf >" 1), and a Pf above a share of
// failures below 0.001 corrected to that share.
TEST_P(ScreenGeometry, ResultsAtTheEndsOfTheFailureProbability) {
  Press(analysis.chk_end_limit);
  Press(analysis.Cmd_analysis_next);
  const auto open = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    host.openAnswers.push_back((folder.path() / name).string());
    Choose(main.menus().mnu_MCSres_O);
    ASSERT_TRUE(show.Visible()) << host.Transcript();
  };
  open("spread.psn", ResultsSpreadOverEightDecades());
  RightClick(host, show.Res_prob(1), "Fit:  Weibull ");
  EnterByReturn(show.Res_probT(1), "1e30");
  Check("results view, a life beyond every failure corrected");
  show.Res_probT(1).keyDown(kKeyReturn);
  ASSERT_EQ(show.Res_probT(0).Text(), "1.00E+0");
  Check("results view, every life failed before the life asked for");

  Choose(show.mnu_back);
  open("rare.psn", ResultsOfRareFailures());
  EnterByReturn(show.Res_probT(0), "0.001");
  ASSERT_EQ(show.Res_probT(0).Text(), "0.00075");
  Check("results view, a Pf corrected to the share of failures");
  show.Res_probT(0).keyDown(kKeyReturn);
  Check("results view, the share of failures taken");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenGeometry, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string("s") + std::to_string(info.param.width); });

}  // namespace
