// The files of the folder "examples" pass the program's own readers whole,
// as the help describes them, and the example history keeps the promises
// the help makes of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "loading/history_file.h"
#include "loading/loading_db_file.h"
#include "material/fatigue_db_file.h"
#include "montecarlo/mcs_results_header.h"
#include "shell/settings_file.h"
#include "platform/help/help_text.h"
#include "platform/runtime/seq_reader.h"
#include "program_state.h"
#include "shell/job_file_format.h"
#include "examples/examples_folder.h"
#include "support/fake_host.h"
#include "support/scoped_folder.h"
#include "testdata/test_data_file.h"

namespace {

namespace fs = std::filesystem;

std::string MessagesOf(const FakeHost& host) {
  std::string all;
  for (const FakeHost::Message& m : host.messages) all += m.title + ": " + m.text + "\n";
  return all;
}

TEST(ExampleFiles, TheDatabasesReadWhole) {
  ProgramState s;
  FakeHost host;
  s.fatigueDbState.DatabaseDir = kExamples.string();
  EXPECT_EQ(ReadFatigueDatabase(s.fatigueDatabase, s.fatigueDbState, host), kFdbRead);
  EXPECT_EQ(s.fatigueDbState.FatigueBatchCount, 1);
  EXPECT_EQ(s.fatigueDatabase.FdbSetCount[1], 3.0f);
  EXPECT_EQ(s.fatigueDatabase.FdbSetName[1][1], "S355 plate");
  EXPECT_EQ(s.fatigueDatabase.FdbNo[1][3], 5000000);

  ASSERT_TRUE(ReadLoadingDatabase(s, host));
  EXPECT_EQ(s.loadingDbState.LoadingBatchCount, 3);
  const LoadingDatabase& db = s.loadingDatabase;
  EXPECT_EQ(db.BatchLevelCount[1], 8.0f);
  EXPECT_EQ(db.BatchName[1], "Block spectrum, 8 levels");
  EXPECT_EQ(db.BatchDistType[2], -1);
  EXPECT_GT(db.BatchR[2], 0.0f);
  EXPECT_EQ(db.BatchPointCount[3], 19);

  ReadHistoryFile(s, host, 3);
  EXPECT_EQ(s.loadingData.LoadedHistoryLength, 19);
  EXPECT_EQ(host.beeps, 0);
  EXPECT_EQ(MessagesOf(host), "");
}

// The examples' fatigue database, made by hand in the layout the help gives
// (a set's description on lines of its own), is what Save the Data-Base
// writes of it again, byte for byte.
TEST(ExampleFiles, TheFatigueDatabaseSavedAgainIsTheSameFile) {
  ProgramState s;
  FakeHost host;
  s.fatigueDbState.DatabaseDir = kExamples.string();
  ASSERT_EQ(ReadFatigueDatabase(s.fatigueDatabase, s.fatigueDbState, host), kFdbRead);
  const ScopedTempFolder saved("examples_saved");
  s.fatigueDbState.DatabaseDir = saved.path().string();
  ASSERT_TRUE(WriteFatigueDatabase(s.fatigueDatabase, s.fatigueDbState, host));
  EXPECT_EQ(saved.Read("duvak.dat"), FileBytes(kExamples / "duvak.dat"));
  EXPECT_EQ(MessagesOf(host), "");
}

TEST(ExampleFiles, TheTestDataReadWhole) {
  TestDataSet set;
  FakeHost host;
  ASSERT_TRUE(ReadTestDataFile(set, (kExamples / "AlMgSi1_tests.sft").string(), host));
  EXPECT_EQ(set.TestDataName, "AlMgSi1_tests");
  EXPECT_EQ(set.TestPointCount, 10.0f);
  EXPECT_EQ(set.TestPointUsed[10], 0) << "the run-out is left out of the fit";
  EXPECT_EQ(MessagesOf(host), "");
}

// The history begins and ends at its largest value, and no two successive
// ranges lie within 1 % of each other: its rainflow count closes every
// cycle inside the block, with no range near a tie.
TEST(ExampleFiles, TheHistoryBeginsAndEndsAtItsLargestValue) {
  ProgramState s;
  FakeHost host;
  ASSERT_NO_FATAL_FAILURE(ReadExamplesLoading(s, host, 3));
  const std::vector<float>& h = s.loadingData.HistoryPoints;
  const int n = s.loadingData.LoadedHistoryLength;
  ASSERT_EQ(n, 19);
  const float largest = *std::max_element(h.begin() + 1, h.begin() + n + 1);
  EXPECT_EQ(h[1], largest);
  EXPECT_EQ(h[n], largest);
  EXPECT_EQ(largest, s.loadingDatabase.BatchHistoryMax[3]);
  EXPECT_EQ(*std::min_element(h.begin() + 1, h.begin() + n + 1), s.loadingDatabase.BatchHistoryMin[3]);
  EXPECT_EQ(std::count(h.begin() + 2, h.begin() + n, largest), 0) << "the largest value stands only at the ends";
  for (int i = 2; i < n; ++i) {
    const float before = std::fabs(h[i] - h[i - 1]), after = std::fabs(h[i + 1] - h[i]);
    EXPECT_LT((h[i] - h[i - 1]) * (h[i + 1] - h[i]), 0.0f) << "point " << i << " is no peak or valley";
    EXPECT_GT(std::max(before, after), 1.01f * std::min(before, after)) << "ranges at point " << i;
  }
}

// The help shows the loading database of the examples as the file holds it.
TEST(ExampleFiles, TheHelpShowsTheLoadingDatabaseAsItIs) {
  std::string file = FileBytes(kExamples / "duvdt.dat");
  std::erase(file, '\r');
  ASSERT_FALSE(file.empty());
  EXPECT_NE(std::string(ProgramHelpText()).find("```\n" + file + "```"), std::string::npos);
}

// The first example shown under the help's heading `heading`.
std::string ExampleUnder(const std::string& heading) {
  const std::string help(ProgramHelpText());
  const size_t at = help.find("\n" + heading + "\n");
  const size_t open = at == std::string::npos ? at : help.find("```\n", at);
  const size_t close = open == std::string::npos ? open : help.find("```", open + 4);
  return close == std::string::npos ? std::string() : help.substr(open + 4, close - open - 4);
}

// The examples the help shows of the files the program writes read back.
TEST(ExampleFiles, TheHelpsExamplesOfTheProgramsFilesRead) {
  ScopedTempFolder folder("help_examples");
  // The test data, whole as the examples folder holds it.
  const std::string testData = ExampleUnder("### Test data: *.sft");
  std::string file = FileBytes(kExamples / "AlMgSi1_tests.sft");
  std::erase(file, '\r');
  EXPECT_EQ(testData, file);
  folder.Write("example.sft", testData);
  TestDataSet set;
  FakeHost host;
  ASSERT_TRUE(ReadTestDataFile(set, (folder.path() / "example.sft").string(), host)) << MessagesOf(host);
  EXPECT_EQ(set.TestPointCount, 10.0f);

  const std::string settings = ExampleUnder("### Settings: Duvak.cfg");
  ASSERT_FALSE(settings.empty());
  folder.Write("Duvak.cfg", settings);
  float units = 0;
  ColourSettings colours;
  int16_t tips = -1;
  EXPECT_TRUE(ReadSettingsFile((folder.path() / "Duvak.cfg").string(), units, colours, tips));
  EXPECT_EQ(units, 1.0f);
  EXPECT_EQ(colours, ColourSettings{}) << "the program's own colours";
  EXPECT_EQ(tips, 1);

  // The job file, with record 5 on one line as the file holds it.
  std::string job = ExampleUnder("### Job files: *.sns");
  const size_t record5 = job.find("[MPa]\n");
  ASSERT_NE(record5, std::string::npos);
  for (int i = 0; i < 3; ++i) job[job.find('\n', record5)] = '\r';
  SeqReader in = SeqReader::FromText(job);
  const JobFile j = ParseJobFile(in);
  CheckJobFile(j);
  EXPECT_EQ(j.MaterialName, "S355 plate");
  EXPECT_EQ(j.LoadQuantity, "Stress ");
  EXPECT_EQ(j.Se, 420.0f);
  EXPECT_EQ(j.SurvivalProbability, 50.0f);
  EXPECT_TRUE(j.NotchWordings.has_value());

  // The simulation's results: the header, then a life for each run and the
  // reference life.
  SeqReader results = SeqReader::FromText(ExampleUnder("### Simulation results: *.psn"));
  const McsResultsHeader h = ReadMcsResultsHeader(results);
  EXPECT_EQ(h.MaterialName, "S355 plate");
  EXPECT_EQ(h.RvType[1], 1);
  ASSERT_EQ(h.SimulationCount, 5);
  for (int run = 1; run <= h.SimulationCount + 1; ++run) EXPECT_GT(results.ReadSingle(), 0.0f) << run;
  EXPECT_TRUE(results.Eof());
}

}  // namespace
