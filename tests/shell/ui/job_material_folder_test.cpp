// A job on a set of the fatigue database names the folder of the database
// the set was taken from, whatever database the data services read, made or
// edited after, and opens again on that set, in a program started anew and in
// the one that made it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "material/fatigue_db_file.h"
#include "material/fatigue_db_records.h"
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

void PutDatabase(const fs::path& folder, FatigueDatabase& db, int batches) {
  fs::create_directories(folder);
  FatigueDbState st;
  st.FatigueBatchCount = static_cast<int16_t>(batches);
  st.DatabaseDir = folder.string();
  FakeHost host;
  ASSERT_TRUE(WriteFatigueDatabase(db, st, host)) << host.Transcript();
}

class JobMaterialFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    FatigueDatabase a;
    PutFatigueBatch(a, 1, "Alpha steels", {{"S355", 50, 3.5f, 355, 510, 2000000}, {"S235", 80, 4, 235, 360, 2000000}});
    PutFatigueBatch(a, 2, "Alpha welds", {{"FAT71", 36, 3, 355, 510, 5000000}});
    PutDatabase(alpha, a, 2);
    FatigueDatabase b;
    PutFatigueBatch(b, 1, "Beta alloys", {{"AlMg3", 30, 5, 80, 180, 10000000}, {"Ti6Al4V", 200, 6, 830, 900, 1000000},
                                   {"42CrMo4", 240, 8, 650, 900, 2000000}});
    PutDatabase(beta, b, 1);
    fs::create_directories(empty);
  }

  std::string Job() const { return (folder.path() / "job.sns").string(); }

  // The material data services opened on the folder `where`.
  static DataServicePanel& MaterialServices(Program& p, const fs::path& where) {
    Choose(p.main.menus().mnu_fatigue);
    DataServicePanel& ds = p.main.dataService();
    ds.Dir1.SetPath(where.string());
    return ds;
  }

  // Set `set` (0-based) of batch `batch` of the database in `where`, read,
  // browsed and taken by the browser's Select.
  static void TakeSet(Program& p, const fs::path& where, int batch, int set) {
    DataServicePanel& ds = MaterialServices(p, where);
    Press(ds.cmd_data_do);  // read
    Press(ds.cmd_data_do);  // browse
    FatigueDbPanel& b = p.main.fatigueDb();
    for (int i = 1; i < batch; ++i) Press(b.cmd_fatigue_Db_Next);
    Press(b.Text2(set));
    Press(b.cmd_fatigue_Db_OK);
    ASSERT_EQ(p.state.fatigueDbState.UsedFatigueBatch, batch) << p.host.Transcript();
    ASSERT_EQ(p.state.fatigueDbState.UsedFatigueSet, set) << p.host.Transcript();
  }

  static std::string Calculate(Program& p) {
    if (!p.main.snInputs().frm_SN.IsShowing()) Choose(p.main.menus().mnu_calculations);
    Choose(p.main.menus().mnu_calculate);
    EXPECT_TRUE(p.main.dataBox().Result.IsShowing()) << p.host.Transcript();
    return p.main.dataBox().Result.Caption();
  }

  ScopedCurrentFolder folder{"job_material_folder_test"};
  const fs::path alpha = folder.path() / "alpha";
  const fs::path beta = folder.path() / "beta";
  const fs::path empty = folder.path() / "empty";
};

// What the data services do after the set was taken, in `where`: read the
// database there, or make a new one there (left at once).
enum class After { kRead, kNew };

// A set taken from one folder's database, then another database read or
// made in another folder: the job names the set's folder and batch, and
// opens on that set again without a word, in a program started anew and in
// the one that made it; the data services open on the set's folder.
TEST_F(JobMaterialFolder, TheJobNamesTheFolderOfItsSetWhateverDatabaseCameLater) {
  struct Case {
    const char* name;
    int batch, set;
    bool fromBeta;
    After after;
    const char* where;  // "alpha", "beta", "empty" or "" for the job's own folder
  };
  const Case cases[] = {
      {"beta's set 3, alpha read", 1, 2, true, After::kRead, "alpha"},
      {"alpha's batch 2, beta read", 2, 0, false, After::kRead, "beta"},
      {"beta's set 1, a new database in the job's folder", 1, 0, true, After::kNew, ""},
      {"alpha's set 1, a new database in an empty folder", 1, 0, false, After::kNew, "empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path from = c.fromBeta ? beta : alpha;
    const fs::path where = *c.where ? folder.path() / c.where : folder.path();
    Program made;
    TakeSet(made, from, c.batch, c.set);
    const MaterialData taken = made.state.materialData;
    DataServicePanel& ds = MaterialServices(made, where);
    if (c.after == After::kNew) Press(ds.chk_new_Dbase);
    Press(ds.cmd_data_do);
    if (c.after == After::kNew) Press(made.main.fatigueDb().cmd_Fatigue_Db_Cancel);
    if (ds.frm_data_serv.IsShowing()) Press(ds.cmd_data_cancel);
    ASSERT_TRUE(made.host.messages.empty()) << made.host.Transcript();
    SaveJobAs(made, Job());

    Program anew;
    OpenJobFile(anew, Job());
    EXPECT_TRUE(anew.host.messages.empty()) << anew.host.Transcript();
    const FatigueDbState& st = anew.state.fatigueDbState;
    EXPECT_EQ(anew.state.materialData.MaterialSource, 1);
    EXPECT_EQ(st.UsedFatigueBatch, c.batch);
    EXPECT_EQ(st.UsedFatigueSet, c.set);
    EXPECT_EQ(fs::path(st.FatigueDbOwnFolder), from);
    EXPECT_EQ(fs::path(st.DataDirectory[2]), from);
    EXPECT_EQ(anew.state.materialData, taken);

    made.host.messages.clear();
    OpenJobFile(made, Job());
    EXPECT_TRUE(made.host.messages.empty()) << made.host.Transcript();
    EXPECT_EQ(made.state.materialData.MaterialSource, 1);
    EXPECT_EQ(fs::path(made.state.fatigueDbState.FatigueDbOwnFolder), from);
  }
}

// A set given up for typed-in data: the job names the folder of the database
// read last, as the data services show it.
TEST_F(JobMaterialFolder, TypedInDataNameTheFolderReadLast) {
  Program made;
  TakeSet(made, beta, 1, 2);
  DataServicePanel& ds = MaterialServices(made, alpha);
  Press(ds.cmd_data_do);
  if (ds.frm_data_serv.IsShowing()) Press(ds.cmd_data_cancel);
  Choose(made.main.menus().mnu_target);
  Press(made.main.problemDefinition().cmd_analysis_cancel);
  Choose(made.main.menus().mnu_calculations);
  made.host.QueueAnswer(kAnswerYes);  // abandon the data batch
  Enter(made.main.snInputs().SNmt, "5");
  ASSERT_EQ(made.state.materialData.MaterialSource, 2) << made.host.Transcript();
  SaveJobAs(made, Job());
  Program anew;
  OpenJobFile(anew, Job());
  EXPECT_TRUE(anew.host.messages.empty()) << anew.host.Transcript();
  EXPECT_EQ(fs::path(anew.state.fatigueDbState.DataDirectory[2]), alpha);
}

}  // namespace
