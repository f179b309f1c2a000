/*
 * Drives the fatigue database editor by real clicks and typing, so that a set is typed and left
 * unsaved. The asserts check that each window opens in turn, and that the program ends with the
 * database marked modified and no message shown.
 */
#include "real_input/changed_fatigue_db.h"

#include <gtest/gtest.h>

#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "shell/ui/main_menus.h"

namespace real_input {

void ChangeTheFatigueDatabase(RealProgram& p) {
  User& user = p.user;
  FormMain& main = p.main;
  p.watchdog.Step("a set typed into a new fatigue database");
  user.Choose(main.menus().mnu_fatigue);
  DataServicePanel& ds = main.dataService();
  ASSERT_TRUE(ds.frm_data_serv.IsShowing());
  ASSERT_EQ(ds.chk_new_Dbase.Value(), 1);
  user.Click(ds.chk_Edit_Dbase);
  user.Click(ds.cmd_data_do);
  FatigueDbPanel& db = main.fatigueDb();
  ASSERT_TRUE(db.frm_Fatigue_Dbase.IsShowing());
  user.TypeOver("Steels");
  // Each value is picked by its row's numeric value, so this array's order must follow FdbRow's
  // numbering.
  const char* const set[] = {"S355", "50", "2E+6", "3.5", "-1", "50", "355", "510"};
  for (FdbRow row : {FdbRow::Name, FdbRow::Se, FdbRow::No, FdbRow::M, FdbRow::R, FdbRow::Pn, FdbRow::Sy, FdbRow::Su})
    user.Retype(db.Cell(row, 0), set[static_cast<int>(row)]);
  user.Click(db.cmd_Fatigue_Db_Cancel);  // " E&xit"
  ASSERT_TRUE(ds.frm_data_serv.IsShowing());
  user.Click(ds.cmd_data_cancel);
  // A value of 1 here means the typed set is held as an unsaved change.
  ASSERT_EQ(p.state.fatigueDbState.FatigueDbModified, 1);
  ASSERT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
}

}  // namespace real_input
