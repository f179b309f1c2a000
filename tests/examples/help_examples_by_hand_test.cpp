// Each example of the help recomputed by hand: from the figures the help
// states (its tables, the example files it shows) and the formulas it gives,
// in plain double arithmetic apart from the program's rules, to the figures
// it states on its marked lines. The test that walks the examples through
// the program checks those marked lines against what the program shows, so
// the help's formulas, its figures and the program cannot drift apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "loading/history_file.h"
#include "loading/loading_db_file.h"
#include "platform/draw/surface.h"
#include "platform/help/help_text.h"
#include "program_state.h"
#include "shell/unit_settings.h"
#include "examples/examples_folder.h"
#include "support/fake_host.h"
#include "support/help_examples.h"
#include "support/recording_surface.h"
#include "support/repeated_rainflow.h"
#include "testdata/sn_fit.h"
#include "testdata/test_data_file.h"
#include "testdata/test_diagram_plot.h"

namespace {

namespace fs = std::filesystem;

std::string Help() { return std::string(ProgramHelpText()); }

#define EXPECT_ROUNDS_TO(value, stated) EXPECT_TRUE(RoundsTo(value, stated)) << (value) << " is not " << (stated)

// The life the help states for example n, blocks, hours and cycles (those
// the program shows), as numbers.
std::vector<std::string> StatedLife(int n) {
  const std::vector<std::string> numbers = NumbersIn(LivesStatedInTheHelp(Help()).at(n));
  return numbers;
}

// The S-N curve the help gives: N = No (dSe / dS)^m.
double CyclesToFailure(double no, double dSe, double dS, double m) { return no * std::pow(dSe / dS, m); }

TEST(HelpExamplesByHand, ConstantAmplitude) {
  // S355 plate: Se = 210 MPa amplitude, No = 1E+6, m = 8; 250 MPa amplitude at mean 0.
  const double n = CyclesToFailure(1e6, 2 * 210.0, 2 * 250.0, 8);
  ASSERT_EQ(StatedLife(1).size(), 1u);
  EXPECT_ROUNDS_TO(n, StatedLife(1)[0]);
  EXPECT_ROUNDS_TO(1 / n, FigureStatedInTheHelp(Help(), "Largest damage of example ").at(1));
}

// The help's table of the spectrum's levels against the loading database of
// the examples, and the life from it.
TEST(HelpExamplesByHand, BlockSpectrum) {
  ProgramState s;
  FakeHost host;
  ASSERT_NO_FATAL_FAILURE(ReadExamplesLoading(s, host));
  const LoadingDatabase& db = s.loadingDatabase;
  const double upper = db.BatchUpper[1];
  ASSERT_EQ(upper, 240.0);

  const auto rows = FirstTableRows(ExampleTextInTheHelp(Help(), 2));
  ASSERT_EQ(static_cast<int>(rows.size()), db.BatchLevelCount[1]);
  double damage = 0, largest = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE("level " + row[0]);
    ASSERT_EQ(row.size(), 6u);
    const int i = std::stoi(row[0]);
    const double rel = ValueOf(row[1]), n = ValueOf(row[3]);
    EXPECT_FLOAT_EQ(static_cast<float>(rel), db.BatchLevelStress[1][i]) << "the file's level";
    EXPECT_EQ(n, db.BatchLevelCycles[1][i]) << "the file's cycles";
    EXPECT_ROUNDS_TO(rel * upper, row[2]);
    const double N = CyclesToFailure(1e7, 2 * 75.0, rel * upper, 6);  // m' = m below the knee
    EXPECT_ROUNDS_TO(N, row[4]);
    EXPECT_ROUNDS_TO(n / N, row[5]);
    damage += n / N;
    largest = std::max(largest, n / N);
  }
  const double cyclesPerBlock = db.BatchBlockCycles[1], minutes = db.BatchBlockTime[1];
  EXPECT_EQ(cyclesPerBlock, std::accumulate(rows.begin(), rows.end(), 0.0,
                                            [](double sum, const auto& r) { return sum + ValueOf(r[3]); }));
  const std::vector<std::string> life = StatedLife(2);
  ASSERT_EQ(life.size(), 3u);
  EXPECT_ROUNDS_TO(1 / damage, life[0]);
  EXPECT_ROUNDS_TO(minutes / 60 / damage, life[1]);
  EXPECT_ROUNDS_TO(cyclesPerBlock / damage, life[2]);
  EXPECT_ROUNDS_TO(largest, FigureStatedInTheHelp(Help(), "Largest damage of example ").at(2));
}

// The Weibull distribution's closed form with the Gamma function of the
// standard library.
TEST(HelpExamplesByHand, Distribution) {
  ProgramState s;
  FakeHost host;
  ASSERT_NO_FATAL_FAILURE(ReadExamplesLoading(s, host));
  const LoadingDatabase& db = s.loadingDatabase;
  ASSERT_EQ(db.BatchDistType[2], -1) << "Weibull";
  const double q = db.BatchQ[2], r = db.BatchR[2], largest = db.BatchUpper[2], m = 3;
  const double c = 1.0 * 5e6 * std::pow(2 * 33.0, m);  // d No dSe^m, no mean-stress factor
  const double n = c / std::tgamma(1 + m / r) / std::pow(q * largest, m);
  const std::vector<std::string> life = StatedLife(3);
  ASSERT_EQ(life.size(), 3u);
  const double perBlock = db.BatchBlockCycles[2];
  EXPECT_ROUNDS_TO(n / perBlock, life[0]);
  EXPECT_ROUNDS_TO(n / perBlock * db.BatchBlockTime[2] / 60, life[1]);
  EXPECT_ROUNDS_TO(n, life[2]);
}

// The help's table of the history's cycles: the count against the ASTM
// rainflow count of the repeated history (the tests' own), each cycle's
// mean-stress correction and damage by the help's formulas, and the life.
TEST(HelpExamplesByHand, StressHistory) {
  ProgramState s;
  FakeHost host;
  ASSERT_NO_FATAL_FAILURE(ReadExamplesLoading(s, host, 3));
  const int points = s.loadingData.LoadedHistoryLength;
  const std::vector<float> history(s.loadingData.HistoryPoints.begin() + 1,
                                   s.loadingData.HistoryPoints.begin() + points + 1);
  const std::vector<RepeatedCycle> astm = RepeatedHistoryRainflow(history);

  const auto rows = FirstTableRows(ExampleTextInTheHelp(Help(), 4));
  ASSERT_EQ(rows.size(), astm.size());
  EXPECT_EQ(FigureStatedInTheHelp(Help(), "Cycles of example ").at(4), std::to_string(astm.size()));
  // Butt weld: Se = 33 MPa amplitude at r = 0, No = 5E+6, m = m' = 3, Su, Sy;
  // the options line's notch factor 3.0.
  const double su = 510, sy = 355, kf = 3.0, dSe = 2 * 33.0, no = 5e6, m = 3;
  const double fR = su / (su - dSe * 0.5 * (1 + 0.0) / (1 - 0.0));
  double damage = 0, largest = 0;
  for (size_t j = 0; j < rows.size(); ++j) {
    const auto& row = rows[j];
    SCOPED_TRACE("cycle " + row[0]);
    ASSERT_EQ(row.size(), 10u);
    const double valley = ValueOf(row[1]), peak = ValueOf(row[2]), range = ValueOf(row[3]), mean = ValueOf(row[4]);
    EXPECT_EQ(range, peak - valley);
    EXPECT_EQ(mean, (peak + valley) / 2);
    EXPECT_EQ(range, astm[j].range) << "the ASTM count";
    EXPECT_EQ(mean, astm[j].mean) << "the ASTM count";
    double fM = 1;
    const double smax = mean + range / 2;
    const bool corrected = mean > 0 && kf * mean < sy && !(kf * range > 2 * sy);
    if (corrected) {
      const double k = kf * smax <= sy ? kf : (sy - kf * range / 2) / mean;
      EXPECT_ROUNDS_TO(k, row[5]);
      fM = su / (su - k * mean);
    } else {
      EXPECT_EQ(row[5], "-");
    }
    EXPECT_ROUNDS_TO(fM, row[6]);
    EXPECT_ROUNDS_TO(fM * range, row[7]);
    const double N = CyclesToFailure(no, fR * dSe, fM * range, m);
    EXPECT_ROUNDS_TO(N, row[8]);
    EXPECT_ROUNDS_TO(1 / N, row[9]);
    damage += 1 / N;
    largest = std::max(largest, 1 / N);
  }
  const std::vector<std::string> life = StatedLife(4);
  ASSERT_EQ(life.size(), 3u);
  EXPECT_ROUNDS_TO(1 / damage, life[0]);
  EXPECT_ROUNDS_TO(s.loadingDatabase.BatchBlockTime[3] / 60 / damage, life[1]);
  EXPECT_ROUNDS_TO(rows.size() / damage, life[2]);
  EXPECT_ROUNDS_TO(largest, FigureStatedInTheHelp(Help(), "Largest damage of example ").at(4));
}

// The S-N fit of the example test data, by the help's least squares from the
// points the help shows; and the texts the program's diagram draws for the
// fit at the reference life the help names are the help's.
TEST(HelpExamplesByHand, TestDataFit) {
  const std::string help = Help();
  const size_t at = help.find("Example (`examples/AlMgSi1_tests.sft`):");
  ASSERT_NE(at, std::string::npos);
  const size_t open = help.find("```\n", at) + 4;
  const std::string file = help.substr(open, help.find("```", open) - open);
  double sx = 0, sy = 0, sxy = 0, sxx = 0;
  std::vector<std::pair<double, double>> used;
  for (size_t line = 0; line < file.size();) {
    const size_t end = file.find('\n', line);
    const std::string l = file.substr(line, end - line);
    line = end + 1;
    // a point: stress amplitude, cycles, 1 where it takes part
    double stress = 0, cycles = 0;
    int takesPart = 0;
    if (l.empty() || l.front() == '"' || std::sscanf(l.c_str(), "%lf,%lf,%d", &stress, &cycles, &takesPart) != 3) continue;
    if (takesPart == 1) used.emplace_back(std::log(cycles), std::log(stress));
  }
  ASSERT_EQ(used.size(), 9u);
  for (const auto& [x, y] : used) {
    sx += x;
    sy += y;
    sxy += x * y;
    sxx += x * x;
  }
  const double count = static_cast<double>(used.size());
  const double b = (sxy - sx * sy / count) / (sxx - sx * sx / count);
  const double a = (sy - b * sx) / count;
  double ssr = 0;
  for (const auto& [x, y] : used) ssr += std::pow(y - a - b * x, 2);
  const double sd = std::sqrt(ssr / (count - 1));
  const double referenceLife = 2e6;

  const std::vector<std::string> stated = FiguresStatedInTheHelp(help, "Fit of example ").at(5);
  ASSERT_EQ(stated.size(), 3u);
  EXPECT_ROUNDS_TO(-1 / b, NumbersIn(stated[0]).at(0));
  EXPECT_ROUNDS_TO(std::exp(a) * std::pow(referenceLife, b), NumbersIn(stated[1]).at(0));
  EXPECT_ROUNDS_TO(std::sqrt(std::exp(sd * sd) - 1), NumbersIn(stated[2]).at(0));

  // What OK puts into the set: the line through the mean of ln S, e^a x No^b,
  // to digits that tell it from the drawn mean line e^(a + s^2/2) x No^b.
  const std::vector<std::string> taken = FiguresStatedInTheHelp(help, "Set of example ").at(5);
  ASSERT_EQ(taken.size(), 4u);
  const double meanLine = std::exp(a + sd * sd / 2) * std::pow(referenceLife, b);
  ASSERT_FALSE(RoundsTo(meanLine, NumbersIn(taken[0]).at(0))) << "the set's Se is stated to too few digits";
  EXPECT_ROUNDS_TO(std::exp(a) * std::pow(referenceLife, b), NumbersIn(taken[0]).at(0));
  EXPECT_ROUNDS_TO(-1 / b, NumbersIn(taken[1]).at(0));
  EXPECT_ROUNDS_TO(referenceLife, NumbersIn(taken[2]).at(0));
  EXPECT_ROUNDS_TO(std::sqrt(std::exp(sd * sd) - 1), NumbersIn(taken[3]).at(0));

  TestDataSet set;
  FakeHost host;
  ASSERT_TRUE(ReadTestDataFile(set, (kExamples / "AlMgSi1_tests.sft").string(), host));
  set.TestRefLife = static_cast<float>(referenceLife);
  FitTestDataSNCurve(set);
  RecordingSurface pane(8000, 7000);
  ASSERT_TRUE(DrawTestDataPlot(set, UnitSettings{}, 1.0f, pane, "Fatigue Test Data").fitShown);
  for (const std::string& text : stated) {
    EXPECT_TRUE(std::any_of(pane.texts.begin(), pane.texts.end(),
                            [&](const RecordingSurface::PrintedText& t) { return t.text.rfind(text, 0) == 0; }))
        << "the diagram does not show " << text;
  }
}

}  // namespace
