#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "montecarlo/ui/random_variable_dialog.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "support/text_lines.h"
#include "support/user_road.h"

// The steps of the headless tests that define, simulate and report a
// probabilistic job.

// A log-normal scatter of the endurance limit with coefficient of variation
// `cov`, through its tag and the random-variable dialog.
inline void GiveSeScatter(Program& p, const std::string& cov) {
  RandomVariableDialog& dlg = p.main.formShow().randomVariables();
  p.host.onModal = [&] {
    Press(dlg.chk_distr(3));
    Enter(dlg.txt_distr(0), cov);
    Press(dlg.cmd_ok);
  };
  Press(p.main.snInputs().dN_distr(0));
  p.host.onModal = nullptr;
}

// The scatter of coefficient of variation 0.1, whose tag reads "{L10}".
inline void GiveSeAScatter(Program& p) {
  GiveSeScatter(p, "0.1");
  EXPECT_EQ(p.main.snInputs().dN_distr(0).Caption(), "{L10}");
}

// A constant-amplitude single case made probabilistic with a scatter of Se,
// its loading named "Rig load".
inline void DefineRigLoadJob(Program& p) {
  Press(p.main.problemDefinition().chk_end_limit);
  Press(p.main.problemDefinition().Cmd_analysis_next);
  GiveSeAScatter(p);
  Enter(p.main.dataBox().Loadt, "Rig load");
}

// "&Calculate" on a probabilistic job, 200 runs, the summary of the lives
// answered: the results view comes up.
inline void Simulate(Program& p) {
  Choose(p.main.menus().mnu_calculate);
  Enter(p.main.mcsOptions().No_simult, "200");
  Press(p.main.mcsOptions().cmd_MCS_opt(0));
  ASSERT_TRUE(p.main.formShow().Visible()) << p.host.Transcript();
  p.host.messages.clear();
}

// Whether the second window offers its summary report.
inline bool ReportOffered(FormShow& show) { return show.mnu_prt_res.Visible() && show.mnu_prt_res.IsEnabledInMenu(); }

// The lines of the report written by the second window's "to &File...".
inline std::vector<std::string> WrittenReport(Program& p, const std::string& path) {
  p.host.saveAnswers.push_back(path);
  Choose(p.main.formShow().mnu_prt_file);
  return FileLines(path);
}
