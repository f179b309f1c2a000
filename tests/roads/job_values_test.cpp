// The resave check of the roads: a job opened in a program started anew and
// saved straight away is the file it was opened from, but for a set gone
// from the database file of the job's folder, which Open keeps as typed in.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "material/fatigue_db_file.h"
#include "material/fatigue_db_records.h"
#include "roads/allowed_messages.h"
#include "roads/job_values.h"
#include "shell/job_file_format.h"
#include "shell/job_fixtures.h"
#include "support/fake_host.h"
#include "support/scoped_folder.h"

namespace roads {
namespace {

// A job whose S-N data are set `set` (a 0-based column) of batch `batch`
// (source 1) or typed in (source 2).
JobFile JobOnSet(int16_t source, int16_t batch, int16_t set) {
  JobFile j = JobFileOf(*TypedInConstantAmplitudeJob());
  j.MaterialName = "AlMg3";
  j.MaterialSource = source;
  j.UsedFatigueBatch = batch;
  j.UsedFatigueSet = set;
  j.Se = 60;
  return j;
}

TEST(ResaveCheck, OnlyASetGoneFromItsFileMayComeBackTypedIn) {
  const JobFile saved = JobOnSet(1, 1, 0);
  JobFile typedIn = saved;
  typedIn.MaterialSource = 2;
  JobFile typedInOtherSe = typedIn;
  typedInOtherSe.Se = 61;
  const std::string savedText = JobFileBytes(saved);
  std::string blankMore = savedText;
  blankMore.insert(blankMore.find("\"AlMg3\""), " ");
  struct Case {
    const char* name;
    std::string again;
    bool setGone;
    std::vector<std::string> expected;
  } cases[] = {
      {"the same file", savedText, false, {}},
      {"the set gone, typed in", JobFileBytes(typedIn), true, {}},
      {"the set there, typed in", JobFileBytes(typedIn), false, {"record 10, item 1: 2 instead of 1"}},
      {"the set gone, kept as a set", savedText, true, {"record 10, item 1: 1 instead of 2"}},
      {"the set gone, typed in with another Se", JobFileBytes(typedInOtherSe), true,
       {"record 11, item 1: 61 instead of 60"}},
      {"the set there, other bytes only", blankMore, false, {"the same items in other bytes"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ResaveDifferences(savedText, c.again, c.setGone), c.expected) << c.name;
}

TEST(ResaveCheck, ASetIsGoneWhereTheDatabaseFileOfTheJobsFolderLacksItAtItsPlace) {
  ScopedTempFolder withDb("resave_db"), withoutDb("resave_nodb");
  auto db = std::make_unique<FatigueDatabase>();
  FatigueDbState st;
  st.DatabaseDir = withDb.path().string();
  st.FatigueBatchCount = 1;
  db->FdbSetCount[1] = 2;
  for (int s = 1; s <= 2; ++s) {
    db->FdbSetName[1][s] = "Set " + std::to_string(s);
    db->FdbSe[1][s] = 100;
    db->FdbNo[1][s] = 2000000;
    db->FdbM[1][s] = 5;
    db->FdbPn[1][s] = 50;
    db->FdbSu[1][s] = 300;
    db->FdbSy[1][s] = 200;
  }
  FakeHost host;
  ASSERT_TRUE(WriteFatigueDatabase(*db, st, host, false));
  // A job's name is that of the set it took; another name at its place is
  // another set (one before it was deleted or inserted).
  struct Case {
    const ScopedTempFolder* folder;
    int16_t source, batch, set;
    const char* name;
    bool gone;
  } cases[] = {
      {&withDb, 1, 1, 0, "Set 1", false},    {&withDb, 1, 1, 1, "Set 2", false},
      {&withDb, 1, 1, 2, "Set 3", true},     {&withDb, 1, 2, 0, "Set 1", true},
      {&withDb, 1, 1, 0, "Set 2", true},     {&withDb, 1, 1, 1, "Set 1", true},
      {&withDb, 2, 1, 5, "Set 6", false},    {&withDb, 2, 1, 0, "AlMg3", false},
      {&withoutDb, 1, 1, 0, "Set 1", true},  {&withoutDb, 2, 1, 0, "Set 1", false},
  };
  for (const Case& c : cases) {
    JobFile job = JobOnSet(c.source, c.batch, c.set);
    job.MaterialName = c.name;
    job.FatigueDbFolder = c.folder->path().string();
    withDb.Write("job.sns", JobFileBytes(job));
    EXPECT_EQ(JobSetGoneFromItsFile(withDb.path() / "job.sns"), c.gone)
        << "source " << c.source << ", batch " << c.batch << ", set " << c.set << ", " << c.name
        << (c.folder == &withoutDb ? ", no database" : "");
  }
}

}  // namespace
}  // namespace roads
