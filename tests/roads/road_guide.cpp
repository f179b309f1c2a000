#include "roads/road_guide.h"

#include <algorithm>

#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "loading/ui/loading_db_panel.h"
#include "material/fatigue_db_changes.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "program_state.h"
#include "roads/end_steps.h"
#include "roads/road_folders.h"
#include "roads/test_data_roads.h"
#include "shell/ui/form_show.h"
#include "testdata/ui/test_data_captions.h"
#include "testdata/ui/test_data_editor_panel.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "support/scoped_folder.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// How often a road takes each aim.
constexpr double kBatchShare = 0.42;
constexpr double kSetShare = 0.5;
constexpr double kEditShare = 0.2;
constexpr double kChangedShare = 0.12;
constexpr double kSimulateShare = 0.3;
constexpr uint64_t kSimulateDraw = 0x5eed5137ULL;
// The largest sample a simulation aim runs: a road stays short.
constexpr int32_t kSmallSample = 300;
constexpr double kTestsShare = 0.15;
constexpr uint64_t kTestsDraw = 0x7e57da7aULL;
// How often the batch aim defines a master curve over the load level: the
// scaling factor's two ends of a history, the range of a spectrum or
// distribution.
constexpr double kMasterCurveShare = 0.3;
constexpr uint64_t kMasterCurveDraw = 0x3a57e2c0ULL;
constexpr double kMasterShare = 0.1;
constexpr uint64_t kMasterDraw = 0x3a57e5c0ULL;
constexpr double kDisplayShare = 0.1;
constexpr uint64_t kDisplayDraw = 0xd15b1a7ULL;
constexpr double kDeleteShare = 0.08;
constexpr uint64_t kDeleteDraw = 0xde1e7edULL;
constexpr double kQuitShare = 0.1;
constexpr uint64_t kQuitDraw = 0x9017e7dULL;
constexpr double kFoldersShare = 0.12;
constexpr uint64_t kFoldersDraw = 0xf01de25ULL;
// The folders aim takes a block spectrum this often, the type whose
// diagram and damage bars draw its batch's levels.
constexpr double kFoldersSpectrumShare = 0.5;
// The share of the steps done during long work that ask the end, while the
// quit aim holds its unsaved values.
constexpr double kEndDuringWorkShare = 0.5;
// The share of the offers' weight that the steps towards the aim get: more
// for the longer roads to the aim.
double Leaning(int aim) {
  // batch, set, edit, changed, simulate, tests, master, display, delete, quit, folders
  static const double kShares[] = {0.5, 0.5, 0.65, 0.75, 0.6, 0.75, 0.6, 0.6, 0.65, 0.6, 0.6};
  return kShares[aim];
}
// The index of a wanted step that any element of its control array matches.
constexpr int kAnyIndex = -2;

// The user's folders that hold databases.
const char* const kUsersFolders[] = {"alpha", "beta"};
// The folders that hold a loading database.
const char* const kLoadingFolders[] = {"alpha", "beta", "delta"};

Step Wanted(Act act, const std::string& control = "", int index = -1) {
  Step s;
  s.act = act;
  s.control = control;
  s.index = index;
  return s;
}

Step Click(const std::string& control, int index = -1) { return Wanted(Act::kClick, control, index); }
Step MenuCommand(const std::string& item) { return Wanted(Act::kMenu, item); }

Step ToFolder(const std::string& folder) {
  Step s = Wanted(Act::kFolder);
  s.text = folder;
  return s;
}

bool Matches(const Step& offered, const Step& wanted) {
  if (offered.act != wanted.act || offered.control != wanted.control) return false;
  if (wanted.index != kAnyIndex && offered.index != wanted.index) return false;
  return wanted.act != Act::kFolder || offered.text == wanted.text;
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) || fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

// The road folder (as kRoadFolders names it) that `folder` is, "" none.
std::string RoadFolderName(const fs::path& root, const std::string& folder) {
  for (const char* name : kRoadFolders)
    if (SameFolder(folder, (root / name).lexically_normal().string())) return name;
  return "";
}

bool UsersFolder(const std::string& name) { return name == "alpha" || name == "beta"; }

// Whether the loading batch holds what the loading type needs (as Select
// asks of it).
bool BatchFits(const ProgramState& s, int b) {
  if (b < 1 || b > kLoadingBatchMax) return false;
  const LoadingDatabase& db = s.loadingDatabase;
  switch (s.analysisOptions.LoadingType) {
    case loading_type::kHistory: return db.BatchPointCount[b] > 0;
    case loading_type::kSpectrum: return db.BatchLevelCount[b] > 0.0f;
    case loading_type::kDistribution: return db.BatchR[b] > 0.0f;
    default: return false;
  }
}

// The data services on show, serving the loading (1) or material (2) database.
bool ServiceUp(FormMain& main, int mode) {
  return main.dataService().frm_data_serv.IsShowing() && main.state().fatigueDbState.DataServiceMode == mode;
}

// The steps in the data services that lead to browsing a user's database
// of the kind served: to a user's folder, Read there, Browse.
std::vector<Step> TowardsBrowsing(FormMain& main, const fs::path& root) {
  DataServicePanel& ds = main.dataService();
  const std::string shown = RoadFolderName(root, ds.Dir1.Path());
  std::vector<Step> steps;
  if (!UsersFolder(shown)) {
    for (const char* f : kUsersFolders) steps.push_back(ToFolder(f));
    if (ds.chk_Input_Dbase.IsEnabledInForm() && !ds.chk_Input_Dbase.Value()) steps.push_back(Click("chk_Input_Dbase"));
  } else if (ds.chk_Input_Dbase.Value() || ds.chk_Read_Dbase.Value()) {
    steps.push_back(Click("cmd_data_do"));
  } else {
    steps.push_back(Click("chk_Read_Dbase"));
  }
  return steps;
}

// A master curve over the load level whose range is still empty: the
// upper end not typed yet (the scaling factor's of a history, the stress
// range's of a spectrum or distribution).
bool LoadLevelRangeEmpty(const ProgramState& s) {
  if (!LoadLevelMasterCurve(s.analysisOptions)) return false;
  const LoadingData& l = s.loadingData;
  if (s.analysisOptions.LoadingType == loading_type::kHistory) return l.ScalingFactorMax == l.ScalingFactorMin;
  return l.StressRangeTo == l.StressRangeFrom;
}

// The box of a load-level master curve's upper end.
Step UpperEndTyped(int16_t type) {
  const char* box = type == loading_type::kHistory ? "SHscalt" : type == loading_type::kDistribution ? "DTSmaxt" : "SSmaxt";
  return Wanted(Act::kType, box, 0);
}

const char* LoadingOption(int16_t type) {
  switch (type) {
    case loading_type::kHistory: return "chk_history";
    case loading_type::kSpectrum: return "chk_spectrum";
    default: return "chk_beta_distrib";
  }
}

}  // namespace

RoadGuide::RoadGuide(RoadRng& rng, fs::path root, uint64_t seed) : rng_(rng), root_(std::move(root)) {
  if (rng_.Chance(kChangedShare)) {
    if (rng_.Chance(kBatchShare)) aims_.push_back(Aim::kBatch);
    aims_.push_back(Aim::kChanged);
  } else {
    if (rng_.Chance(kBatchShare)) aims_.push_back(Aim::kBatch);
    if (rng_.Chance(kSetShare)) aims_.push_back(Aim::kSet);
    if (rng_.Chance(kEditShare)) aims_.push_back(Aim::kEdit);
    for (size_t i = aims_.size(); i > 1; --i) std::swap(aims_[i - 1], aims_[rng_.Below(i)]);
  }
  static const int16_t kTypes[] = {loading_type::kHistory, loading_type::kSpectrum, loading_type::kDistribution};
  loadingType_ = kTypes[rng_.Below(3)];
  static const char* const kSaveFolders[] = {"", "", "alpha", "beta", "empty", "."};
  saveFolder_ = kSaveFolders[rng_.Below(6)];
  cellsWanted_ = rng_.Between(1, 3);
  // Drawn apart, so that the roads of the other aims stay the roads their seeds made before.
  RoadRng apart(seed ^ kSimulateDraw);
  if (apart.Chance(kSimulateShare)) aims_.push_back(Aim::kSimulate);
  RoadRng tests(seed ^ kTestsDraw);
  if (tests.Chance(kTestsShare)) aims_.push_back(Aim::kTests);
  RoadRng masterCurve(seed ^ kMasterCurveDraw);
  masterCurve_ = masterCurve.Chance(kMasterCurveShare);
  // The views seldom come up on their own: their aims are worked at first.
  RoadRng master(seed ^ kMasterDraw);
  if (master.Chance(kMasterShare)) aims_.insert(aims_.begin(), Aim::kMaster);
  RoadRng display(seed ^ kDisplayDraw);
  if (display.Chance(kDisplayShare)) {
    aims_.insert(aims_.begin(), Aim::kDisplay);
    loadingType_ = loading_type::kSpectrum;
  }
  RoadRng deleting(seed ^ kDeleteDraw);
  if (deleting.Chance(kDeleteShare)) aims_.insert(aims_.begin(), Aim::kDelete);
  // A road that changes a set's database on disk needs its edits saved.
  RoadRng quit(seed ^ kQuitDraw);
  const bool changing = std::find(aims_.begin(), aims_.end(), Aim::kChanged) != aims_.end();
  if (quit.Chance(kQuitShare) && !changing) {
    leaveUnsaved_ = true;
    if (std::find(aims_.begin(), aims_.end(), Aim::kEdit) == aims_.end()) aims_.push_back(Aim::kEdit);
    aims_.push_back(Aim::kQuit);
  }
  // Worked at first too, so that the road goes on from the job it leaves.
  RoadRng folders(seed ^ kFoldersDraw);
  if (folders.Chance(kFoldersShare)) {
    aims_.insert(aims_.begin(), Aim::kFolders);
    if (folders.Chance(kFoldersSpectrumShare)) loadingType_ = loading_type::kSpectrum;
  }
}

std::string RoadGuide::Aims() const {
  static const char* const kNames[] = {"batch",  "set",    "edit",    "changed", "simulate", "tests",
                                       "master", "display", "delete", "quit",    "folders"};
  std::string t;
  for (Aim a : aims_) t += (t.empty() ? "" : " ") + std::string(kNames[static_cast<int>(a)]);
  return t;
}

std::vector<std::string> RoadGuide::Reached() const {
  std::vector<std::string> words;
  if (anySaved_) words.push_back("db-saved");
  if (reopened_) words.push_back("changed-reopened");
  if (fitStored_) words.push_back("fit-stored");
  return words;
}

std::string RoadGuide::DatabaseFileBytes() const {
  // A save that writes the bytes the file held is a save too: its time tells.
  std::string all;
  for (const char* folder : kRoadFolders) {
    const fs::path file = root_ / folder / "duvak.dat";
    std::error_code ec;
    const auto time = fs::last_write_time(file, ec);
    all += FileBytes(file) + '\0' + (ec ? "" : std::to_string(time.time_since_epoch().count())) + '\0';
  }
  return all;
}

bool RoadGuide::Reached(FormMain& main, Aim aim) const {
  const ProgramState& s = main.state();
  switch (aim) {
    case Aim::kBatch: return s.loadingDbState.LoadingSource == 1 && !(masterCurve_ && LoadLevelRangeEmpty(s));
    case Aim::kSet: return s.materialData.MaterialSource == 1;
    case Aim::kEdit: return saved_ || leftUnsaved_;
    case Aim::kChanged: return reopened_;
    case Aim::kSimulate: return simulated_;
    case Aim::kTests: return fitStored_;
    case Aim::kMaster: return lifeLabelRightClicked_ && lifeLabelClicked_;
    case Aim::kDisplay: return meanLabelClicked_;
    case Aim::kDelete: return deleted_;
    case Aim::kQuit: return quitAsked_;
    case Aim::kFolders: return givenUpCalculated_;
  }
  return true;
}

std::vector<Step> RoadGuide::TowardsBatch(FormMain& main) const {
  const ProgramState& s = main.state();
  if (main.problemDefinition().frm_analysis.IsShowing()) {
    std::vector<Step> options;
    if (masterCurve_)
      for (const char* option : {"chk_master", "chk_load"})
        if (!main.option(option).Value()) options.push_back(Click(option));
    if (!main.option(LoadingOption(loadingType_)).Value()) options.push_back(Click(LoadingOption(loadingType_)));
    if (!options.empty()) return options;
    return {Click("Cmd_analysis_next"), Click("cmd_analysis_done")};
  }
  if (s.analysisOptions.LoadingType == loading_type::kConstantAmplitude) return {MenuCommand("mnu_target")};
  // The batch taken for a master curve: on to the input view, where its
  // upper end is typed.
  if (s.loadingDbState.LoadingSource == 1) {
    if (main.snInputs().frm_SN.IsShowing()) return {UpperEndTyped(s.analysisOptions.LoadingType)};
    if (ServiceUp(main, 1)) return {Click("cmd_data_next")};
    return {MenuCommand("mnu_calculations")};
  }
  if (main.loadingDb().frm_Load_Dbase.IsShowing()) {
    if (BatchFits(s, s.loadingDbState.BrowsedLoadingBatch)) return {Click("Cmd_Load_Db_OK")};
    return {Click("Cmd_Load_Db_Next"), Click("Cmd_Load_Db_Prev")};
  }
  if (main.fatigueDb().frm_Fatigue_Dbase.IsShowing()) return {Click("cmd_Fatigue_Db_Cancel")};
  if (ServiceUp(main, 1)) return TowardsBrowsing(main, root_);
  if (ServiceUp(main, 2)) return {Click("cmd_data_cancel")};
  return {MenuCommand("mnu_loading")};
}

std::vector<Step> RoadGuide::TowardsSet(FormMain& main) const {
  const ProgramState& s = main.state();
  FatigueDbPanel& fdb = main.fatigueDb();
  if (fdb.frm_Fatigue_Dbase.IsShowing()) {
    if (!main.dataService().chk_Input_Dbase.Value()) return {Click("cmd_Fatigue_Db_Cancel")};
    std::vector<Step> steps{Click("cmd_fatigue_Db_OK"), Click("cmd_fatigue_Db_Next")};
    const int b = std::clamp<int>(s.fatigueDbState.CurrentFatigueBatch, 1, kFdbMaxBatches);
    for (int i = 0; i < s.fatigueDatabase.FdbSetCount[b]; ++i) steps.push_back(Click("Text2", i));
    return steps;
  }
  if (main.loadingDb().frm_Load_Dbase.IsShowing()) return {Click("Cmd_Load_Db_Cancel")};
  if (ServiceUp(main, 2)) return TowardsBrowsing(main, root_);
  if (ServiceUp(main, 1)) return {Click("cmd_data_cancel")};
  return {MenuCommand("mnu_fatigue")};
}

std::vector<Step> RoadGuide::TowardsEdit(FormMain& main) const {
  const ProgramState& s = main.state();
  const FatigueDbState& st = s.fatigueDbState;
  DataServicePanel& ds = main.dataService();
  FatigueDbPanel& fdb = main.fatigueDb();
  if (fdb.frm_Fatigue_Dbase.IsShowing()) {
    if (ds.chk_Input_Dbase.Value() || cellsTyped_ >= cellsWanted_) return {Click("cmd_Fatigue_Db_Cancel")};
    std::vector<Step> steps;
    const int b = std::clamp<int>(st.CurrentFatigueBatch, 1, kFdbMaxBatches);
    for (int i = 0; i < s.fatigueDatabase.FdbSetCount[b]; ++i)
      for (const char* row : {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
        steps.push_back(Wanted(Act::kType, row, i));
    return steps;
  }
  if (main.loadingDb().frm_Load_Dbase.IsShowing()) return {Click("Cmd_Load_Db_Cancel")};
  if (ServiceUp(main, 1)) return {Click("cmd_data_cancel")};
  if (!ServiceUp(main, 2)) return {MenuCommand("mnu_fatigue")};
  const std::string shown = RoadFolderName(root_, ds.Dir1.Path());
  // The quit aim leaves the values unsaved: the data services' Cancel.
  if (edited_ && leaveUnsaved_) return {Click("cmd_data_cancel")};
  if (edited_) {
    const std::string target = saveFolder_.empty() ? RoadFolderName(root_, st.FatigueDbOwnFolder) : saveFolder_;
    if (!target.empty() && shown != target) return {ToFolder(target)};
    if (!ds.chk_Save_Dbase.Value()) return {Click("chk_Save_Dbase")};
    return {Click("cmd_data_do")};
  }
  if (st.FatigueBatchCount == 0 || DatabaseOrigin(s.fatigueDatabase.FdbBatchName[1]).empty())
    return TowardsBrowsing(main, root_);
  if (!SameFolder(ds.Dir1.Path(), st.FatigueDbOwnFolder)) {
    const std::string own = RoadFolderName(root_, st.FatigueDbOwnFolder);
    if (!own.empty()) return {ToFolder(own)};
    return {Click("chk_Input_Dbase")};
  }
  if (!ds.chk_Edit_Dbase.Value()) return {Click("chk_Edit_Dbase")};
  return {Click("cmd_data_do")};
}

std::vector<Step> RoadGuide::TowardsChanged(FormMain& main) const {
  if (jobWithSet_.empty()) {
    if (!Reached(main, Aim::kSet)) return TowardsSet(main);
    return {Wanted(Act::kSaveJob)};
  }
  if (!changedSince_) return TowardsEdit(main);
  return {Wanted(Act::kOpenJob)};
}

std::vector<Step> RoadGuide::TowardsTests(FormMain& main) const {
  const ProgramState& s = main.state();
  if (TestDataEditorUp(main)) {
    TestDataEditorPanel& editor = main.formShow().testData();
    const TestDataSet& set = s.testDataSet;
    auto second = [](Step step) {
      step.window = Window::kSecond;
      return step;
    };
    const bool fitting = editor.cmd_CLO_OK.Caption() == kCaptionFit;
    // Fit where the points are complete; OK takes a fit into the set.
    if (editor.cmd_CLO_OK.IsEnabledInForm() && (fitting || set.TestFitCoeff > 0)) return {second(Click("cmd_CLO_OK"))};
    std::vector<Step> steps;
    // A click on a point's cell turns the buttons to their editing set.
    if (!fitting && set.TestPointCount >= 2) steps.push_back(second(Click("txt_CLOx", kAnyIndex)));
    if (set.TestPointCount < 2) steps.push_back(second(Wanted(Act::kType, "txt_points", 0)));
    if (set.TestSy <= 0) steps.push_back(second(Wanted(Act::kType, "txt_points", 1)));
    if (set.TestSu <= 0) steps.push_back(second(Wanted(Act::kType, "txt_points", 2)));
    for (int r = 0; r < 10; ++r) {
      const int k = r + set.TestGridTop;
      if (k < 1 || k > kTestPointMax || r >= set.TestPointCount) break;
      if (set.TestStress[k] <= 0) steps.push_back(second(Wanted(Act::kType, "txt_CLOx", r)));
      if (set.TestLife[k] < 1) steps.push_back(second(Wanted(Act::kType, "txt_CLOn", r)));
    }
    if (steps.empty()) steps.push_back(second(Wanted(Act::kScroll, "scroll_CLO")));
    return steps;
  }
  FatigueDbPanel& fdb = main.fatigueDb();
  if (fdb.frm_Fatigue_Dbase.IsShowing() && !main.dataService().chk_Input_Dbase.Value()) {
    if (fdb.cmd_fatigue_Db_Test.IsEnabledInForm() && s.fatigueDbState.MarkedFatigueSet == s.fatigueDbState.ShownBatchSetCount)
      return {Click("cmd_fatigue_Db_Test")};
    return {Click("Text2", s.fatigueDbState.ShownBatchSetCount)};
  }
  return TowardsEdit(main);
}

std::vector<Step> RoadGuide::TowardsSimulation(FormMain& main) const {
  const ProgramState& s = main.state();
  if (main.problemDefinition().frm_analysis.IsShowing()) {
    const AnalysisDialogState& d = s.analysisDialogState;
    if (d.DlgAnalysisMode != analysis_mode::kSingleCase) return {Click("chk_single")};
    if (d.DlgParameter != analysis_kind::kProbabilistic) return {Click("chk_end_limit")};
    return {Click("Cmd_analysis_next"), Click("cmd_analysis_done")};
  }
  if (main.fatigueDb().frm_Fatigue_Dbase.IsShowing()) return {Click("cmd_Fatigue_Db_Cancel")};
  if (main.loadingDb().frm_Load_Dbase.IsShowing()) return {Click("Cmd_Load_Db_Cancel")};
  if (main.dataService().frm_data_serv.IsShowing()) return {Click("cmd_data_cancel")};
  if (s.analysisOptions.AnalysisKind != analysis_kind::kProbabilistic) return {MenuCommand("mnu_target")};
  const RandomVariableTable& t = s.randomVariableTable;
  const bool scatter = t.RvType[1] != 0 || t.RvType[2] != 0 || t.RvType[3] != 0;
  if (main.mcsOptions().Frm_MCS_opt.IsShowing()) {
    if (s.mcsSettings.SimulationCount > kSmallSample) return {Wanted(Act::kType, "No_simult")};
    return {Click("cmd_MCS_opt", scatter ? 0 : 1)};
  }
  if (!scatter) return {Click("dN_distr", 0), Click("load_distr", kAnyIndex), Click("SCF_distr")};
  return {MenuCommand("mnu_calculate")};
}

namespace {
// The working frames closed, towards the main view.
std::vector<Step> TowardsMainView(FormMain& main) {
  if (main.fatigueDb().frm_Fatigue_Dbase.IsShowing()) return {Click("cmd_Fatigue_Db_Cancel")};
  if (main.loadingDb().frm_Load_Dbase.IsShowing()) return {Click("Cmd_Load_Db_Cancel")};
  if (main.dataService().frm_data_serv.IsShowing()) return {Click("cmd_data_cancel")};
  return {};
}
}  // namespace

// A master curve over a batch of the user's loading database, whose life
// label offers the life units.
std::vector<Step> RoadGuide::TowardsMaster(FormMain& main) const {
  const ProgramState& s = main.state();
  const bool defining = main.problemDefinition().frm_analysis.IsShowing();
  if (defining && s.analysisDialogState.DlgAnalysisMode != analysis_mode::kMasterCurve) return {Click("chk_master")};
  if (s.loadingDbState.LoadingSource != 1) return TowardsBatch(main);
  if (defining) return {Click("Cmd_analysis_next"), Click("cmd_analysis_done")};
  if (main.results().frm_master.IsShowing())
    return {lifeLabelRightClicked_ ? Click("Lifelab", 0) : Wanted(Act::kRightClick, "Lifelab", 0)};
  if (std::vector<Step> closing = TowardsMainView(main); !closing.empty()) return closing;
  if (s.analysisOptions.AnalysisMode != analysis_mode::kMasterCurve) return {MenuCommand("mnu_target")};
  // The varied range typed wider, the inputs on show, then Calculate.
  return {MenuCommand("mnu_calculate"), MenuCommand("mnu_calculations"), Wanted(Act::kType, "SSmaxt", kAnyIndex),
          Wanted(Act::kType, "DTSmaxt", kAnyIndex), Wanted(Act::kType, "SHscalt", kAnyIndex)};
}

std::vector<Step> RoadGuide::TowardsDisplay(FormMain& main) const {
  const ProgramState& s = main.state();
  const bool taken = s.analysisOptions.LoadingType == loading_type::kSpectrum && s.loadingDbState.LoadingSource == 1;
  if (!taken) return TowardsBatch(main);
  if (std::vector<Step> closing = TowardsMainView(main); !closing.empty()) return closing;
  if (main.loadingFrames().frm_Distr.IsShowing()) return {Click("DTmean")};
  return {Wanted(Act::kRightClick, "Pic_Spectr"), MenuCommand("mnu_calculations")};
}

// In the editor a set marked (a click on one of its cells), then Delete.
std::vector<Step> RoadGuide::TowardsDelete(FormMain& main) const {
  const ProgramState& s = main.state();
  FatigueDbPanel& fdb = main.fatigueDb();
  if (!fdb.frm_Fatigue_Dbase.IsShowing() || main.dataService().chk_Input_Dbase.Value()) return TowardsEdit(main);
  if (s.fatigueDbState.MarkedFatigueSet >= 0 && fdb.cmd_Fatigue_Db_Del.IsEnabledInForm())
    return {Click("cmd_Fatigue_Db_Del")};
  std::vector<Step> steps;
  const int b = std::clamp<int>(s.fatigueDbState.CurrentFatigueBatch, 1, kFdbMaxBatches);
  for (int i = 0; i < s.fatigueDatabase.FdbSetCount[b]; ++i) steps.push_back(Click("Text2", i));
  return steps;
}

// With the material database's values unsaved: long work, during which the
// generator's looks ask the end (LeanDuringWork); the end is on offer
// outside the work too.
std::vector<Step> RoadGuide::TowardsQuit(FormMain& main) const {
  const ProgramState& s = main.state();
  if (!FatigueDbHasUnsavedChanges(s.fatigueDbState)) return {};
  if (main.mcsOptions().Frm_MCS_opt.IsShowing()) return {Click("cmd_MCS_opt", 0)};
  if (main.fatigueDb().frm_Fatigue_Dbase.IsShowing()) return {Click("cmd_Fatigue_Db_Cancel")};
  if (main.loadingDb().frm_Load_Dbase.IsShowing()) return {Click("Cmd_Load_Db_Cancel")};
  if (ServiceUp(main, 1) || ServiceUp(main, 2)) return {Click("cmd_data_cancel")};
  return {MenuCommand("mnu_calculate"), Click("cmd_analysis_done")};
}

// A batch taken and a value of its loading typed, then another folder's
// loading database read (to a folder that holds one, Read there, OK),
// which gives up the selection; then, back in the main view, Calculate.
std::vector<Step> RoadGuide::TowardsFolders(FormMain& main) const {
  const ProgramState& s = main.state();
  const LoadingDbState& l = s.loadingDbState;
  if (l.LoadingSource != 1) return TowardsBatch(main);
  if (l.SelectedLoadingBatch == 0) {
    if (std::vector<Step> closing = TowardsMainView(main); !closing.empty()) return closing;
    return {MenuCommand("mnu_calculate"), MenuCommand("mnu_calculations")};
  }
  if (!loadingValueTyped_ && main.snInputs().frm_SN.IsShowing()) return {UpperEndTyped(s.analysisOptions.LoadingType)};
  if (!ServiceUp(main, 1)) {
    if (std::vector<Step> closing = TowardsMainView(main); !closing.empty()) return closing;
    return {MenuCommand("mnu_loading")};
  }
  DataServicePanel& ds = main.dataService();
  const std::string shown = RoadFolderName(root_, ds.Dir1.Path());
  const std::string taken = RoadFolderName(root_, l.TakenLoadingFolder);
  const bool another = shown != taken && std::find(std::begin(kLoadingFolders), std::end(kLoadingFolders), shown) !=
                                             std::end(kLoadingFolders);
  if (!another) {
    std::vector<Step> steps;
    for (const char* f : kLoadingFolders)
      if (f != taken) steps.push_back(ToFolder(f));
    return steps;
  }
  if (!ds.chk_Read_Dbase.Value()) return {Click("chk_Read_Dbase")};
  return {Click("cmd_data_do")};
}

void RoadGuide::LeanDuringWork(FormMain& main, std::vector<Offer>& offers) const {
  if (std::find(aims_.begin(), aims_.end(), Aim::kQuit) == aims_.end() || quitAsked_) return;
  if (!FatigueDbHasUnsavedChanges(main.state().fatigueDbState)) return;
  double all = 0, ends = 0;
  for (const Offer& o : offers) {
    all += o.weight;
    if (AsksTheEnd(o.step)) ends += o.weight;
  }
  if (ends <= 0 || ends >= all) return;
  const double factor = kEndDuringWorkShare / (1 - kEndDuringWorkShare) * (all - ends) / ends;
  for (Offer& o : offers)
    if (AsksTheEnd(o.step)) o.weight *= std::max(1.0, factor);
}

std::vector<Step> RoadGuide::Towards(FormMain& main, Aim aim) const {
  switch (aim) {
    case Aim::kBatch: return TowardsBatch(main);
    case Aim::kSet: return TowardsSet(main);
    case Aim::kEdit: return TowardsEdit(main);
    case Aim::kChanged: return TowardsChanged(main);
    case Aim::kSimulate: return TowardsSimulation(main);
    case Aim::kTests: return TowardsTests(main);
    case Aim::kMaster: return TowardsMaster(main);
    case Aim::kDisplay: return TowardsDisplay(main);
    case Aim::kDelete: return TowardsDelete(main);
    case Aim::kQuit: return TowardsQuit(main);
    case Aim::kFolders: return TowardsFolders(main);
  }
  return {};
}

void RoadGuide::Lean(FormMain& main, std::vector<Offer>& offers, const std::vector<std::string>& savedJobs) {
  jobToOpen_.clear();
  for (Aim aim : aims_) {
    if (Reached(main, aim)) continue;
    const std::vector<Step> wanted = Towards(main, aim);
    double all = 0, towards = 0;
    std::vector<bool> leads(offers.size(), false);
    for (size_t i = 0; i < offers.size(); ++i) {
      all += offers[i].weight;
      for (const Step& w : wanted) leads[i] = leads[i] || Matches(offers[i].step, w);
      if (leads[i]) towards += offers[i].weight;
    }
    // None of them on offer now (a question or a frame in the way): the next aim.
    if (towards <= 0) continue;
    const double share = Leaning(static_cast<int>(aim));
    const double factor = towards >= all ? 1 : share / (1 - share) * (all - towards) / towards;
    for (size_t i = 0; i < offers.size(); ++i)
      if (leads[i]) offers[i].weight *= std::max(1.0, factor);
    if (aim == Aim::kChanged && changedSince_ &&
        std::find(savedJobs.begin(), savedJobs.end(), jobWithSet_) != savedJobs.end())
      jobToOpen_ = jobWithSet_;
    break;
  }
  filesBefore_ = DatabaseFileBytes();
}

void RoadGuide::Done(FormMain& main, const Step& step, bool fileWritten) {
  const ProgramState& s = main.state();
  const bool editing = main.fatigueDb().frm_Fatigue_Dbase.IsShowing() && !main.dataService().chk_Input_Dbase.Value();
  const int b = std::clamp<int>(s.fatigueDbState.CurrentFatigueBatch, 1, kFdbMaxBatches);
  if (step.act == Act::kType && step.control.rfind("Text", 0) == 0 && editing && step.index < s.fatigueDatabase.FdbSetCount[b])
    ++cellsTyped_;
  if (cellsTyped_ >= cellsWanted_ && !main.fatigueDb().frm_Fatigue_Dbase.IsShowing()) edited_ = true;
  const bool written = DatabaseFileBytes() != filesBefore_;
  anySaved_ = anySaved_ || written;
  if (edited_ && written) {
    saved_ = true;
    changedSince_ = !jobWithSet_.empty();
  }
  if (step.act == Act::kSaveJob && fileWritten && s.materialData.MaterialSource == 1 && jobWithSet_.empty()) {
    jobWithSet_ = step.text;
    // The database is changed after this save: the editing begins anew, saved into its own folder.
    cellsTyped_ = 0;
    edited_ = saved_ = false;
    saveFolder_.clear();
  }
  if (step.act == Act::kOpenJob && changedSince_ && step.text == jobWithSet_) reopened_ = true;
  if (s.shellState.SecondWindowView == second_window_view::kSimulationResults && main.formShow().Visible())
    simulated_ = true;
  if (step.act == Act::kClick && step.control == "cmd_CLO_OK" && step.caption == kCaptionOK && !TestDataEditorUp(main))
    fitStored_ = true;
  if (step.act == Act::kRightClick && step.control == "Lifelab") lifeLabelRightClicked_ = true;
  if (step.act == Act::kClick && step.control == "Lifelab") lifeLabelClicked_ = true;
  if (step.act == Act::kClick && step.control == "cmd_Fatigue_Db_Del" && !step.answers.empty() && step.answers[0] == "Yes")
    deleted_ = true;
  if (step.act == Act::kClick && step.control == "DTmean") meanLabelClicked_ = true;
  if (leaveUnsaved_ && edited_ && FatigueDbHasUnsavedChanges(s.fatigueDbState) && !ServiceUp(main, 2))
    leftUnsaved_ = true;
  if (leftUnsaved_ && AsksTheEnd(step)) quitAsked_ = true;
  const LoadingDbState& l = s.loadingDbState;
  if (step.act == Act::kType && l.LoadingSource == 1 && l.SelectedLoadingBatch > 0 &&
      (step.control == "SSmaxt" || step.control == "DTSmaxt" || step.control == "SHscalt"))
    loadingValueTyped_ = true;
  if (step.act == Act::kMenu && step.control == "mnu_calculate" && l.LoadingSource == 1 && l.SelectedLoadingBatch == 0)
    givenUpCalculated_ = true;
}

}  // namespace roads
