// The check of the test data files a road saves: the set saved against the
// set that the editor of a program started anew opens from the file.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "roads/headless_user.h"
#include "roads/road_folders.h"
#include "roads/road_run.h"
#include "roads/road_text.h"
#include "roads/test_data_file_check.h"
#include "support/scoped_folder.h"

namespace roads {
namespace {

// Builds the set that the road kSavedByNew types. Points sit at indexes 1 to 3 and are all flagged
// used, with Sy 355, Su 510, reference life 2000000 and the name "Weld W1".
TestDataSet ThreePoints() {
  TestDataSet s;
  s.TestPointCount = 3;
  const float stresses[] = {300, 210, 150};
  const int32_t lives[] = {50000, 250000, 1200000};
  for (int k = 1; k <= 3; ++k) {
    s.TestStress[k] = stresses[k - 1];
    s.TestLife[k] = lives[k - 1];
    s.TestPointUsed[k] = 1;
  }
  s.TestSy = 355;
  s.TestSu = 510;
  s.TestDataName = "Weld W1";
  s.TestRefLife = 2000000;
  return s;
}

TEST(TestDataFileCheck, EveryPointTextAndTheFitAreCompared) {
  const TestDataSet saved = ThreePoints();
  // A set compared with itself gives the empty text, which means no difference.
  EXPECT_EQ(TestDataDifference(saved, saved, true), "");
  struct Case {
    void (*change)(TestDataSet&);
    const char* said;
  };
  const Case cases[] = {
      {[](TestDataSet& s) { s.TestStress[2] = 211; }, "point 2's stress 210 saved, 211 opened"},
      {[](TestDataSet& s) { s.TestLife[3] = 1300000; }, "point 3's life"},
      {[](TestDataSet& s) { s.TestPointUsed[1] = 0; }, "point 1's flag"},
      {[](TestDataSet& s) { s.TestPointCount = 2; }, "count 3 saved, 2 opened"},
      {[](TestDataSet& s) { s.TestSu = 500; }, "Su 510 saved, 500 opened"},
      {[](TestDataSet& s) { s.TestStressRatio = 0.1f; }, "R 0 saved"},
      {[](TestDataSet& s) { s.TestHeaderLines[1] = "rig 2"; }, "header text 1"},
      {[](TestDataSet& s) { s.TestDataName = "tests_1"; }, "name Weld W1 saved, tests_1 opened"},
      {[](TestDataSet& s) { s.TestStress[1] = 100; }, "fitted slope"},
  };
  // Each case starts from an unchanged copy, so only its one field differs. The last case moves
  // point 1's stress from 300 to 100, which changes the fitted line, so the fit itself must be
  // compared.
  for (const Case& c : cases) {
    TestDataSet opened = saved;
    c.change(opened);
    EXPECT_NE(TestDataDifference(saved, opened, true).find(c.said), std::string::npos)
        << c.said << " in: " << TestDataDifference(saved, opened, true);
  }
  // A file of another name than the set's gives its own name.
  TestDataSet renamed = saved;
  // With `named` false, the name is not compared, so a set read back under the file's own name
  // "tests_1" shows no difference.
  renamed.TestDataName = "tests_1";
  EXPECT_EQ(TestDataDifference(saved, renamed, false), "");
}

// Three points typed into the editor of a new set of the user's database,
// fitted, and saved by "&New" before a new set is begun.
const char* const kSavedByNew =
    "  1. menu mnu_fatigue\n"
    "  2. folder list to \"alpha\"\n"
    "  3. click cmd_data_do\n"
    "  4. click chk_Edit_Dbase\n"
    "  5. click cmd_data_do\n"
    "  6. click Text2(2)\n"
    "  7. click cmd_fatigue_Db_Test\n"
    "  8. type \"355\" into second window's txt_points(1)\n"
    "  9. type \"510\" into second window's txt_points(2)\n"
    "  10. type \"3\" into second window's txt_points(0)\n"
    "  11. click second window's txt_CLOx(0)\n"
    "  12. type \"300.00\" into second window's txt_CLOx(0)\n"
    "  13. type \"5.000E+04\" into second window's txt_CLOn(0)\n"
    "  14. type \"210.00\" into second window's txt_CLOx(1)\n"
    "  15. type \"2.500E+05\" into second window's txt_CLOn(1)\n"
    "  16. type \"150.00\" into second window's txt_CLOx(2)\n"
    "  17. type \"1.200E+06\" into second window's txt_CLOn(2)\n"
    "  18. click second window's cmd_CLO_OK \"&Fit\"\n"
    "  19. click second window's cmd_CLO_Del \"&New\" with the file \"tests_1.sft\" [answer Yes]\n";

// Runs the road through a headless user and checks that the saved file, opened anew, matches the
// set. It then edits the file and expects the same check to fail.
TEST(TestDataFileCheck, AFileOpenedAnewThatIsNotTheSetSavedFails) {
  RoadFolders folders;
  HeadlessUser user(folders);
  RoadRun run;
  Road road = ReadRoad(kSavedByNew);
  // Every step must succeed; otherwise the later checks would judge a half-run road.
  for (Step& step : road.steps) ASSERT_TRUE(run.Do(user, step)) << Describe(step);
  ASSERT_TRUE(run.testData.any());
  // The road is ended and other questions get their default answers before the file is opened
  // anew.
  run.AtTheEnd();
  user.AnswerOthersByDefault();
  EXPECT_FALSE(run.testData.CheckOpenedAnew(run, user).has_value());
  // The file changed behind the program's back: the second point's life.
  std::string bytes = FileBytes(folders.File("tests_1.sft"));
  // The file holds point 2 as "210,250000". Replacing those 10 characters changes only its life,
  // from 250000 to 260000.
  const size_t at = bytes.find("210,250000");
  ASSERT_NE(at, std::string::npos) << bytes;
  bytes.replace(at, 10, "210,260000");
  std::ofstream(folders.File("tests_1.sft"), std::ios::binary) << bytes;
  const MaybeFailure f = run.testData.CheckOpenedAnew(run, user);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->check, "test-data");
  EXPECT_NE(f->what.find("point 2's life 250000 saved, 260000 opened"), std::string::npos) << f->what;
  // CheckOpenedAnew returns its failure rather than recording it in run.failure.
  EXPECT_FALSE(run.failure.has_value()) << run.failure->what;
}

}  // namespace
}  // namespace roads
