// The simulation results diagram on a recording surface: its layouts, axes,
// labels, statistics, header block and the corner cases it leaves out.

#include "montecarlo/mcs_results_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mcs_fixtures.h"
#include "montecarlo/life_statistics.h"
#include "montecarlo/mcs_diagram_geometry.h"
#include "montecarlo/mcs_view_rules.h"
#include "montecarlo/plot_markers.h"
#include "support/fake_host.h"
#include "support/message_trace.h"
#include "support/recorded_lines.h"
#include "support/recording_surface.h"
#include "support/scoped_folder.h"

namespace {

// n lives from `low` to `high` blocks, spaced evenly on a log scale (the
// order they come in does not matter: the reader sorts them).
std::vector<float> LogSpaced(int n, double low, double high) {
  std::vector<float> lives;
  for (int i = 0; i < n; ++i) lives.push_back(static_cast<float>(low * std::pow(high / low, i / (n - 1.0))));
  std::reverse(lives.begin(), lives.end());
  return lives;
}

class McsResultsDiagramTest : public ::testing::Test {
 protected:
  // The job's results file with `lives` read back as a simulation leaves it.
  void Read(const std::vector<float>& lives, ProgramState job = McsJob()) {
    s = job;
    folder.Write("zp1pl.res", WorkFile(s, lives, lives.back()));
    s.mcsResults.ResultsPath = (folder.path() / "zp1pl.res").string();
    s.mcsSettings.SimulationsDone = 0;
    ReadMCSResults(s, host);
    ASSERT_EQ(s.mcsResults.ResultsReadStatus, 0) << host.Transcript();
    host.messages.clear();
  }

  McsDiagramOutcome Draw(RecordingSurface& t) {
    McsDiagramSizes sizes{t.Width(), t.Height(), t.Width(), 1.0f, s.mcsDisplay.McsPlotKind == 0};
    McsHeaderTexts texts;
    texts.notchFactorLabel = "Kt = ";
    return DrawMcsResults(s, host, t, t, McsDiagramGeometryFor(KindOf(t), sizes), texts);
  }

  // The texts printed, in order.
  static std::vector<std::string> Printed(const RecordingSurface& t) {
    std::vector<std::string> out;
    for (const auto& p : t.texts) out.push_back(p.text);
    return out;
  }
  static bool Has(const RecordingSurface& t, const std::string& text) {
    const std::vector<std::string> p = Printed(t);
    return std::find(p.begin(), p.end(), text) != p.end();
  }
  static int Count(const RecordingSurface& t, const std::string& part) {
    int n = 0;
    for (const std::string& line : t.log) n += line.find(part) != std::string::npos;
    return n;
  }

  ScopedTempFolder folder{"mcs_diagram"};
  FakeHost host;
  MessagesOnFailure trace{host};
  ProgramState s;
  RecordingSurface printer{16000, 11000, true};  // a landscape page: the middle layout
};

TEST_F(McsResultsDiagramTest, TheProbabilityPlotTakesTheDecadesOfTheLives) {
  Read(LogSpaced(100, 500, 62000));  // 2.5E+5 .. 3.1E+7 cycles at 500 cycles a block
  s.analysisOptions.LifeUnit = 1;
  s.mcsDisplay.McsPlotKind = 1;
  Draw(printer);
  for (const char* label : {"1E+5", "1E+6", "1E+7", "1E+8"}) EXPECT_TRUE(Has(printer, label)) << label;
  EXPECT_FALSE(Has(printer, "1E+4"));
  EXPECT_FALSE(Has(printer, "1E+9"));
  EXPECT_TRUE(Has(printer, " Life  T [cyc] "));
  EXPECT_TRUE(Has(printer, "Probability Plot  {Log-norm}"));

  // Lives within one decade still get one: no division by zero.
  RecordingSurface narrow(16000, 11000, true);
  Read(LogSpaced(100, 400, 1600));  // 2E+5 .. 8E+5 cycles
  s.analysisOptions.LifeUnit = 1;
  s.mcsDisplay.McsPlotKind = 1;
  Draw(narrow);
  EXPECT_TRUE(Has(narrow, "1E+5"));
  EXPECT_TRUE(Has(narrow, "1E+6"));
  EXPECT_FALSE(Has(narrow, "1E+7"));
}

TEST_F(McsResultsDiagramTest, TheLifeAxisOfTheLifeDistribution) {
  Read(LogSpaced(100, 500, 62000));  // Tmax 3.1E+7 cycles
  s.analysisOptions.LifeUnit = 1;
  Draw(printer);
  for (const char* label : {"0", "1", "2", "3.0E+7 ", "3.0E+7"}) EXPECT_TRUE(Has(printer, label)) << label;
  EXPECT_FALSE(Has(printer, "3"));
  // Ten minor ticks a unit, 31 in all, below each of the two life axes.
  int minor = 0;
  for (const std::string& line : printer.log) minor += line.find(",-2 c=0") != std::string::npos;
  EXPECT_EQ(minor, 31);
  EXPECT_TRUE(Has(printer, "Life Distribution"));
  EXPECT_TRUE(Has(printer, "f(T)"));
  EXPECT_TRUE(Has(printer, "R(T)"));
}

// n quantiles of a Rayleigh law of scale `scale` blocks: a sample that
// rises steeply from near 0 and falls slowly.
std::vector<float> RayleighLives(int n, double scale) {
  std::vector<float> lives;
  for (int i = 1; i <= n; ++i) lives.push_back(static_cast<float>(scale * std::sqrt(-2.0 * std::log(1.0 - (i - 0.5) / n))));
  return lives;
}

// The life distribution measured as drawn, on every surface: the lives under
// each histogram bar are proportional to its height, every tail life stands
// under one bar (a 1-cycle life at one cycle, under the shortest class's),
// each R(T) step stands at the share of the lives longer than its left edge
// (a 1-cycle life taken at 0), and the fitted density stands for as many
// lives as the bars hold above 0, those the law is fitted to.
TEST_F(McsResultsDiagramTest, EachBarStandsOverTheLivesItCounts) {
  std::vector<float> rayleigh = RayleighLives(400, 1000);
  rayleigh.insert(rayleigh.end(), 40, 0.0f);   // 1-cycle lives
  rayleigh.insert(rayleigh.end(), 20, 1e30f);  // lives that never fail
  struct Case {
    const char* what;
    std::vector<float> lives;
  };
  std::vector<float> cracked = LogSpaced(300, 1000, 2000);
  cracked.insert(cracked.end(), 36, 0.0f);  // cracked at once, at the histogram's lower edge
  const Case cases[] = {{"a Rayleigh-shaped sample with 1-cycle and infinite lives", rayleigh},
                        {"lives from half the longest up", LogSpaced(300, 1000, 2000)},
                        {"1-cycle lives far below lives from half the longest up", cracked}};
  const int32_t fill = ProgramState().colourSettings.InvalidFieldColour;
  constexpr double kEdge = 1e-6;  // plot units
  for (const Case& c : cases) {
    struct Output {
      const char* what;
      bool printer, bitmap;
    };
    for (const Output& o : {Output{"printed", true, false}, Output{"in a bitmap", false, true},
                            Output{"on the screen", false, false}}) {
      SCOPED_TRACE(std::string(c.what) + ", " + o.what);
      RecordingSurface t(o.printer ? 16000 : 8880, o.printer ? 11000 : 7680, o.printer, o.bitmap);
      Read(c.lives);
      s.mcsResults.LifeFitKind = 2;  // the log-normal density over the bars
      Draw(t);
      const McsResults& r = s.mcsResults;
      const double n = s.mcsSettings.SimulationsDone;
      const auto xOf = [&](double life) { return 80 + 540 * life / r.SampleMax; };
      const double oneCycle = 1.0 / 500;  // the job's block of 500 cycles
      std::vector<double> tail, all;
      double fitted = 0;
      for (int32_t i = 1; i <= n; ++i) {
        const float life = r.SimulatedLives[i];
        if (life > 0.0f) all.push_back(xOf(life));
        if (i <= r.TailLifeCount) tail.push_back(xOf(life > 0.0f ? life : oneCycle));
        fitted += i <= r.TailLifeCount && life > 0.0f;
      }
      std::vector<RecordedLine> bars, steps;
      for (const RecordedLine& l : RecordedLines(t, fill, Surface::kFilledBox)) (l.y1 == 0 ? bars : steps).push_back(l);
      ASSERT_GE(bars.size(), 15u);
      ASSERT_EQ(steps.size(), bars.size());

      double perHeight = 0, counted = 0;
      for (const RecordedLine& b : bars) {
        const double under = static_cast<double>(std::count_if(
            tail.begin(), tail.end(), [&](double x) { return x > b.x1 - kEdge && x <= b.x2 + kEdge; }));
        counted += under;
        if (b.y2 == 0) {
          EXPECT_EQ(under, 0) << "an empty class at " << b.x1;
          continue;
        }
        if (perHeight == 0) perHeight = under / b.y2;
        EXPECT_NEAR(under / b.y2, perHeight, 1e-9 * perHeight) << "the bar from " << b.x1 << " to " << b.x2;
      }
      EXPECT_EQ(counted, static_cast<double>(tail.size())) << "every tail life under one bar";

      std::sort(steps.begin(), steps.end(), [](const RecordedLine& a, const RecordedLine& b) { return a.x1 < b.x1; });
      EXPECT_EQ(steps.front().x1, 80) << "the shortest class counts its lives down to 0";
      for (std::size_t k = 0; k < steps.size(); ++k) {
        const RecordedLine& step = steps[k];
        const double longer = static_cast<double>(
            std::count_if(all.begin(), all.end(), [&](double x) { return x > step.x1 + kEdge; }));
        EXPECT_NEAR(step.y2 + 190, longer * 120 / n, 1e-6) << "the step from " << step.x1;
        if (k + 1 < steps.size()) {
          EXPECT_NEAR(step.x2, steps[k + 1].x1, kEdge) << "the steps join";
        }
      }

      // The density: the area under its curve in class widths (that of most
      // bars) and lives per height of a bar.
      std::vector<double> widths;
      for (const RecordedLine& b : bars) widths.push_back(b.x2 - b.x1);
      std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
      const double classWidth = widths[widths.size() / 2];
      double area = 0;
      for (const RecordedLine& l : RecordedLines(t, 0xC00000, Surface::kSegment))
        if (l.y1 >= 0 && l.y2 >= 0) area += (l.x2 - l.x1) * (l.y1 + l.y2) / 2;
      EXPECT_NEAR(area * perHeight / classWidth / fitted, 1.0, 0.015) << "the density against the bars";
    }
  }
}

TEST_F(McsResultsDiagramTest, TheFailureProbabilityIsClippedToWhatCanBeShown) {
  struct Case {
    double level;
    const char* line;
    double stored;
  };
  for (const Case& c : {Case{0.999, "Pf =   1.00E-3", 0.999}, Case{0.9999999, "Pf <   1.00E-6", 0.999999}}) {
    RecordingSurface page(16000, 11000, true);
    Read(LogSpaced(1000, 1000, 20000));
    s.mcsResults.ProbabilityLevel = c.level;
    Draw(page);
    EXPECT_TRUE(Has(page, c.line)) << c.line;
    EXPECT_DOUBLE_EQ(s.mcsResults.ProbabilityLevel, c.stored) << c.line;
  }
}

TEST_F(McsResultsDiagramTest, OnTheScreenTheValuesGoToTheBoxes) {
  Read(LogSpaced(1000, 1000, 20000));
  RecordingSurface screen(8880, 7680);
  const McsDiagramOutcome out = Draw(screen);
  EXPECT_TRUE(out.drawn);
  EXPECT_EQ(out.pfText, "1.00E-3");
  EXPECT_TRUE(Has(screen, "Pf =   "));
  EXPECT_TRUE(Has(screen, "Le.Tail = "));
  EXPECT_FALSE(Has(screen, "Pf =   1.00E-3"));
  EXPECT_GT(out.pf.x, 0);
  EXPECT_LT(out.tr.y, out.pf.y) << "Tr stands below Pf";
  EXPECT_EQ(screen.log.front(), "DrawStyle=0");
  EXPECT_NE(std::find(screen.log.begin(), screen.log.end(), "Cls"), screen.log.end());
}

TEST_F(McsResultsDiagramTest, TheLastLineIsTheScatterFactorOrPfStar) {
  struct Case {
    int16_t fast;
    const char* starts;
    const char* absent;
  };
  for (const Case& c : {Case{1, "SF =   ", "Pf* =   "}, Case{0, "Pf* =   ", "SF =   "}}) {
    ProgramState job = McsJob();
    job.mcsSettings.FastSimulation = c.fast;
    RecordingSurface page(16000, 11000, true);
    Read(LogSpaced(1000, 1000, 20000), job);
    Draw(page);
    const std::vector<std::string> p = Printed(page);
    auto starts = [&](const char* prefix) {
      return std::any_of(p.begin(), p.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(starts(c.starts)) << c.starts;
    EXPECT_FALSE(starts(c.absent)) << c.absent;
  }
}

// The number a printed line of the statistics block shows after `label`.
double PrintedValue(const std::vector<std::string>& printed, const std::string& label) {
  for (const std::string& t : printed)
    if (t.rfind(label, 0) == 0) return std::stod(t.substr(label.size()));
  ADD_FAILURE() << "no line " << label;
  return 0;
}

// Mean and COV are those of the tail's lives, by hand: the lives up to
// Le.Tail as shown (at least the 30 shortest), a life of one cycle counted
// as one cycle, the standard deviation over all n of them divided by the
// mean. They follow the tail wherever it goes: the whole sample, a
// Le.Tail typed, the tail the log-normal fit moves it to.
TEST_F(McsResultsDiagramTest, MeanAndCovAreThoseOfTheTailWhereverItStands) {
  ProgramState job = McsJob();
  job.loadingData.CyclesPerBlock = 1;  // lives in cycles: a 1-cycle life counts visibly
  std::vector<double> lives(4, 1.0);   // cracked at once
  for (int i = 1; i <= 40; ++i) lives.push_back(2.0 * i);
  for (double life : {1000.0, 2000.0, 5000.0}) lives.push_back(life);
  std::vector<float> file;
  for (double life : lives) file.push_back(life == 1.0 ? 0.0f : static_cast<float>(life));
  Read(file, job);
  s.analysisOptions.LifeUnit = 1;
  const struct {
    const char* tail;
    std::function<void()> make;
  } steps[] = {
      {"the whole sample", [] {}},
      {"Le.Tail typed 61", [&] { ASSERT_TRUE(EnterLowerTailLife(s, host, 61.0f).accepted); }},
      {"the log-normal fit's", [&] { ChooseLifeFit(s, host, 1); FitLowerTail(s, host); }},
  };
  std::vector<double> means;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.tail);
    step.make();
    host.messages.clear();
    RecordingSurface page(16000, 11000, true);
    Draw(page);
    const std::vector<std::string> p = Printed(page);
    const double leTail = PrintedValue(p, "Le.Tail = ");
    std::size_t n = std::count_if(lives.begin(), lives.end(), [&](double l) { return l <= leTail; });
    n = std::max<std::size_t>(n, 30);
    double sum = 0, squares = 0;
    for (std::size_t i = 0; i < n; ++i) sum += lives[i];
    const double mean = sum / n;
    for (std::size_t i = 0; i < n; ++i) squares += (lives[i] - mean) * (lives[i] - mean);
    const double cov = std::sqrt(squares / n) / mean;
    EXPECT_NEAR(PrintedValue(p, "Mean  = "), mean, 5e-4 * mean) << n << " lives";
    EXPECT_NEAR(PrintedValue(p, "COV   = "), cov, 5e-4) << n << " lives";
    means.push_back(mean);
  }
  EXPECT_NE(means[1], means[0]) << "the tail typed is another";
}

// Pf* is the share of the runs that ended with a finite life, counted in
// the results file by hand: every life below 9E+29, a crack at once (0, a
// life of one cycle) too. Pf is lowered to that share where it is smaller.
TEST_F(McsResultsDiagramTest, PfStarIsTheShareOfTheRunsWithAFiniteLife) {
  const auto sample = [](int cracked, int finite, int infinite) {
    std::vector<float> lives(static_cast<std::size_t>(cracked), 0.0f);
    for (float life : LogSpaced(finite, 100, 10000)) lives.push_back(life);
    lives.insert(lives.end(), static_cast<std::size_t>(infinite), 1e30f);
    return lives;
  };
  const struct {
    const char* what;
    std::vector<float> lives;
  } cases[] = {
      {"36 of 500 cracked at once, none infinite", sample(36, 464, 0)},
      {"36 cracked at once, 177 infinite", sample(36, 287, 177)},
      {"none cracked at once, 100 infinite", sample(0, 400, 100)},
      {"rare failures, most of them at once", sample(10, 15, 19975)},
      {"rare failures, a few at once", sample(2, 15, 19983)},
  };
  ProgramState job = McsJob();
  job.mcsSettings.FastSimulation = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Read(c.lives, job);
    RecordingSurface page(16000, 11000, true);
    Draw(page);
    const double share = static_cast<double>(std::count_if(c.lives.begin(), c.lives.end(),
                                                           [](float l) { return l < 9e29f; })) / c.lives.size();
    const std::vector<std::string> p = Printed(page);
    EXPECT_NEAR(PrintedValue(p, "Pf* =   "), share, 5e-4 * share);
    EXPECT_NEAR(PrintedValue(p, "Pf =   "), std::min(0.001, share), 5e-4 * std::min(0.001, share));
  }
}

// A Weibull fit whose life at the failure probability lies beyond the
// tail's longest life corrects it to Le.Tail, and says so naming Tr and
// that bound, in the unit shown.
TEST_F(McsResultsDiagramTest, AFittedLifeBeyondTheTailIsCorrectedNamingItsBound) {
  const std::vector<float> lives = LogSpaced(200, 1000, 20000);
  Read(lives);
  s.analysisOptions.LifeUnit = 1;  // 500 cycles a block
  std::vector<float> sorted = lives;
  std::sort(sorted.begin(), sorted.end());
  McsResults& r = s.mcsResults;
  r.LifeFitKind = 3;
  r.ProbabilityLevel = 0.5;           // half the runs: far beyond a tail of 40 lives
  r.LowerTailLife = sorted[39];
  ReadMCSResults(s, host);
  Draw(printer);
  ASSERT_EQ(host.messages.size(), 1u) << host.Transcript();
  const std::string prefix = "Data out-of-range!\rInput corrected. (Tr > ";
  const std::string& text = host.messages[0].text;
  ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
  EXPECT_EQ(text.back(), ')');
  const double bound = 500.0 * sorted[39];
  EXPECT_NEAR(std::stod(text.substr(prefix.size())), bound, 5e-4 * bound) << text;
  EXPECT_EQ(host.messages[0].title, "MCS Simulation");
  const std::vector<std::string> p = Printed(printer);
  EXPECT_EQ(PrintedValue(p, "Tr =   "), PrintedValue(p, "Le.Tail = ")) << "corrected to Le.Tail";
}

TEST_F(McsResultsDiagramTest, WeibullPaperStartsDeeperForLargeSamplesOrAFit) {
  struct Case {
    int lives;
    int16_t fit;
    bool deepest;
  };
  for (const Case& c : {Case{500, 1, false}, Case{1000, 1, true}, Case{500, 3, true}}) {
    RecordingSurface page(16000, 11000, true);
    Read(LogSpaced(c.lives, 1000, 20000));
    s.mcsDisplay.McsPlotKind = 1;
    s.mcsDisplay.McsPlotPaper = 1;
    s.mcsResults.LifeFitKind = c.fit;
    Draw(page);
    EXPECT_TRUE(Has(page, "Probability Plot  {Weibull}"));
    EXPECT_TRUE(Has(page, "0.001"));
    EXPECT_EQ(Has(page, "0.0001"), c.deepest) << c.lives << " " << c.fit;
  }
}

TEST_F(McsResultsDiagramTest, TheTitleFollowsThePlotAndThePaper) {
  struct Case {
    int16_t kind, paper, fit;
    const char* title;
  };
  const Case cases[] = {
      {0, 1, 3, "Life Distribution"},          {1, 0, 1, "Probability Plot  {Log-norm}"},
      {1, 1, 1, "Probability Plot  {Weibull}"}, {1, 1, 2, "Probability Plot  {Log-norm}"},
      {5, 0, 3, "Probability Plot  {Weibull}"},
  };
  for (const Case& c : cases) {
    ProgramState st;
    st.mcsDisplay.McsPlotKind = c.kind;
    st.mcsDisplay.McsPlotPaper = c.paper;
    st.mcsResults.LifeFitKind = c.fit;
    EXPECT_EQ(McsPlotTitle(st), c.title);
  }
}

TEST_F(McsResultsDiagramTest, NoPrimeIsThatOfTheFilesOwnCurve) {
  // A file whose job showed No' (ratio 0.5, m' 5 over No 2E+6), read into a
  // program whose job in memory has another extension (a program started
  // anew: none worked out yet).
  ProgramState job = McsJob();
  job.materialData.SNExtensionDisplay = 1;
  job.materialData.EnduranceCycles = 2000000;
  job.materialData.SNExtensionRatio = 0.5f;
  job.materialData.SNExtensionExponent = 5.0f;
  Read(LogSpaced(100, 1000, 20000), job);
  s.materialData = MaterialData{};
  Draw(printer);
  EXPECT_TRUE(Has(printer, "No' =  6E+7 cyc"));
}

TEST_F(McsResultsDiagramTest, TheMeanStressNotchFactorIsTheFilesOwn) {
  // A notch-sensitive job of a notch factor 3, read into a program whose
  // job in memory has another.
  ProgramState job = McsJob();
  job.analysisOptions.NotchSensitivityMode = 2;
  job.analysisOptions.SNDataSpecimen = 2;
  job.analysisOptions.StressApproach = 2;
  job.componentData.MseNotchFactor = 3.0f;
  Read(LogSpaced(100, 1000, 20000), job);
  s.componentData.MseNotchFactor = 1.0f;
  Draw(printer);
  bool shown = false;
  for (const std::string& t : Printed(printer)) shown = shown || t.rfind("Kt = 3.0", 0) == 0;
  EXPECT_TRUE(shown);
}

// A feature specimen's mean-stress notch factor stands behind the file's
// mean-stress tag, whose value it is, as the job summary shows the pair:
// never a row that begins with ": ".
TEST_F(McsResultsDiagramTest, TheFeatureSpecimensNotchFactorStandsBehindTheMeanStressTag) {
  ProgramState job = McsJob();
  job.analysisOptions.SNDataSpecimen = 1;
  job.analysisOptions.MeanStressOption = 2;
  job.componentData.MseNotchFactor = 3.0f;
  Read(LogSpaced(100, 1000, 20000), job);
  s.resultsDisplay.MseTag2 = "MSE(-)  ";  // the job in memory's own
  Draw(printer);
  std::vector<std::string> rows;
  for (const std::string& t : Printed(printer))
    if (t.find("3.0") != std::string::npos && t.find("K") != std::string::npos) rows.push_back(t);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].rfind("MSE(+): K", 0), 0u) << rows[0];
}

TEST_F(McsResultsDiagramTest, TheHeaderBlockFollowsTheResultsFile) {
  // A constant-amplitude strain loading: cycles only, no extension or DTF
  // rows, stresses in micro-strain, while the job in memory keeps its units.
  ProgramState job = McsJob();
  job.analysisOptions.LoadingType = 3;
  job.loadingUnits.LoadToStressFactor = 0.21f;
  job.analysisOptions.LifeUnit = 3;
  Read(LogSpaced(100, 1000, 20000), job);
  const LoadingUnits jobUnits = s.loadingUnits;
  Draw(printer);
  EXPECT_TRUE(Has(printer, "Loading: Spectrum"));
  EXPECT_TRUE(Has(printer, "SS = 200.0 \xC2\xB5str (range)"));
  EXPECT_FALSE(Has(printer, "DTF = 1.0"));
  EXPECT_TRUE(Has(printer, "Sample = 100"));
  EXPECT_TRUE(Has(printer, "MCS:  NoFL/FSA"));
  EXPECT_TRUE(Has(printer, "Input Data"));
  EXPECT_EQ(s.analysisOptions.LifeUnit, 1);
  // The file's units are the block's own: the job's loading units stay.
  EXPECT_EQ(s.loadingUnits, jobUnits);
  // The file's strain loading shows E, whatever the job in memory loads.
  s.loadingUnits.LoadQuantity = "Stress ";
  Draw(printer);
  bool young = false;
  for (const std::string& t : Printed(printer)) young = young || t.rfind("E =  ", 0) == 0;
  EXPECT_TRUE(young);
  for (const std::string& t : Printed(printer)) EXPECT_EQ(t.find("Se'/Se"), std::string::npos) << t;

  // An older file (marker -1) lacks lines 7 to 9 and 12.
  std::string old = WorkFile(McsJob(), LogSpaced(100, 1000, 20000), 1000);
  old.replace(0, 2, "-1");
  const std::size_t line8 = old.find("Nominal Strs/Strn\r");
  const std::size_t line10 = old.find(" 2000000 ");
  old.erase(old.find(" 1  2  1  2  1  2.5  1 \r\n"), line10 - old.find(" 1  2  1  2  1  2.5  1 \r\n"));
  old.erase(old.find(" 1  1 \r\n 1  .1"), 8);
  ASSERT_NE(line8, std::string::npos);
  folder.Write("old.psn", old);
  ProgramState older = McsJob();
  older.mcsResults.ResultsPath = (folder.path() / "old.psn").string();
  older.mcsResults.LivesSorted = 1;
  ReadMCSResults(older, host);
  ASSERT_EQ(older.mcsResults.ResultsReadStatus, 0) << host.Transcript();
  s = older;
  RecordingSurface page(16000, 11000, true);
  Draw(page);
  EXPECT_TRUE(Has(page, "Nominal Strs/Strn"));
  EXPECT_TRUE(Has(page, "DTF = 1.0"));
  for (const std::string& t : Printed(page)) EXPECT_EQ(t.rfind("MCS:", 0), std::string::npos) << t;
}

TEST_F(McsResultsDiagramTest, TheHeaderBlockIsThatOfTheJobWhoseLivesAreShown) {
  // The work file written anew under the results on show (by a program
  // started in the same folder) changes nothing the view draws.
  Read(LogSpaced(100, 1000, 20000));
  Draw(printer);
  ProgramState other = McsJob();
  other.jobTexts.JobSubject = "Axle";
  other.jobTexts.LoadingName = "Road B";
  other.loadingData.StressRangeTo = 300.0f;
  folder.Write("zp1pl.res", WorkFile(other, LogSpaced(100, 500, 9000), 700));
  RecordingSurface again(16000, 11000, true);
  Draw(again);
  EXPECT_EQ(again.log, printer.log);
}

TEST_F(McsResultsDiagramTest, TheFittedDensityHangsOnTheClassesNotOnTheTailBound) {
  // The density stands on the scale of the bars it is drawn over: a
  // lower-tail life below one class width, not read again yet, draws it as
  // before.
  const auto density = [](const RecordingSurface& t) {
    std::vector<RecordedLine> curve;
    for (const RecordedLine& l : RecordedLines(t, 0xC00000, Surface::kSegment))
      if (l.y1 >= 0 && l.y2 >= 0) curve.push_back(l);
    return curve;
  };
  Read(LogSpaced(200, 1000, 20000));
  s.mcsResults.LifeFitKind = 2;
  Draw(printer);
  RecordingSurface cut(16000, 11000, true);
  s.mcsResults.LowerTailLife = 1.0f;  // below one class width
  Draw(cut);
  const std::vector<RecordedLine> before = density(printer), after = density(cut);
  ASSERT_GT(before.size(), 9000u);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) ASSERT_EQ(after[i].y2, before[i].y2) << i;
}

TEST(McsDiagramGeometry, LayoutsByOutput) {
  const McsDiagramSizes tall{10000, 14000, 0, 0.8f, true}, wide{14000, 9000, 0, 0.8f, false};
  const McsDiagramGeometry t = McsDiagramGeometryFor(SurfaceKind::Printer, tall);
  EXPECT_DOUBLE_EQ(t.W, 6200);
  EXPECT_DOUBLE_EQ(t.H, 6200 * 0.71 * 1.226);
  EXPECT_DOUBLE_EQ(t.S, 1800);
  EXPECT_DOUBLE_EQ(t.P, 1.016 * 6200);
  EXPECT_EQ(t.fontFactor, 1.0f);
  EXPECT_DOUBLE_EQ(t.plotX, -330);
  EXPECT_DOUBLE_EQ(t.plotY, -300);
  const McsDiagramGeometry w = McsDiagramGeometryFor(SurfaceKind::Printer, wide);
  EXPECT_DOUBLE_EQ(w.H, 0.76 * 9000);
  EXPECT_DOUBLE_EQ(w.W, 0.76 * 9000 / 0.71 / 1.226);
  EXPECT_DOUBLE_EQ(w.plotWidth, 2200);
  EXPECT_DOUBLE_EQ(w.plotY, -325);  // the probability plot's band
  const McsDiagramGeometry b = McsDiagramGeometryFor(SurfaceKind::Bitmap, wide);
  EXPECT_DOUBLE_EQ(b.W, 0.76 * 14000);
  EXPECT_DOUBLE_EQ(b.marginTop, 0.005 * 9000);
  EXPECT_EQ(b.fontFactor, 0.8f);
  const McsDiagramGeometry sc = McsDiagramGeometryFor(SurfaceKind::Screen, {8880, 7680, 2640, 0.8f, true});
  EXPECT_DOUBLE_EQ(sc.W, 8880);
  EXPECT_DOUBLE_EQ(sc.S, 2640);
  EXPECT_DOUBLE_EQ(sc.P, 0);
  EXPECT_DOUBLE_EQ(sc.plotHeight, 490);
}

TEST(McsPlotMarkers, ClosedArrowheads) {
  RecordingSurface t;
  t.Scale(0, 200, 700, -200);
  t.ClearLog();
  DrawPlotMarkerA(t, 670, 0, 0, 3);
  DrawPlotMarkerB(t, 80, 130, 0, 3);
  EXPECT_EQ(t.LogText(),
            "Line 670,0-661,-1.5 c=0\nLine 661,-1.5-661,1.5 c=0\nLine 661,1.5-670,0 c=0\n"
            "Line 80,130-77,125.5 c=0\nLine 77,125.5-83,125.5 c=0\nLine 83,125.5-80,130 c=0\n");
}

}  // namespace
