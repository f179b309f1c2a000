#include "shell/ui/results_on_show.h"

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/diagram_services.h"
#include "diagrams/ui/result_frames_panel.h"
#include "montecarlo/calculation_inputs.h"
#include "program_state.h"
#include "shell/long_work.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "shell/ui/warranty_dialog.h"

namespace {

// Whether the main window shows a result: the life label, the damage bars
// or the report's menu item.
bool SimulationResultsShown(FormMain& main) {
  return main.dataBox().Result.Visible() || main.results().Pic_Dam.Visible() || main.menus().mnu_report.Enabled();
}

}  // namespace

void TakeAwayOutdatedResults(FormMain& main) {
  ProgramState& s = main.state();
  // Work under way keeps its own results until it ends (nothing may change
  // what it reads meanwhile).
  if (LongWorkRuns(s.shellState)) return;
  if (!CalculatedResultsOutdated(s)) {
    // A simulation's reference life and report on the main window go with
    // the job its runs read, like a calculation's life.
    if (SimulationResultsShown(main) && SimulatedResultsOutdated(s)) HideStaleResults(main);
    return;
  }
  ForgetCalculatedInputs(s);
  HideStaleResults(main);
  ResultFramesPanel& rf = main.results();
  if (rf.frm_master.Visible()) {
    // The input view under the master curve comes back, Calculate with it.
    rf.frm_master.SetVisible(false);
    rf.frm_master1.SetVisible(false);
    main.menus().mnu_calculate.SetEnabled(true);
  }
}

void InstallResultsOnShowCheck(FormMain& main) {
  const auto check = [&main] { TakeAwayOutdatedResults(main); };
  main.afterHandlers = check;
  main.formShow().afterHandlers = check;
  main.dialog().afterHandlers = check;
}
