// A master curve over the endurance limit of a fatigue-database set whose
// range is still empty: the program opens the upper end for entry, typed
// over the set, and never asks on its own whether to give the set up.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/problem_definition_panel.h"
#include "material/steel_sets.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

namespace fs = std::filesystem;

// Calculate refuses the empty range and opens its upper end; a job saved so
// opens in a program started anew with the upper end open: no question
// about the set either time, and the set stays the job's.
TEST(EmptyEnduranceLimitRange, OverADatabaseSetTheUpperEndIsOpenedWithoutAQuestion) {
  ScopedCurrentFolder folder{"empty_endurance_limit_range"};
  const fs::path dbFolder = folder.path() / "steels";
  fs::create_directory(dbFolder);
  WriteSteelsDatabase(dbFolder);
  Program p;
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  Press(pd.chk_master);
  Press(pd.chk_end_limit);
  Press(pd.Cmd_analysis_next);
  Choose(p.main.menus().mnu_fatigue);
  DataServicePanel& ds = p.main.dataService();
  ds.Dir1.SetPath(dbFolder.string());
  Press(ds.cmd_data_do);  // read
  Press(ds.cmd_data_do);  // browse
  FatigueDbPanel& db = p.main.fatigueDb();
  Press(db.Text3(0));
  Press(db.cmd_fatigue_Db_OK);
  ASSERT_EQ(p.state.materialData.MaterialSource, 1) << p.host.Transcript();
  ASSERT_EQ(p.state.materialData.SeFrom, p.state.materialData.SeTo);
  p.host.messages.clear();

  SnFramePanel& sn = p.main.snInputs();
  Choose(p.main.menus().mnu_calculate);
  ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
  EXPECT_EQ(p.host.messages[0].title, " Max & Min Endurance Limit");
  EXPECT_EQ(p.main.ActiveControl(), &sn.SNset(1));
  EXPECT_EQ(p.state.materialData.MaterialSource, 1);

  const std::string job = (folder.path() / "range.sns").string();
  SaveJobAs(p, job);
  Program anew;
  OpenJobFile(anew, job);
  for (const FakeHost::Message& m : anew.host.messages)
    EXPECT_EQ(m.text.find("abandon"), std::string::npos) << anew.host.Transcript();
  EXPECT_EQ(anew.main.ActiveControl(), &anew.main.snInputs().SNset(1));
  EXPECT_EQ(anew.state.materialData.MaterialSource, 1);
}

}  // namespace
