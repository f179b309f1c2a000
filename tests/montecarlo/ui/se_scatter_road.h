#pragma once

#include <gtest/gtest.h>

#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/random_variable_dialog.h"
#include "shell/ui/form_show.h"
#include "support/user_road.h"

// A log-normal scatter of the endurance limit with a coefficient of
// variation of 0.1, through its tag and the random-variable dialog.
inline void GiveSeAScatter(Program& p) {
  RandomVariableDialog& dlg = p.main.formShow().randomVariables();
  p.host.onModal = [&] {
    Press(dlg.chk_distr(3));
    Enter(dlg.txt_distr(0), "0.1");
    Press(dlg.cmd_ok);
  };
  Press(p.main.snInputs().dN_distr(0));
  p.host.onModal = nullptr;
  EXPECT_EQ(p.main.snInputs().dN_distr(0).Caption(), "{L10}");
}
