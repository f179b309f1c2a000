#include "roads/allowed_messages.h"

#include <filesystem>

#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "program_state.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// When a message may come.
enum class When {
  kValueChecked,    // a value typed, its box left, or the values checked by Calculate or the definition's Run/OK
  kCalculate,       // "&Calculate" (or Run on the problem definition)
  kSimulation,      // the simulation options' OK
  kReadWithout,     // the data services' Open in a folder without that database's file
  kEditOverFile,    // the data services' Edit in a folder that holds a material database
  kEditorLeft,      // the fatigue database frame was up: the new set typed there may be given up
  kSelect,          // the loading database browser's Select
  kMaterialTyped,   // a value typed into a box of the S-N data, or the focus put there by its label
};

struct Rule {
  const char* id;
  const char* title;  // "" any
  const char* text;   // the text begins with it
  When when;
};

const Rule kRules[] = {
    {"refused value", "", "Sorry, Data Incorrect!", When::kValueChecked},
    {"no mean stress effect for a negative mean", " Mean Stress Effect", "Sorry, No mean stress effect for Sm < 0.",
     When::kValueChecked},
    {"local stress above Su", "Loading Data", "Attention! Local stress, Smax > Su. - Neglect?", When::kCalculate},
    {"immediate crack", "Loading Data", "Immidiate crack! (Nominal stress, Smax > Su)", When::kCalculate},
    {"nominal stress above Su", " Damage Calculation", "Nominal stress exceeds Su! Can't continue...", When::kCalculate},
    {"simulation without a random variable", "MCS Simulation", "Sorry, Insufficient number of random variables.",
     When::kSimulation},
    {"simulation summary", "MCS Simulation Results", " - No of Simulations:", When::kSimulation},
    {"no loading database in the folder", "Loading Database", "File not found", When::kReadWithout},
    {"no material database in the folder", "Material Database", "File not found", When::kReadWithout},
    {"overwrite question", "Material Database", "Material Database already exists. Overwrite?", When::kEditOverFile},
    {"new set given up", "Fatifue Data", "Wuold you like to abandon the new data set?", When::kEditorLeft},
    {"a bound of the scatter refused", "Truncate Distribution", "X", When::kValueChecked},
    {"a batch that the loading type cannot use", "  Current Data Batch", "Sorry, the data is incomplete!", When::kSelect},
    {"the database set given up for typed values", " Fatigue Data", "Would you like to abandon the data batch",
     When::kMaterialTyped},
};

bool Clicked(const Step& step, const char* control, int index = -1) {
  return step.act == Act::kClick && step.control == control && step.index == index;
}

// The commands that check the job's values: Calculate, and the step
// buttons of the problem definition and the data services (their "&Run"
// calculates, their "&Next" checks the inputs on the way).
bool Calculates(const Step& step) {
  return (step.act == Act::kMenu && step.control == "mnu_calculate") || Clicked(step, "Cmd_analysis_next") ||
         Clicked(step, "cmd_analysis_done") || Clicked(step, "cmd_data_next");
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
      return Types(step) || before.boxHadFocus || Calculates(step) || Clicked(step, "cmd_MCS_opt", 0);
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
    case When::kEditorLeft:
      return before.fatigueEditorUp;
    case When::kSelect:
      return Clicked(step, "Cmd_Load_Db_OK");
    case When::kMaterialTyped:
      return step.act == Act::kType || step.act == Act::kClick;
  }
  return false;
}

}  // namespace

BeforeStep StateBeforeStep(FormMain& main) {
  BeforeStep b;
  b.boxHadFocus = dynamic_cast<TextBox*>(main.ActiveControl()) != nullptr;
  b.fatigueEditorUp = main.fatigueDb().frm_Fatigue_Dbase.IsShowing();
  DataServicePanel& ds = main.dataService();
  b.readSelected = ds.chk_Read_Dbase.Value();
  b.editSelected = ds.chk_Edit_Dbase.Value();
  b.fatigueService = main.state().fatigueDbState.DataServiceMode == 2;
  b.folderShown = ds.Dir1.Path();
  return b;
}

std::string AllowingRule(const Step& step, const BeforeStep& before, const ShownMessage& m) {
  for (const Rule& r : kRules) {
    if (*r.title && m.title != r.title) continue;
    if (m.text.rfind(r.text, 0) != 0) continue;
    if (Holds(r.when, step, before)) return r.id;
  }
  return "";
}

}  // namespace roads
