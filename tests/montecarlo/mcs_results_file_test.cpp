/*
 * Checks how simulation results are read, classified, sorted, rewritten and copied. Each test
 * writes bytes into a scoped temp folder, either through the WorkFile fixture or by hand, and
 * points ResultsPath at them. It then calls ReadMCSResults and checks the state, the FakeHost's
 * messages and the bytes left on disk. SaveMCSResultsAs is only called after a successful read,
 * because it writes the results already in memory to SaveAsPath. ReadMcsResultsHeader parses only
 * the header from a SeqReader, which lets tests check layout and defaults without a full read.
 */
#include "montecarlo/mcs_results_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "mcs_fixtures.h"
#include "platform/runtime/seq_reader.h"
#include "support/fake_host.h"
#include "support/file_size_limit.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"

namespace {

const std::string kHeaderLines2To21 =
    "Spectrum A\r 2 St 52\r\n"
    " 200  10  12 1\r\n"  // the copy's layout; the work file breaks after 10
    " 1  3  3 Beta\r\n"
    " 2.5  210000 MSE(+)\r\n"
    " 1  2  1  2  1  2.5  1 \r\n"
    "Nominal Strs/Strn\rPlain Specimen\rNotch Sensitivity (-)\rKt\rKt\r\n"  // the work file breaks before the last
    " 2000000  50 -1  200  3.5  0  3.5  0 \r\n"
    " 25  .25  1 NoFL/FSA\r\n"
    " 1  1 \r\n"
    " 1  .1 \r\n 0  .1 \r\n 0  .1 \r\n 0  .1 \r\n 0  .1 \r\n 0  .1 \r\n 0  .1 \r\n 0  .1 \r\n";

// Only the two line breaks differ between the layouts, so two in-place replacements convert one
// into the other. Each find must match; a miss returns npos and replace then throws
// std::out_of_range.
std::string WorkLayout(const std::string& lines2To21) {
  std::string s = lines2To21;
  // 14 is the length of " 200  10  12 1"; the replacement splits that line after " 200  10".
  s.replace(s.find(" 200  10  12 1"), 14, " 200  10 \r\n 12 1");
  // 8 is the length of "\rKt\rKt\r\n"; the second Kt moves onto a line of its own.
  s.replace(s.find("\rKt\rKt\r\n"), 8, "\rKt\r\nKt\r\n");
  return s;
}

// Every test gets a fresh folder and host, so messages and files from one test never reach
// another.
class McsResultsFileTest : public ::testing::Test {
 protected:
  // Writes `bytes` as the work file of `s` and points the result at it.
  void PutWorkFile(ProgramState& s, const std::string& bytes) {
    // The name is always zp1pl.res, so a second call overwrites the first, and the rewrite checks
    // read that same name back.
    folder.Write("zp1pl.res", bytes);
    s.mcsResults.ResultsPath = Path("zp1pl.res");
  }
  std::string Path(const std::string& name) const { return (folder.path() / name).string(); }

  ScopedTempFolder folder{"mcs_results"};
  FakeHost host;
  MessagesOnFailure trace{host};
};

// Two lives, 3 and 1, then reference life 2. The count line " 2  500  1.5" gives the run count,
// 500 cycles a block and the block time. The lives keep the order given, and the subject is
// written quoted after a comma.
TEST_F(McsResultsFileTest, WorkFileLayoutAsTheSimulationWritesIt) {
  const std::string bytes = WorkFile(McsJob(), {3.0f, 1.0f}, 2.0f);
  EXPECT_EQ(bytes, "-3,\"Shaft\"\r\n" + WorkLayout(kHeaderLines2To21) + " 2  500  1.5 \r\n 3 \r\n 1 \r\n 2 \r\n");

  // The caption is "Stress Conc. Factor:  Kt = ". Its last seven characters are two blanks
  // followed by "Kt = ", and the label is passed through unchanged.
  const McsResultsHeader h = McsResultsHeaderOf(McsJob(), "Stress Conc. Factor:  Kt = ", "Kt = ");
  EXPECT_EQ(h.NotchText, "  Kt = ");  // the caption's last seven characters
  EXPECT_EQ(h.NotchFactorLabel, "Kt = ");
}

TEST_F(McsResultsFileTest, HeaderLinesFollowTheLoadingType) {
  struct Case {
    int16_t type;
    int32_t batchPoints;
    float stress1, stress2;
    int32_t points;
    const char* text;
  };
  // Columns are loading type, the batch's point count, then the expected Stress1, Stress2,
  // PointCount and PointText. For type 3 with input mode 2, Stress1 is 100, half the range of 200.
  // Where the batch has points, type 2 and type 4 take the batch's MSE text as PointText.
  const Case cases[] = {
      {1, 101, 150.0f, -50.0f, 101, "1"},         // history: Smax, Smin and the batch's points
      {2, 0, 200.0f, 10.0f, 12, "1"},             // spectrum: levels
      {2, 101, 200.0f, 10.0f, 12, "DMSE(+): "},   // taken from a batch with a history
      {3, 0, 100.0f, 10.0f, 1, "1"},              // amplitude: range / 2 in input mode 2
      {4, 101, 200.0f, 10.0f, 0, "DMSE(+): "},
  };
  // Each case starts from a fresh McsJob, so only the fields set below differ from the job
  // fixture.
  for (const Case& c : cases) {
    ProgramState s = McsJob();
    s.analysisOptions.LoadingType = c.type;
    s.loadingDatabase.BatchPointCount[0] = c.batchPoints;
    s.loadingData.BatchMseText2 = "DMSE(+): ";
    s.loadingData.LoadSmax = 150.0f;
    s.loadingData.LoadSmin = -50.0f;
    if (c.type == 3) s.loadingData.StressInputMode = 2;
    const McsResultsHeader h = McsResultsHeaderOf(s, "Kt", "Kt");
    EXPECT_EQ(h.Stress1, c.stress1) << c.type;
    EXPECT_EQ(h.Stress2, c.stress2) << c.type;
    EXPECT_EQ(h.PointCount, c.points) << c.type;
    EXPECT_EQ(h.PointText, c.text) << c.type;
  }
}

// The 21 values sort to three zeros (two 1-cycle lives plus -4), then 100 to 1500, then 9E+29,
// 1E+30 and 2E+30. The summary counts 2 one-cycle lives, 15 finite and 21 - 15 - 2 = 4 infinite,
// so the negative value lands in the infinite count. UsableLifeCount is 15 + 2 = 17, TailLifeCount
// is 18 (up to 1500), and PfStar is 17/21.
TEST_F(McsResultsFileTest, ReadBackClassifiesSortsAndRewritesTheFile) {
  ProgramState s = McsJob();
  // 20 lives: two 1-cycle lives, 15 finite, three infinite; -4 is held as 0.
  std::vector<float> lives = Descending(15, 100.0f);
  lives.insert(lives.begin() + 3, {0.0f, 1e30f, 9.0e29f, 0.0f, 2e30f});
  lives.push_back(-4.0f);
  ASSERT_EQ(lives.size(), 21u);
  PutWorkFile(s, WorkFile(s, lives, 700.0f));
  ReadMCSResults(s, host);

  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, " - No of Simulations: 21\r - 1 cycle Life:      2\r - Infinite Life:     4");
  EXPECT_EQ(host.messages[0].title, "MCS Simulation Results");
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
  const McsResults& r = s.mcsResults;
  EXPECT_EQ(r.ResultsReadStatus, 0);
  EXPECT_EQ(s.mcsSettings.SimulationsDone, 21);
  EXPECT_EQ(s.mcsSettings.SimulationsTarget, 15);
  EXPECT_EQ(r.OneCycleLifeCount, 2);
  EXPECT_EQ(r.UsableLifeCount, 17);
  EXPECT_EQ(r.MaxFiniteLife, 1500.0f);
  EXPECT_EQ(r.ReferenceLife, 700.0f);
  EXPECT_FLOAT_EQ(r.OneCycleFraction, 2.0f / 21.0f);
  EXPECT_FLOAT_EQ(r.TailFraction, 1.0f - 15.0f / 21.0f - 2.0f / 21.0f);
  EXPECT_FLOAT_EQ(r.PfStar, 17.0f / 21.0f);  // the 1-cycle lives are finite lives too
  // 1 - 0.999 = 0.001 is below the finite share 17/21, so the level is kept.
  EXPECT_DOUBLE_EQ(r.ProbabilityLevel, 0.999);  // 1 - 0.999 is below the finite share
  EXPECT_EQ(r.ResultLoadingType, 2);
  EXPECT_EQ(r.ResultRvType[1], 1);
  EXPECT_FLOAT_EQ(r.ResultRvCov[1], 0.1f);
  EXPECT_EQ(r.ResultBlockTime, 1.5f);
  EXPECT_EQ(r.LivesSorted, 1);
  EXPECT_EQ(r.SummaryShown, 1);
  ASSERT_EQ(r.SimulatedLives.size(), 22u);
  EXPECT_TRUE(std::is_sorted(r.SimulatedLives.begin() + 1, r.SimulatedLives.end()));
  EXPECT_EQ(r.SimulatedLives[3], 0.0f);  // two 1-cycle lives and the negative value
  EXPECT_EQ(r.SimulatedLives[4], 100.0f);
  EXPECT_EQ(r.SimulatedLives[21], 2e30f);
  // The tail: every finite life, from the smallest positive one.
  EXPECT_EQ(r.LowerTailLife, 1500.0f);
  EXPECT_EQ(r.SampleMin, 100.0f);
  EXPECT_EQ(r.SampleMax, 1500.0f);
  EXPECT_EQ(r.TailLifeCount, 18);
  // Mean and deviation of lives 1 .. 17 (the 1-cycle ones count as 0).
  double sum = 0, squares = 0;
  // Indices 1 to 17 are UsableLifeCount entries of the sorted array starting at the three zeros,
  // so they end at 1400.
  for (int i = 1; i <= 17; ++i) sum += r.SimulatedLives[i];
  for (int i = 1; i <= 17; ++i) squares += std::pow(r.SimulatedLives[i] - sum / 17, 2);
  EXPECT_DOUBLE_EQ(r.SampleMean, sum / 17);
  EXPECT_DOUBLE_EQ(r.SampleStdDev, std::sqrt(squares / 17));

  // The work file now holds the sorted lives in the copy's layout.
  std::string sorted = "-3 Shaft\r\n" + kHeaderLines2To21 + " 21  500  1.5 \r\n 0 \r\n 0 \r\n 0 \r\n";
  for (int i = 1; i <= 15; ++i) sorted += " " + std::to_string(i * 100) + " \r\n";
  // The -4 is rewritten as 0, and the reference life 700 stays last.
  sorted += " 9E+29 \r\n 1E+30 \r\n 2E+30 \r\n 700 \r\n";
  EXPECT_EQ(folder.Read("zp1pl.res"), sorted);
}

// With the file deleted, the second read can only work from the lives already loaded. The new
// bound of 35 then cuts the tail at 35 lives, and no second summary appears.
TEST_F(McsResultsFileTest, ASecondReadUsesTheLivesInMemory) {
  ProgramState s = McsJob();
  PutWorkFile(s, WorkFile(s, Descending(40), 20.0f));
  ReadMCSResults(s, host);
  std::filesystem::remove(s.mcsResults.ResultsPath);
  s.mcsResults.LowerTailLife = 35.0f;
  ReadMCSResults(s, host);
  EXPECT_EQ(host.messages.size(), 1u);  // no second summary
  EXPECT_EQ(s.mcsResults.ResultsReadStatus, 0);
  EXPECT_EQ(s.mcsResults.SampleMax, 35.0f);
  EXPECT_EQ(s.mcsResults.TailLifeCount, 35);
}

TEST_F(McsResultsFileTest, ResultsThatGiveNoStatistics) {
  struct Case {
    std::vector<float> lives;
    const char* message;
    float lifeAtReliability;
  };
  // Nine lives are too few. Twelve 1-cycle lives set LifeAtReliability to 1, and twelve infinite
  // lives set it to 1e30. All three cases end with status -3.
  const Case cases[] = {
      {Descending(9), " Insufficient Number of Simulations! ", 0.0f},
      {std::vector<float>(12, 0.0f), "Fatigue Life = 1 cycle!", 1.0f},
      {std::vector<float>(12, 1e30f), "No Fatigue Failure!", 1e30f},
  };
  for (const Case& c : cases) {
    FakeHost h;
    ProgramState s = McsJob();
    PutWorkFile(s, WorkFile(s, c.lives, 1.0f));
    ReadMCSResults(s, h);
    EXPECT_EQ(s.mcsResults.ResultsReadStatus, -3) << c.message;
    ASSERT_FALSE(h.messages.empty());
    EXPECT_EQ(h.messages.back().text, c.message);
    EXPECT_EQ(h.messages.back().title, "MCS Simulation");
    EXPECT_EQ(h.messages.back().icon, MsgIcon::Information);
    EXPECT_EQ(s.mcsResults.LifeAtReliability, c.lifeAtReliability) << c.message;
  }
  // A single usable life: no message beyond the summary.
  FakeHost h;
  ProgramState s = McsJob();
  // Ten infinite lives and one life of 5 give one usable life. The read still fails with status
  // -3, but only the summary message is shown.
  std::vector<float> lives(11, 1e30f);
  lives[4] = 5.0f;
  PutWorkFile(s, WorkFile(s, lives, 1.0f));
  ReadMCSResults(s, h);
  EXPECT_EQ(s.mcsResults.ResultsReadStatus, -3);
  EXPECT_EQ(h.messages.size(), 1u);
}

TEST_F(McsResultsFileTest, ATailThatCannotGrowHasTooFewSimulations) {
  // 95 infinite and 5 finite lives. A level of 0.9 asks for a failure probability of 0.1, above
  // the finite share of 0.05. The level is lowered to 1 - 5/100 = 0.95, and the tail stops at the
  // 5 finite lives rather than reaching the 30-life floor.
  ProgramState s = McsJob();
  std::vector<float> lives(95, 1e30f);
  for (float life : {5.0f, 1.0f, 4.0f, 2.0f, 3.0f}) lives.push_back(life);
  PutWorkFile(s, WorkFile(s, lives, 3.0f));
  s.mcsResults.ProbabilityLevel = 0.9;  // a failure probability above the finite share
  ReadMCSResults(s, host);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].text, " - No of Simulations: 100\r - 1 cycle Life:      0\r - Infinite Life:     95");
  EXPECT_EQ(host.messages[1].text, " Insufficient Number of Simulations! ");
  EXPECT_EQ(s.mcsResults.ResultsReadStatus, -3);
  EXPECT_EQ(s.mcsResults.LowerTailLife, 5.0f);
  // The 30-life floor stays within the usable lives: no infinite life in the tail.
  EXPECT_EQ(s.mcsResults.TailLifeCount, 5);
  EXPECT_EQ(s.mcsResults.SampleMax, 5.0f);
  EXPECT_DOUBLE_EQ(s.mcsResults.ProbabilityLevel, 0.95);  // 1 - 5 / 100
}

TEST_F(McsResultsFileTest, TheTailGrowsByATenthUntilItHoldsTenFiniteLives) {
  ProgramState s = McsJob();
  // The sorted sample starts with 25 zeros, so the 30-life floor alone holds only 1 to 5.
  std::vector<float> lives(25, 0.0f);  // 25 1-cycle lives, then 1 .. 20
  for (float life : Descending(20)) lives.push_back(life);
  PutWorkFile(s, WorkFile(s, lives, 3.0f));
  s.mcsResults.LowerTailLife = 1.0f;  // as the lower-tail box would set it
  s.mcsResults.LivesSorted = 0;
  ReadMCSResults(s, host);
  // The floor gives 30 lives (5 finite); the bound grows from 1 by 1.1 until
  // it takes in the 10th finite life.
  float bound = 1.0f;
  while (bound * 1.001f < 10.0f) bound = static_cast<float>(bound * 1.1);
  EXPECT_EQ(s.mcsResults.ResultsReadStatus, 0);
  EXPECT_EQ(s.mcsResults.LowerTailLife, bound);
  EXPECT_EQ(s.mcsResults.TailLifeCount, 25 + static_cast<int>(std::floor(bound * 1.001f)));
}

TEST_F(McsResultsFileTest, OneCycleLivesDoNotShortenTheTail) {
  ProgramState s = McsJob();
  // 99 finite lives and one 1-cycle life. The zero sorts first but takes no slot from the finite
  // lives, so the tail holds all 100 usable lives and its top stays at 99.
  std::vector<float> lives = Descending(99);
  lives.push_back(0.0f);
  PutWorkFile(s, WorkFile(s, lives, 3.0f));
  ReadMCSResults(s, host);
  EXPECT_EQ(s.mcsResults.SampleMax, 99.0f);  // the largest finite life
  EXPECT_EQ(s.mcsResults.TailLifeCount, s.mcsResults.UsableLifeCount);
  EXPECT_EQ(s.mcsResults.TailLifeCount, 100);
}

TEST_F(McsResultsFileTest, OlderVersionsReadWithDefaultsAndCopyAsTheCurrentOne) {
  const std::string lines7To9 = " 1  2  1  2  1  2.5  1 \r\nNominal Strs/Strn\rPlain Specimen\rNotch Sensitivity (-)\rKt\r\nKt\r\n";
  const std::string line12 = " 1  1 \r\n";
  std::string current = WorkFile(McsJob(), Descending(12), 6.0f);
  struct Case {
    int marker;
    bool without7To9, without12;
  };
  for (const Case& c : {Case{-2, true, false}, Case{-1, true, true}}) {
    std::string old = current;
    // Both markers are two characters long, like "-3", so replacing the first two bytes keeps the
    // rest aligned.
    old.replace(0, 2, std::to_string(c.marker));
    if (c.without12) old.erase(old.find(line12), line12.size());
    old.erase(old.find(lines7To9), lines7To9.size());
    folder.Write("old.psn", old);
    SeqReader in = SeqReader::FromText(old);
    const McsResultsHeader h = ReadMcsResultsHeader(in);
    EXPECT_EQ(h.StressInputMode, 0);
    EXPECT_EQ(h.NotchFactor, 0.0f);
    EXPECT_EQ(h.NotchRadius, 1.0f);
    EXPECT_EQ(h.StressApproachText, "Nominal Strs/Strn");
    EXPECT_EQ(h.SpecimenText, "");
    EXPECT_EQ(h.NotchText, "Kf = ");
    EXPECT_EQ(h.NotchFactorLabel, "Kf = ");
    EXPECT_EQ(h.NeglectFatigueLimit, c.without12 ? -1 : 1);
    EXPECT_EQ(h.RvType[1], 1);
    EXPECT_EQ(h.BlockTime, 1.5f);

    ProgramState s = McsJob();
    s.mcsResults.ResultsPath = Path("old.psn");
    s.mcsResults.LivesSorted = 1;
    ReadMCSResults(s, host);
    EXPECT_EQ(s.mcsResults.ResultsReadStatus, 0) << c.marker;
    s.mcsResults.SaveAsPath = Path("copy.psn");
    // The copy is written with the current marker -3 and the defaults filled in. Reading it back
    // with ReadMcsResultsHeader shows the layout is complete.
    ASSERT_TRUE(SaveMCSResultsAs(s, host));
    SeqReader copy = SeqReader::FromText(folder.Read("copy.psn"));
    const McsResultsHeader full = ReadMcsResultsHeader(copy);
    EXPECT_EQ(full.Marker, -3);
    EXPECT_EQ(full.NotchRadius, 1.0f);
    EXPECT_EQ(full.NotchText, "Kf = ");  // its trailing blank kept: written quoted
    EXPECT_EQ(full.NeglectFatigueLimit, c.without12 ? -1 : 1);
    EXPECT_EQ(full.FastSimulation, c.without12 ? -1 : 1);
  }
}

TEST_F(McsResultsFileTest, ASavedCopyReadsAndCopiesByteForByte) {
  ProgramState s = McsJob();
  PutWorkFile(s, WorkFile(s, Descending(30, 2.5f), 7.5f));
  ReadMCSResults(s, host);
  // Later history arrays in the state must not reach the copy; the byte comparisons below would
  // catch them.
  s.loadingData.RainflowRanges.assign(3, 9.0f);  // a later history calculation has its own arrays
  s.mcsResults.SaveAsPath = Path("first.psn");
  ASSERT_TRUE(SaveMCSResultsAs(s, host));

  ProgramState opened = McsJob();  // as the open command leaves it
  opened.mcsResults.ResultsPath = Path("first.psn");
  opened.mcsResults.LivesSorted = 1;
  ReadMCSResults(opened, host);
  EXPECT_EQ(opened.mcsResults.SimulatedLives, s.mcsResults.SimulatedLives);
  EXPECT_EQ(opened.mcsResults.ReferenceLife, 7.5f);
  opened.mcsResults.SaveAsPath = Path("second.psn");
  ASSERT_TRUE(SaveMCSResultsAs(opened, host));
  // The chain work file, first copy, reopened copy and second copy stays byte-identical. This
  // holds because the read already rewrote the work file in the copy's layout.
  EXPECT_EQ(folder.Read("second.psn"), folder.Read("first.psn"));
  EXPECT_EQ(folder.Read("first.psn"), folder.Read("zp1pl.res"));
}

TEST_F(McsResultsFileTest, ACopyWhoseLivesAreOutOfOrderIsSortedInMemory) {
  ProgramState s = McsJob();
  // Descending order is out of order for a copy, which is expected to be sorted.
  const std::string bytes = WorkFile(s, Descending(12), 6.0f);  // as a hand-edited copy
  PutWorkFile(s, bytes);
  s.mcsResults.LivesSorted = 1;  // as the open command leaves it
  ReadMCSResults(s, host);
  EXPECT_EQ(s.mcsResults.ResultsReadStatus, 0);
  EXPECT_TRUE(std::is_sorted(s.mcsResults.SimulatedLives.begin() + 1, s.mcsResults.SimulatedLives.end()));
  EXPECT_EQ(s.mcsResults.SampleMin, 1.0f);
  EXPECT_EQ(folder.Read("zp1pl.res"), bytes);  // an opened file is not rewritten
}

TEST_F(McsResultsFileTest, ItemsAreReadWhateverTheLineBreaks) {
  // The whole file on one line, items separated by commas, texts quoted.
  std::string line = "-3,\"Shaft\",\"Spectrum A\",2,\"St 52\",200,10,12,\"1\",1,3,3,\"Beta\",2.5,210000,\"MSE(+)\","
                     "1,2,1,2,1,2.5,1,\"Nominal Strs/Strn\",\"Plain Specimen\",\"Notch Sensitivity (-)\",\"Kt\",\"Kt\","
                     "2000000,50,-1,200,3.5,0,3.5,0,25,.25,1,\"NoFL/FSA\",1,1,1,.1,0,.1,0,.1,0,.1,0,.1,0,.1,0,.1,0,.1,"
                     "12,500,1.5";
  // The lives go from 12 down to 1, then the reference life 6, matching WorkFile(…,
  // Descending(12), 6).
  for (int i = 12; i >= 1; --i) line.append(",").append(std::to_string(i));
  line += ",6\r\n";
  ProgramState oneLine = McsJob(), layout = McsJob();
  PutWorkFile(oneLine, line);
  ReadMCSResults(oneLine, host);
  folder.Write("layout.res", WorkFile(layout, Descending(12), 6.0f));
  layout.mcsResults.ResultsPath = Path("layout.res");
  ReadMCSResults(layout, host);
  EXPECT_EQ(oneLine.mcsResults.ResultsReadStatus, 0);
  EXPECT_EQ(oneLine.mcsResults.SimulatedLives, layout.mcsResults.SimulatedLives);
  // Both reads rewrite their file in the copy's layout, so the line breaks of the input leave no
  // trace.
  EXPECT_EQ(folder.Read("zp1pl.res"), folder.Read("layout.res"));  // both rewritten alike
}

TEST_F(McsResultsFileTest, EmptyTextsComeBackInBothLayouts) {
  ProgramState s = McsJob();
  s.jobTexts = JobTexts{"", "", ""};
  s.loadingData.DistributionName = "";
  s.resultsDisplay.MseTag2 = "";
  s.analysisOptions.StressApproachText = "";
  s.mcsSettings.FatigueLimitTag = "";
  s.mcsSettings.FastSimulationTag = "";
  PutWorkFile(s, WorkFile(s, Descending(12), 6.0f));
  ReadMCSResults(s, host);  // also rewrites the work file in the copy's layout
  ASSERT_EQ(s.mcsResults.ResultsReadStatus, 0);
  SeqReader in = SeqReader::FromText(folder.Read("zp1pl.res"));
  const McsResultsHeader h = ReadMcsResultsHeader(in);
  for (const std::string* text : {&h.Subject, &h.LoadingName, &h.MaterialName, &h.DistributionName, &h.MseTag,
                                  &h.StressApproachText, &h.SimulationTags}) {
    EXPECT_EQ(*text, "");
  }
  // Values read after the empty texts come out right, so each empty text still took exactly one
  // item.
  EXPECT_EQ(h.MeanStressOption, 2);
  EXPECT_EQ(h.BlockTime, 1.5f);
}

TEST_F(McsResultsFileTest, ASubjectWithACommaSurvivesTheWorkFile) {
  ProgramState s = McsJob();
  s.jobTexts.JobSubject = "Shaft, 5 mm";
  // The subject is written quoted, so its comma does not split it into two items.
  SeqReader in = SeqReader::FromText(WorkFile(s, Descending(12), 6.0f));
  EXPECT_EQ(ReadMcsResultsHeader(in).Subject, "Shaft, 5 mm");
}

TEST_F(McsResultsFileTest, UnreadableFilesLeaveTheResultAsItWas) {
  ProgramState s = McsJob();
  PutWorkFile(s, WorkFile(s, Descending(40), 20.0f));
  ReadMCSResults(s, host);
  // Snapshot of a good read. Every failing case must leave the results and run counts exactly as
  // they were here.
  const McsResults before = s.mcsResults;
  const int32_t done = s.mcsSettings.SimulationsDone, finite = s.mcsSettings.SimulationsTarget;

  struct Case {
    const char* what;
    std::string bytes;  // empty: no file at all
    const char* reason;
  };
  const std::string lines = WorkFile(McsJob(), Descending(12), 6.0f);
  // The fourth argument of WorkFile is the run count written into the file, and it may exceed the
  // lives actually written. "no file" writes nothing, so its path never exists.
  const Case cases[] = {
      {"no file", "", "File not found"},
      {"a foreign file", "Hello, world\r\n", "Type mismatch"},
      {"an unknown marker", "-7" + lines.substr(2), "Type mismatch"},
      // A simulation stopped early: the lives of its runs and the reference life, under the count asked for.
      {"a count beyond the file", WorkFile(McsJob(), Descending(3), 1.0f, 2000000000),
       "holds 3 of the 2,000,000,000 runs: the simulation did not finish"},
      {"the header alone, as while the first run goes on", lines.substr(0, lines.find(" 12 \r\n", 200)),
       "holds 0 of the 12 runs: the simulation did not finish"},
      {"no reference life", lines.substr(0, lines.rfind(" 6 \r\n")), "Input past end of file"},
      // Stopped one run before the end: one life fewer than the count, then
      // the reference life, the first run's.
      {"one run short", WorkFile(McsJob(), {7.0f, 5.0f, 9.0f, 3.0f, 8.0f, 2.0f, 6.0f, 4.0f, 1.0f, 5.5f, 7.5f}, 7.0f, 12),
       "holds 11 of the 12 runs: the simulation did not finish"},
      {"a life beyond Single", lines.substr(0, lines.find(" 12 \r\n", 200)) + " 1E+39 \r\n", "Overflow"},
      {"a header cut short", lines.substr(0, 120), "Input past end of file"},
  };
  for (const Case& c : cases) {
    FakeHost h;
    s.mcsResults.LivesSorted = 0;  // a new simulation's work file
    // The case's index in the array makes each file name unique.
    s.mcsResults.ResultsPath = Path(std::string("bad_") + std::to_string(&c - cases) + ".res");
    if (!c.bytes.empty()) folder.Write(std::filesystem::path(s.mcsResults.ResultsPath).filename(), c.bytes);
    ReadMCSResults(s, h);
    EXPECT_EQ(s.mcsResults.ResultsReadStatus, -3) << c.what;
    ASSERT_EQ(h.messages.size(), 1u) << c.what;
    // The message quotes the path and the reason in brackets, after a fixed first line.
    EXPECT_EQ(h.messages[0].text, "Sorry, Can't read the MCS-Results file!\r" + s.mcsResults.ResultsPath + "\r(" +
                                      c.reason + ")")
        << c.what;
    EXPECT_EQ(h.messages[0].title, "MCS Simulation");
    EXPECT_EQ(h.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(h.beeps, 1);
    EXPECT_EQ(s.mcsResults.SimulatedLives, before.SimulatedLives) << c.what;
    EXPECT_EQ(s.mcsSettings.SimulationsDone, done);
    EXPECT_EQ(s.mcsSettings.SimulationsTarget, finite);
    EXPECT_EQ(s.mcsResults.MaxFiniteLife, before.MaxFiniteLife);
    EXPECT_EQ(s.mcsResults.ReferenceLife, before.ReferenceLife);
    EXPECT_EQ(s.mcsResults.SampleMax, before.SampleMax);
    EXPECT_EQ(h.mousePointer, kPointerDefault);
  }
}

TEST_F(McsResultsFileTest, AFailedCopyKeepsTheOldFile) {
  ProgramState s = McsJob();
  // 2000 lives make the copy too large for the 1000-byte limit set below.
  PutWorkFile(s, WorkFile(s, Descending(2000), 20.0f));
  ReadMCSResults(s, host);
  folder.Write("old.psn", "old contents");
  s.mcsResults.SaveAsPath = Path("old.psn");
  {
    // The limit lasts only for this block, so the reads after it are not affected.
    FileSizeLimit limit(1000);
    EXPECT_FALSE(SaveMCSResultsAs(s, host));
  }
  EXPECT_EQ(folder.Read("old.psn"), "old contents");
  // Message 0 is the read summary; message 1 is the save failure.
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].text.rfind("Sorry, Can't save the MCS-Results file!\r" + Path("old.psn") + "\r(", 0), 0u);
  EXPECT_EQ(host.messages[1].icon, MsgIcon::Exclamation);
}

// The work file written anew under the results in memory (by a program
// started in the same folder, of the same number of runs or another): a copy
// still holds the results in memory under the header of the job that ran
// them.
TEST_F(McsResultsFileTest, ACopyCarriesTheHeaderOfTheJobWhoseLivesItHolds) {
  ProgramState s = McsJob();
  PutWorkFile(s, WorkFile(s, Descending(30, 2.5f), 7.5f));
  ReadMCSResults(s, host);
  s.mcsResults.SaveAsPath = Path("first.psn");
  ASSERT_TRUE(SaveMCSResultsAs(s, host));
  ProgramState other = McsJob();
  other.jobTexts.JobSubject = "Axle";
  other.loadingData.StressRangeTo = 300.0f;
  // The work file is overwritten with another job's lives, once with the same run count and once
  // with another. Both copies still match the first, so the copy is built from memory, not from
  // the work file now on disk.
  for (int runs : {30, 12}) {
    folder.Write("zp1pl.res", WorkFile(other, Descending(runs, 4.0f), 9.0f));
    s.mcsResults.SaveAsPath = Path("again.psn");
    ASSERT_TRUE(SaveMCSResultsAs(s, host)) << runs << host.Transcript();
    EXPECT_EQ(folder.Read("again.psn"), folder.Read("first.psn")) << runs;
  }
}

// SortLives sorts elements 1 to n ascending and leaves element 0 untouched. It is checked against
// std::sort from begin()+1 on duplicates, a single element, reversed input and 5000 generated
// values.
TEST(SortLives, AscendingInPlace) {
  const std::vector<std::vector<float>> samples = {
      {0.0f, 5.0f, 1.0f, 4.0f, 1.0f, 0.0f, 1e30f, 3.0f},
      {0.0f, 1.0f},
      {0.0f},
      {0.0f, 9.0f, 8.0f, 7.0f, 6.0f, 5.0f, 4.0f, 3.0f, 2.0f, 1.0f, 0.0f, 0.0f},
  };
  for (std::vector<float> lives : samples) {
    std::vector<float> expected = lives;
    std::sort(expected.begin() + 1, expected.end());
    // Index 0 holds no life, so n is size - 1; for {0.0f}, n is 0 and nothing moves.
    SortLives(lives, static_cast<int32_t>(lives.size()) - 1);
    EXPECT_EQ(lives, expected);
  }
  std::vector<float> partly = {-1.0f, 3.0f, 2.0f, 1.0f, 0.5f};
  // With n = 3, elements 1 to 3 are sorted, while element 0 (-1) and element 4 (0.5) stay where
  // they are.
  SortLives(partly, 3);  // element 0 and those beyond n stay
  EXPECT_EQ(partly, (std::vector<float>{-1.0f, 1.0f, 2.0f, 3.0f, 0.5f}));
  std::vector<float> random(5001);
  uint32_t x = 12345;
  // A linear congruential step in unsigned 32-bit arithmetic, whose wraparound is well defined.
  // Taking mod 1000 keeps values in 0 to 999, so the 5000 values repeat often.
  for (float& v : random) v = static_cast<float>((x = x * 1103515245u + 12345u) % 1000);
  std::vector<float> expected = random;
  std::sort(expected.begin() + 1, expected.end());
  SortLives(random, 5000);
  EXPECT_EQ(random, expected);
}

}  // namespace
