#include "roads/allowed_messages.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "loading/stress_entries.h"
#include "material/fatigue_db_file.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "program_state.h"
#include "roads/end_steps.h"
#include "roads/road_folders.h"
#include "roads/road_user.h"
#include "roads/typed_cells_check.h"
#include "shell/job_file.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "support/fake_host.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// When a message may come.
enum class When {
  kValueChecked,    // a value typed, its box left (also by a key that moves the focus on), or the values
                    // checked by Calculate or the definition's Run/OK
  kValueTyped,      // a value typed, or its box left (also by a key, or by the click of a command)
  kCalculate,       // "&Calculate" (or Run on the problem definition)
  kSimulation,      // the simulation options' OK
  kReadWithout,     // the data services' Open in a folder without that database's file
  kEditOverFile,    // the data services' Edit in a folder that holds a material database
  kSaveOverFile,    // their Save in a folder that holds a material database
  kEditorLeft,      // the fatigue database frame was up: the new set typed there may be given up
  kSelect,          // the loading database browser's Select
  kBoxEntered,      // a box entered to type into it: typed into, clicked, or its label clicked
  kEditElsewhere,   // the data services' Edit with another folder on show than the material database's
  kChangesLost,     // the changed material database would be replaced: Open, Edit anew, a job opened
  kDeleteSet,       // the browser's Delete
  kSetTaken,        // the material browser's OK, taking the set marked
  kPopupChoice,     // a choice in a popup menu
  kDefinition,      // the problem definition's Next or OK
  kSetGoneFromFile, // a job opened on a set of the material database that the database file of its folder lacks
  kJobOpened,       // a job opened
  kTestDataButton,  // a button of the test data editor (Fit/OK, Delete/New, Insert/Open) or its diagram's popup
  kTestDataAsked,   // the material browser's "&Test Data"
  kPrintResults,    // a print screen of the second window while it shows the simulation results
  kHelp,            // the help contents, where the help file is not at hand
  kEndAsked,        // Exit or the main window's close box
  kResultsShown,    // a simulation result read and shown: the simulation's OK, Show Last or Open of a results
                    // file, or a step in the results view (a fit, a life unit, a plot or a box's value)
};

struct Rule {
  const char* id;
  const char* title;  // "" any
  const char* text;   // the text begins with it
  When when;
  const char* except = nullptr;  // a text that holds it is not this rule's
};

// The end of the refusal of a text that is not wholly a number, which only
// the box it was typed into gives (no command checks a box's text).
constexpr const char* kNoNumber = "\" is not a number)";

const Rule kRules[] = {
    {"a text that is no number refused where it was typed", "", "Sorry, Data Incorrect! (\"", When::kValueTyped},
    {"refused value", "", "Sorry, Data Incorrect!", When::kValueChecked, kNoNumber},
    {"no mean stress effect for a negative mean", "Mean Stress Effect", "Sorry, No mean stress effect for Sm < 0.",
     When::kValueChecked},
    {"local stress above Su", "Loading Data", "Attention! Local stress, Smax > Su. - Neglect?", When::kCalculate},
    {"immediate crack", "Loading Data", "Immidiate crack! (Nominal stress, Smax > Su)", When::kCalculate},
    {"a batch and the mean-stress option disagree", "Current Data Batch", "Data Without Mean Stress Effect! Continue?",
     When::kCalculate},
    {"nominal stress above Su", "Damage Calculation", "Nominal stress exceeds Su! Can't continue...", When::kCalculate},
    {"simulation without a random variable", "MCS Simulation", "Sorry, Insufficient number of random variables.",
     When::kSimulation},
    {"simulation summary", "MCS Simulation Results", " - No of Simulations:", When::kResultsShown},
    {"lives all of 1 cycle", "MCS Simulation", "Fatigue Life = 1 cycle!", When::kResultsShown},
    {"no life ends in a failure", "MCS Simulation", "No Fatigue Failure!", When::kResultsShown},
    {"too few lives for statistics", "MCS Simulation", " Insufficient Number of Simulations! ", When::kResultsShown},
    {"lives without spread", "MCS Simulation", "Deterministic Fatigue Life!", When::kResultsShown},
    {"a fitted life beyond the tail corrected", "MCS Simulation", "Data out-of-range!", When::kResultsShown},
    {"a failure probability below one in the sample corrected", "Reliability", "Sorry, Insufficient sampling!",
     When::kValueChecked},
    {"no loading database in the folder", "Loading Database", "File not found", When::kReadWithout},
    {"no material database in the folder", "Material Database", "File not found", When::kReadWithout},
    {"overwrite question", "Material Database", "Material Database already exists. Overwrite?", When::kEditOverFile},
    {"overwrite question of a save", "Material Database", "Overwrite the existing Fatigue Database?", When::kSaveOverFile},
    {"new set given up", "Fatifue Data", "Wuold you like to abandon the new data set?", When::kEditorLeft},
    {"a bound of the scatter refused", "Truncate Distribution", "X", When::kValueChecked},
    {"a batch that the loading type cannot use", "Current Data Batch", "Sorry, the data is incomplete!", When::kSelect},
    {"a batch number that names no batch left for Select", "Current Data Batch",
     "Sorry, the Loading Database holds no batch ", When::kSelect},
    {"no batch number left for Select", "Current Data Batch", "Sorry, no batch number was typed!", When::kSelect},
    {"a strain history taken as pseudostress", "Current Data Batch", "Strain will be transformed into pseudostress.",
     When::kSelect},
    {"a job's strain history taken again as pseudostress", "Current Data Batch",
     "Strain will be transformed into pseudostress.", When::kJobOpened},
    {"a job's strain history not taken again", "Opening an Existing Job", "Can't restore the Loading Data",
     When::kJobOpened},
    {"a job's stresses that their boxes refuse taken as they take them", "Opening an Existing Job",
     kStressesTakenText, When::kJobOpened},
    {"the database set given up for typed values", "Fatigue Data", "Would you like to abandon the data batch",
     When::kBoxEntered},
    {"the database batch given up for typed values", "Loading Data", "Would you like to abandon the data batch",
     When::kBoxEntered},
    {"a refused sample size", "Number of Simulations", "Sorry, Data is Incorrect!", When::kValueChecked},
    {"a database read elsewhere is edited only after its save", "Material Database",
     "Sorry, first you have to save the Database.", When::kEditElsewhere},
    {"changes of the material database lost", "", "Changes in Fatigue Database will be lost.", When::kChangesLost},
    {"a set that its inputs would refuse, taken", "", "Sorry, Data Incorrect!", When::kSetTaken, kNoNumber},
    {"a set deleted", "Material Database", "Delete the Marked Data Set?", When::kDeleteSet},
    {"a batch deleted", "Material Database", "Delete the Current Data Batch?", When::kDeleteSet},
    {"a refused coefficient of variation", "Coefficienf of Variation", "C.O.V. out of range", When::kValueChecked},
    {"a database batch given up for another law", "Loading Data", "Would you like to abandon the data batch",
     When::kPopupChoice},
    {"a Weibull or log-normal law chosen over a largest range of 0", "", "Sorry, Data Incorrect! (SS = 0)",
     When::kPopupChoice},
    {"a law whose converted R its box would refuse as shown", "Distribution Parameter (R)",
     "Sorry, Data Incorrect! The converted R = ",
     When::kPopupChoice},
    {"a law whose converted Q its box would refuse as shown", "Distribution Parameter (Q)",
     "Sorry, Data Incorrect! The converted Q = ",
     When::kPopupChoice},
    {"a batch's constant amplitude in other units", "Stress / Strain Change", "The current Data Batch cannot be converted.",
     When::kPopupChoice},
    {"no master curve over the load level for Weibull or log-normal", "Loading Data",
     "Master Curve cannot be determined for Load parameter if Weibull or Log-normal distribution is selected.",
     When::kBoxEntered},
    {"no master curve over the load level for Weibull or log-normal", "Loading Data",
     "Master Curve cannot be determined for Load parameter if Weibull or Log-normal distribution is selected.",
     When::kPopupChoice},
    {"a distribution asked of a batch without one", "Loading Data", "Sorry, There is no Distribution in the Data Batch!",
     When::kDefinition},
    {"a job's set gone from the database file of its folder", "Opening an Existing Job", "Can't restore the Fatigue Data",
     When::kSetGoneFromFile},
    {"too many test points", "Number of Data Points", "Max. number of data points is 51!", When::kValueChecked},
    {"too few test points", "Number of Data Points", "Min. number of data points is 2!", When::kValueChecked},
    {"test points dropped by a smaller count", "Number of Data Points", "Delete the last ", When::kValueChecked},
    {"a test point of the two left deleted", "Number of Data Points", "Sorry, can't delete more data points...",
     When::kTestDataButton},
    {"a test point deleted", "Delete data", "Do you want to delete data #", When::kTestDataButton},
    {"the test data saved before a new set", "Fatigue Test Data", "Save the current Fatigue Test Data to file?",
     When::kTestDataButton},
    {"the test data saved before a file is opened", "Fatigue Test Data", "Save the current Test Data to file?",
     When::kTestDataButton},
    {"a test point beyond the most", "Crack Loading", "Sorry, Can't edit more than 51 Data Points...",
     When::kTestDataButton},
    {"a fit under the name of another set", "Crack Loading", "Sorry, Can't save the data...", When::kTestDataButton},
    {"test data asked while the database is browsed", "Fatigue Test Data",
     "The test data of a set open only while the Data-Base is edited:", When::kTestDataAsked},
    {"test data asked with no set marked", "Fatigue Test Data", "Click a cell of the set first, then Test Data.",
     When::kTestDataAsked},
    // A fitted line that does not fall is refused at every drawing of the diagram.
    {"test data that the fit or the database refuses", "", "Sorry, Data Incorrect!", When::kTestDataButton,
     kNoNumber},
    {"a test point refused by the fit", "", "Sorry, Data # ", When::kTestDataButton},
    {"a strength or ratio refused by the fit", "", "Sorry, value of ", When::kTestDataButton},
    {"the main screen printed with the results", "Printing Results", "Would you like to print also the main screen?",
     When::kPrintResults},
    {"the main screen's bitmap named", "Printing Results", "The main screen will be printed to file: ", When::kPrintResults},
    {"no help file", "Help", "The help file ", When::kHelp},
    {"the changes of the material database lost at the end", "Exit Program",
     "Changes in the Fatigue Database will be lost!", When::kEndAsked},
};

// Titles are compared without the blanks around them.
std::string Trimmed(const std::string& t) {
  const size_t first = t.find_first_not_of(' ');
  return first == std::string::npos ? "" : t.substr(first, t.find_last_not_of(' ') - first + 1);
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) || fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

bool Clicked(const Step& step, const char* control, int index = -1) {
  return step.act == Act::kClick && step.control == control && step.index == index;
}

// The commands that check the job's values: Calculate, and the step
// buttons of the problem definition and the data services (their "&Run"
// calculates, their "&Next" checks the inputs on the way), and the
// simulation's OK, which calculates the life of every run.
bool Calculates(const Step& step) {
  return (step.act == Act::kMenu && step.control == "mnu_calculate") || Clicked(step, "Cmd_analysis_next") ||
         Clicked(step, "cmd_analysis_done") || Clicked(step, "cmd_data_next") || Clicked(step, "cmd_MCS_opt", 0);
}

// A value typed in the step or in the modal window it opened.
bool Types(const Step& step) {
  if (step.act == Act::kType) return true;
  for (const Step& inner : step.inner)
    if (Types(inner)) return true;
  return false;
}

bool Holds(When when, const Step& step, const BeforeStep& before) {
  switch (when) {
    case When::kValueChecked:
      return Types(step) || before.boxHadFocus || step.act == Act::kKey || Calculates(step) ||
             Clicked(step, "cmd_MCS_opt", 0);
    case When::kValueTyped:
      return Types(step) || before.boxHadFocus || step.act == Act::kKey;
    case When::kCalculate:
      return Calculates(step);
    case When::kSimulation:
      return Clicked(step, "cmd_MCS_opt", 0);
    case When::kReadWithout: {
      const char* file = before.fatigueService ? "duvak.dat" : "duvdt.dat";
      return Clicked(step, "cmd_data_do") && before.readSelected && !fs::exists(fs::path(before.folderShown) / file);
    }
    case When::kEditOverFile:
      return Clicked(step, "cmd_data_do") && before.editSelected && before.fatigueService &&
             fs::exists(fs::path(before.folderShown) / "duvak.dat");
    case When::kSaveOverFile:
      return Clicked(step, "cmd_data_do") && before.saveSelected && before.fatigueService &&
             fs::exists(fs::path(before.folderShown) / "duvak.dat");
    case When::kEditorLeft:
      return before.fatigueEditorUp;
    case When::kSelect:
      return Clicked(step, "Cmd_Load_Db_OK");
    case When::kEditElsewhere:
      return Clicked(step, "cmd_data_do") && before.editSelected && before.fatigueService && before.fatigueDbLoaded &&
             !SameFolder(before.folderShown, before.fatigueDbFolder);
    case When::kChangesLost:
      return before.fatigueDbChanged && (Clicked(step, "cmd_data_do") || step.act == Act::kOpenJob);
    case When::kDeleteSet:
      return Clicked(step, "cmd_Fatigue_Db_Del");
    case When::kSetTaken:
      return Clicked(step, "cmd_fatigue_Db_OK");
    case When::kPopupChoice:
      return step.act == Act::kRightClick && !step.popup.empty() && step.popup != kNoChoice;
    case When::kDefinition:
      return Clicked(step, "Cmd_analysis_next") || Clicked(step, "cmd_analysis_done");
    case When::kBoxEntered:
      return step.act == Act::kType || step.act == Act::kClick || step.act == Act::kKey;
    case When::kJobOpened:
      return step.act == Act::kOpenJob;
    case When::kPrintResults:
      return step.act == Act::kPrint && step.window == Window::kSecond &&
             (step.control == "mnu_prt_form" || step.control == "mnu_tobmp");
    case When::kHelp:
      return step.act == Act::kMenu && step.control == "mnu_hlp_ind";
    case When::kEndAsked:
      return AsksTheEnd(step);
    case When::kResultsShown:
      return Clicked(step, "cmd_MCS_opt", 0) || step.window == Window::kSecond ||
             (step.act == Act::kMenu && (step.control == "mnu_MCSres_L" || step.control == "mnu_MCSres_O"));
    case When::kSetGoneFromFile:
      return step.act == Act::kOpenJob && JobSetGoneFromItsFile(before.roadFolder / step.text);
    case When::kTestDataAsked:
      return Clicked(step, "cmd_fatigue_Db_Test");
    case When::kTestDataButton:
      return step.window == Window::kSecond &&
             ((step.act == Act::kClick && step.control.rfind("cmd_CLO_", 0) == 0) ||
              (step.act == Act::kRightClick && step.control == "pic_diag"));
  }
  return false;
}

}  // namespace

// Open writes no database file, so the file read after an Open is the one
// the Open read.
bool JobSetGoneFromItsFile(const fs::path& job) {
  std::string error;
  const std::optional<JobFile> j = ReadJobFile(job.string(), error);
  if (!j || j->MaterialSource != 1) return false;
  auto db = std::make_unique<FatigueDatabase>();
  FatigueDbState st;
  st.DatabaseDir = j->FatigueDbFolder;
  FakeHost host;
  if (!ReadFatigueDatabase(*db, st, host, false)) return true;
  return !FatigueSetRestorable(JobSourcesOf(*j), *db, st);
}

BeforeStep StateBeforeStep(RoadUser& user) {
  FormMain& main = user.Main();
  BeforeStep b;
  b.roadFolder = user.Folders().root();
  // The box with the focus in the window worked in (the results view's boxes are the second window's).
  b.boxHadFocus = dynamic_cast<TextBox*>(main.ActiveControl()) != nullptr ||
                  (main.formShow().Visible() && dynamic_cast<TextBox*>(main.formShow().ActiveControl()) != nullptr);
  b.fatigueEditorUp = main.fatigueDb().frm_Fatigue_Dbase.IsShowing();
  DataServicePanel& ds = main.dataService();
  b.readSelected = ds.chk_Read_Dbase.Value();
  b.editSelected = ds.chk_Edit_Dbase.Value();
  b.fatigueService = main.state().fatigueDbState.DataServiceMode == 2;
  b.folderShown = ds.Dir1.Path();
  const FatigueDbState& st = main.state().fatigueDbState;
  b.fatigueDbFolder = st.FatigueDbOwnFolder;
  b.saveSelected = ds.chk_Save_Dbase.Value();
  b.fatigueDbLoaded = st.FatigueBatchCount > 0;
  // A value typed into its editor and still in hand is taken before a
  // command that would replace the database: it may be the change.
  b.fatigueDbChanged = st.FatigueDbModified != 0 || TypedCellInHand(main);
  return b;
}

std::string AllowingRule(const Step& step, const BeforeStep& before, const ShownMessage& m) {
  for (const Rule& r : kRules) {
    if (*r.title && Trimmed(m.title) != r.title) continue;
    if (m.text.rfind(r.text, 0) != 0) continue;
    if (r.except && m.text.find(r.except) != std::string::npos) continue;
    if (Holds(r.when, step, before)) return r.id;
  }
  return "";
}

}  // namespace roads
