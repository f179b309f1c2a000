// A block spectrum is the loading its levels stand for: level i of relative
// stress rel_i over the upper stress S has the range rel_i x S, whether or
// not a level stands at 1. Held to references outside the calculation's own
// rules, on spectra drawn from a seed and written into loading database
// files as a user writes them by hand:
// - a spectrum of one level of one cycle a block is the constant amplitude
//   at that level's stress, under every option of the job;
// - a batch rescaled (every level times c, the upper stress over c) is the
//   same loading: the same life and damage, level by level, at every point
//   of a master curve and in every run of a simulation;
// - a table of spectra whose largest level is not 1: each gives Miner's sum
//   of its levels' stresses, or the infinite life where its largest range
//   lies below the endurance range.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "diagrams/master_curve_geometry.h"
#include "diagrams/master_curve_texts.h"
#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "loading/batch_selection.h"
#include "loading/loading_db_file.h"
#include "loading/stress_entries.h"
#include "montecarlo/mcs_results_header.h"
#include "report/summary_report.h"
#include "support/fake_host.h"
#include "support/generated_block_loading.h"
#include "support/mcs_replay.h"
#include "support/recording_surface.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"

namespace {

namespace gs = generated_block_loading;

constexpr float kInfinite = 1e29f;

// What the job does with its loading.
struct Options {
  int16_t meanOption = mean_stress_option::kNeglect;
  int16_t approach = 1;      // 1 nominal, 2 local
  int16_t neglectLimit = 0;  // the fatigue limit: 0 respected, 1 neglected
  float cutOff = 0.0f;       // Se'/Se
  int16_t inputMode = 2;     // 1 range and minimum, 2 amplitude and mean
  float minOrMean = 0.0f;
  int localAnswer = kAnswerNo;  // to "Attention! Local stress, Smax > Su. - Neglect?"

  std::string Text() const {
    return std::string(meanOption == 2 ? "mean accounted" : "mean neglected") +
           (approach == 1 ? ", nominal" : ", local") + (neglectLimit ? ", fatigue limit neglected" : "") +
           ", cut-off " + gs::Text(cutOff) + (inputMode == 1 ? ", range and minimum " : ", amplitude and mean ") +
           gs::Text(minOrMean) + (localAnswer == kAnswerYes ? ", overload neglected" : "");
  }
};

// Every combination of the options, the mean or minimum drawn.
std::vector<Options> OptionGrid(roads::RoadRng& rng) {
  std::vector<Options> grid;
  for (int16_t mean : {mean_stress_option::kNeglect, mean_stress_option::kAccount})
    for (int16_t approach : {1, 2})
      for (int16_t limit : {0, 1})
        for (float cutOff : {0.0f, 0.5f})
          for (int16_t mode : {1, 2}) {
            Options o{mean, approach, limit, cutOff, mode};
            if (mean == mean_stress_option::kAccount) o.minOrMean = static_cast<float>(std::round(120 * rng.Unit()));
            o.localAnswer = rng.Chance(0.5) ? kAnswerYes : kAnswerNo;
            grid.push_back(o);
          }
  return grid;
}

// The S-N curve: Se 150 MPa (range) at 1E+7 cycles, m = 6, m' = 9, data at
// r = 0 (their mean stress counts where the loading's does), Su 510 MPa,
// Sy 355 MPa; the mean-stress effect with a notch factor of 1.6.
void OnTheCurve(ProgramState& s, const Options& o) {
  MaterialData& md = s.materialData;
  md.SeFrom = md.SeTo = 150.0f;
  md.EnduranceCycles = 10000000;
  md.SNExponent = 6.0f;
  md.SNExtensionExponent = 9.0f;
  md.SNExtensionRatio = o.cutOff;
  md.SNStressRatio = 0.0f;
  md.SuUsed = 510.0f;
  md.SyUsed = 355.0f;
  md.KtInput = 1.6f;
  s.componentData.Kt = 1.6f;
  s.analysisOptions.MeanStressOption = o.meanOption;
  s.analysisOptions.StressApproach = o.approach;
  NeglectTheFatigueLimit(s, o.neglectLimit);
}

void TypeStresses(ProgramState& s, const Options& o) {
  LoadingData& l = s.loadingData;
  l.StressInputMode = o.inputMode;
  l.StressMinOrMean = l.StressMinOrMeanInput = o.minOrMean;
}

// What one calculation gave: its results and the message boxes it showed.
struct Outcome {
  Results results;
  LifeResults life;
  std::vector<std::string> messages;
};

// A one-level spectrum's range: its level times its upper stress; and the
// trace that names it beside the constant amplitude at that range.
float OneLevelRange(const gs::Spectrum& one) { return one.levels[0].rel * one.upper; }
std::string AgainstTheConstantAmplitude(const gs::Spectrum& one) {
  return "one level at " + gs::Text(one.levels[0].rel) + " over " + gs::Text(one.upper) +
         " MPa against the constant amplitude of " + gs::Text(OneLevelRange(one)) + " MPa";
}

class SpectrumLargestLevel : public ::testing::Test {
 protected:
  // The spectra (at most 20) written into the database of the folder and
  // read, as the data services read it.
  void ReadDatabaseOf(const std::vector<gs::Spectrum>& spectra) {
    folder.Write("duvdt.dat", gs::DatabaseText(spectra));
    database = PlainJob();
    database.fatigueDbState.DatabaseDir = folder.path().string();
    ASSERT_TRUE(ReadLoadingDatabase(database, host));
  }

  // The job on batch b (taken by Select) with the options.
  ProgramState SpectrumJob(int b, const Options& o) {
    ProgramState s = database;
    OnTheCurve(s, o);
    s.analysisOptions.LoadingType = loading_type::kSpectrum;
    s.loadingDbState.BrowsedLoadingBatch = static_cast<int16_t>(b);
    EXPECT_EQ(TakeBrowsedBatch(s, host), BatchTaking::Taken);
    TypeStresses(s, o);
    return s;
  }

  // The constant amplitude of range `range` with the options.
  static ProgramState ConstantAmplitudeJob(float range, const Options& o) {
    ProgramState s = PlainJob();
    OnTheCurve(s, o);
    s.analysisOptions.LoadingType = loading_type::kConstantAmplitude;
    s.loadingData.StressRangeTo = s.loadingData.StressRange = range;
    TypeStresses(s, o);
    return s;
  }

  Outcome Calculate(ProgramState& s, const Options& o) {
    host.messages.clear();
    host.answers = {o.localAnswer};
    CalcDamage(s, host);
    host.answers.clear();
    Outcome out{s.results, s.lifeResults, {}};
    for (const FakeHost::Message& m : host.messages) out.messages.push_back(m.text);
    return out;
  }

  ScopedTempFolder folder{"spectrum_largest_level"};
  FakeHost host;
  MessagesOnFailure trace{host};
  ProgramState database;
};

// Two lives alike: both infinite, or within the rounding of Singles
// (`tolerance` relative).
void ExpectSameLife(float a, float b, const std::string& what, double tolerance = 1e-5) {
  if (a >= kInfinite || b >= kInfinite) {
    EXPECT_EQ(a >= kInfinite, b >= kInfinite) << what << ": " << a << " and " << b;
  } else {
    EXPECT_NEAR(a, b, tolerance * std::fabs(b)) << what;
  }
}

// How often each outcome came, so that a test shows its drawn cases reach
// every branch: a finite life, the infinite one, a crack, a refusal.
struct OutcomeCount {
  int finite = 0, infinite = 0, crack = 0, refused = 0;

  void Add(const Outcome& o) {
    if (o.results.CalcAborted != 0)
      ++refused;
    else if (o.results.ImmediateCrackFlag != 0)
      ++crack;
    else if (o.results.LifeBlocks >= kInfinite)
      ++infinite;
    else
      ++finite;
  }
  void ExpectEveryKind() const {
    EXPECT_GT(finite, 0);
    EXPECT_GT(infinite, 0);
    EXPECT_GT(crack, 0);
    EXPECT_GT(refused, 0);
  }
};

// Two damages alike: both nothing (or the 1E-30 of a range below the
// limits), or within the rounding of Singles.
void ExpectSameDamage(float a, float b, const std::string& what) {
  if (a <= 1e-29f || b <= 1e-29f)
    EXPECT_EQ(a <= 1e-29f, b <= 1e-29f) << what << ": " << a << " and " << b;
  else
    EXPECT_NEAR(a, b, 1e-5 * std::fabs(b)) << what;
}

// The same outcome: the same messages, refusal, crack and life.
void ExpectSameOutcome(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(a.messages, b.messages);
  EXPECT_EQ(a.results.CalcAborted, b.results.CalcAborted);
  if (a.results.CalcAborted != 0 || b.results.CalcAborted != 0) return;
  EXPECT_EQ(a.results.ImmediateCrackFlag, b.results.ImmediateCrackFlag);
  EXPECT_EQ(a.results.InfiniteLifeFlag, b.results.InfiniteLifeFlag);
  ExpectSameLife(a.results.LifeBlocks, b.results.LifeBlocks, "life in blocks");
  ExpectSameDamage(a.results.TotalDamage, b.results.TotalDamage, "damage of a block");
  ExpectSameDamage(a.results.MaxLevelDamage, b.results.MaxLevelDamage, "largest damage");
}

// Twenty spectra of one level of one cycle each, their ranges from 15 to
// 1,000 MPa.
std::vector<gs::Spectrum> OneLevelSpectra(roads::RoadRng& rng) {
  std::vector<gs::Spectrum> spectra;
  for (int i = 0; i < 20; ++i) {
    gs::Spectrum one = gs::Draw(rng, 1, 0.2, 2.5);
    one.levels[0].cycles = 1.0f;
    spectra.push_back(one);
  }
  return spectra;
}

TEST_F(SpectrumLargestLevel, OneLevelOfOneCycleIsTheConstantAmplitudeAtItsStress) {
  roads::RoadRng rng(20261214);
  OutcomeCount count;
  for (int group = 0; group < 3; ++group) {
    // Ranges from 15 to 1,000 MPa: below the cut-off, on the extension,
    // above the endurance range, beyond Sy and Su.
    const std::vector<gs::Spectrum> spectra = OneLevelSpectra(rng);
    ReadDatabaseOf(spectra);
    for (const Options& o : OptionGrid(rng)) {
      for (int b = 1; b <= 20; ++b) {
        const gs::Spectrum& one = spectra[b - 1];
        SCOPED_TRACE(o.Text() + ": " + AgainstTheConstantAmplitude(one));
        ProgramState spectrum = SpectrumJob(b, o);
        ProgramState constant = ConstantAmplitudeJob(OneLevelRange(one), o);
        const Outcome a = Calculate(spectrum, o);
        const Outcome c = Calculate(constant, o);
        ExpectSameOutcome(a, c);
        if (a.results.CalcAborted == 0 && c.results.CalcAborted == 0)
          ExpectSameDamage(a.results.LevelDamage[1], c.results.LevelDamage[1], "the level's damage");
        count.Add(c);
      }
    }
  }
  count.ExpectEveryKind();
}

// The switch between mean and minimum keeps the loading: a one-level
// spectrum's mean or minimum becomes the constant amplitude's at its stress,
// and the two give the same life.
TEST_F(SpectrumLargestLevel, MeanAndMinimumSwitchAsTheConstantAmplitudeAtItsStress) {
  roads::RoadRng rng(1214);
  const std::vector<gs::Spectrum> spectra = OneLevelSpectra(rng);
  ReadDatabaseOf(spectra);
  for (const Options& o : OptionGrid(rng)) {
    if (o.meanOption != mean_stress_option::kAccount) continue;
    for (int b = 1; b <= 20; ++b) {
      const gs::Spectrum& one = spectra[b - 1];
      const float range = OneLevelRange(one);
      SCOPED_TRACE(o.Text() + ": " + AgainstTheConstantAmplitude(one));
      ProgramState spectrum = SpectrumJob(b, o);
      ProgramState constant = ConstantAmplitudeJob(range, o);
      SwitchMeanAndMinimum(spectrum);
      SwitchMeanAndMinimum(constant);
      EXPECT_EQ(spectrum.loadingData.StressInputMode, constant.loadingData.StressInputMode);
      EXPECT_NEAR(spectrum.loadingData.StressMinOrMean, constant.loadingData.StressMinOrMean,
                  1e-5 * (std::fabs(constant.loadingData.StressMinOrMean) + range));
      ExpectSameOutcome(Calculate(spectrum, o), Calculate(constant, o));
    }
  }
}

// The boxes judge a minimum by the mean it gives the largest level, which
// every level takes: a one-level spectrum's SS and minimum are refused where
// the constant amplitude's at its stress are.
TEST_F(SpectrumLargestLevel, BoxesJudgeTheMinimumAsTheConstantAmplitudeAtItsStress) {
  roads::RoadRng rng(4);
  std::vector<gs::Spectrum> spectra;
  for (int i = 0; i < 20; ++i) spectra.push_back(gs::Draw(rng, 1, 0.2, 2.5));
  ReadDatabaseOf(spectra);
  Options o;
  o.meanOption = mean_stress_option::kAccount;
  o.inputMode = 1;
  for (int b = 1; b <= 20; ++b) {
    const gs::Spectrum& one = spectra[b - 1];
    const float range = OneLevelRange(one);
    for (const double part : {-0.7, -0.55, -0.45, -0.3, -0.1}) {
      o.minOrMean = static_cast<float>(part * range);
      SCOPED_TRACE("a minimum of " + gs::Text(o.minOrMean) + " MPa beside one level at " +
                   gs::Text(one.levels[0].rel) + " over " + gs::Text(one.upper) +
                   " MPa and beside the constant amplitude of " + gs::Text(range) + " MPa");
      const ProgramState spectrum = SpectrumJob(b, o);
      const ProgramState constant = ConstantAmplitudeJob(range, o);
      EXPECT_EQ(SpectrumRangeRefusal(spectrum, 0, one.upper), SpectrumRangeRefusal(constant, 0, range));
      EXPECT_EQ(SpectrumMeanRefusal(spectrum, o.minOrMean).has_value(),
                SpectrumMeanRefusal(constant, o.minOrMean).has_value());
    }
  }
}

// Batches 1 .. 10 drawn, 11 .. 20 the same rescaled by the factors below.
class RescaledBatches : public SpectrumLargestLevel {
 protected:
  void DrawBatches(roads::RoadRng& rng) {
    const double factors[] = {1.5, 0.5, 2.5, 0.8, 4.0};
    spectra.clear();
    for (int i = 0; i < 10; ++i) spectra.push_back(gs::Draw(rng, 0, 0.05, 1.6));
    for (int i = 0; i < 10; ++i) {
      // half of them rescaled so that their largest level stands at 1
      const double c = i % 2 == 0 ? 1.0 / spectra[i].Largest() : factors[i / 2];
      spectra.push_back(gs::Rescaled(spectra[i], c));
    }
    ReadDatabaseOf(spectra);
  }

  std::string Describe(int b) const {
    std::string t = "batch " + std::to_string(b) + " over " + gs::Text(spectra[b - 1].upper) + " MPa:";
    for (const gs::Level& l : spectra[b - 1].levels) t += " " + gs::Text(l.rel) + " (" + gs::Text(l.cycles) + ")";
    return t + " and its rescaled copy";
  }

  std::vector<gs::Spectrum> spectra;
};

TEST_F(RescaledBatches, GiveTheSameLifeLevelByLevel) {
  roads::RoadRng rng(77);
  OutcomeCount count;
  for (int group = 0; group < 3; ++group) {
    DrawBatches(rng);
    for (const Options& o : OptionGrid(rng)) {
      for (int b = 1; b <= 10; ++b) {
        SCOPED_TRACE(o.Text() + ", " + Describe(b));
        ProgramState original = SpectrumJob(b, o);
        ProgramState rescaled = SpectrumJob(b + 10, o);
        const Outcome a = Calculate(original, o);
        const Outcome r = Calculate(rescaled, o);
        ExpectSameOutcome(a, r);
        count.Add(a);
        if (a.results.CalcAborted != 0 || r.results.CalcAborted != 0) continue;
        for (size_t i = 1; i <= spectra[b - 1].levels.size(); ++i)
          ExpectSameDamage(a.results.LevelDamage[i], r.results.LevelDamage[i], "level " + std::to_string(i));
      }
    }
  }
  count.ExpectEveryKind();
}

TEST_F(RescaledBatches, GiveTheSameMasterCurve) {
  roads::RoadRng rng(78);
  DrawBatches(rng);
  for (int16_t parameter : {master_curve_parameter::kLoadLevel, master_curve_parameter::kEnduranceLimit}) {
    for (const Options& o : OptionGrid(rng)) {
      for (int b = 1; b <= 10; ++b) {
        SCOPED_TRACE(std::string(parameter == 1 ? "over the load level, " : "over the endurance limit, ") + o.Text() +
                     ", " + Describe(b));
        Outcome outcomes[2];
        for (int copy = 0; copy < 2; ++copy) {
          ProgramState s = SpectrumJob(b + 10 * copy, o);
          s.analysisOptions.AnalysisMode = analysis_mode::kMasterCurve;
          s.analysisOptions.MasterCurveParameter = parameter;
          s.analysisOptions.MasterCurveSteps = 20;
          s.materialData.SeTo = 300.0f;
          // the ends typed as the upper stress of each batch gives them
          s.loadingData.StressRangeFrom = 0.5f * s.loadingData.StressRangeTo;
          s.loadingData.StressRangeTo = 1.5f * s.loadingData.StressRangeTo;
          outcomes[copy] = Calculate(s, o);
        }
        EXPECT_EQ(outcomes[0].messages, outcomes[1].messages);
        EXPECT_EQ(outcomes[0].results.CalcAborted, outcomes[1].results.CalcAborted);
        if (outcomes[0].results.CalcAborted != 0 || outcomes[1].results.CalcAborted != 0) continue;
        // Each copy steps its own load level twenty times by a Single step;
        // the load level is shown as the spectrum's largest range.
        for (int p = 1; p <= 21; ++p) {
          const std::string point = "point " + std::to_string(p);
          ExpectSameLife(outcomes[0].life.MasterLife[p], outcomes[1].life.MasterLife[p], point, 1e-4);
          EXPECT_NEAR(outcomes[0].life.MasterParam[p], outcomes[1].life.MasterParam[p],
                      1e-5 * std::fabs(outcomes[1].life.MasterParam[p]))
              << point;
        }
      }
    }
  }
}

TEST_F(RescaledBatches, GiveTheSameSimulationRuns) {
  roads::RoadRng rng(79);
  DrawBatches(rng);
  for (int16_t fast : {0, 1}) {
    for (const Options& o : OptionGrid(rng)) {
      for (int b = 1; b <= 10; ++b) {
        SCOPED_TRACE(std::string(fast ? "fast, " : "") + o.Text() + ", " + Describe(b));
        std::vector<float> lives[2];
        for (int copy = 0; copy < 2; ++copy) {
          ProgramState s = SpectrumJob(b + 10 * copy, o);
          s.analysisOptions.AnalysisKind = analysis_kind::kProbabilistic;
          s.mcsSettings.RandomStart = 0;
          s.mcsSettings.FastSimulation = fast;
          s.mcsSettings.WorkDir = folder.path().string() + "/";
          SetRandomVariable(s.randomVariableTable, 1, 1, 0.1f);  // Se normal, 10 %
          SetRandomVariable(s.randomVariableTable, 2, 1, 0.3f);  // k normal, 30 %
          lives[copy] = OneCalculationPerRun(s, host, 12);
        }
        EXPECT_EQ(lives[0].size(), lives[1].size());
        for (size_t i = 0; i < std::min(lives[0].size(), lives[1].size()); ++i)
          ExpectSameLife(lives[0][i], lives[1][i], "run " + std::to_string(i + 1));
      }
    }
  }
}

// What shows the loading's range shows a block spectrum's largest range, as
// its SS box does: the box, the summary report, the master curve's text and
// a simulation's results file show a batch rescaled as they show the
// original.
TEST_F(RescaledBatches, ShowTheSameLargestRange) {
  roads::RoadRng rng(80);
  DrawBatches(rng);
  for (const Options& o : OptionGrid(rng)) {
    if (o.meanOption != mean_stress_option::kAccount || o.approach != 1 || o.neglectLimit || o.cutOff != 0) continue;
    for (int b = 1; b <= 10; ++b) {
      SCOPED_TRACE(o.Text() + ", " + Describe(b));
      std::vector<std::string> shown[2];
      float simulated[2] = {};
      for (int copy = 0; copy < 2; ++copy) {
        ProgramState s = SpectrumJob(b + 10 * copy, o);
        s.jobTexts.LoadingName = "Spectrum";
        Calculate(s, o);
        const float box = ShownStressRange(s, s.loadingData.StressRangeTo);
        shown[copy].push_back("the SS box: " + StressValueText(box));
        for (const std::string& line : SummaryReportLines(s, {}, "12-14-2026", ReportVariant::File).lines)
          if (line.find("SSmax") != std::string::npos) shown[copy].push_back("the summary report: " + line);
        s.analysisOptions.AnalysisMode = analysis_mode::kMasterCurve;
        s.analysisOptions.MasterCurveParameter = master_curve_parameter::kEnduranceLimit;
        RecordingSurface text(2400, 8000), graph(9000, 8000);
        MasterCurveGeometry panel;
        panel.H = 8000;
        panel.W = 9000;
        panel.WT = 2400;
        DrawMasterCurveTexts(s, text, graph, panel, 0, {});
        for (const RecordingSurface::PrintedText& t : text.texts)
          if (t.text.rfind("SS =", 0) == 0) shown[copy].push_back("the master curve: " + t.text);
        simulated[copy] = McsResultsHeaderOf(s, "", "").Stress1;
      }
      EXPECT_EQ(shown[0].size(), 3u);
      EXPECT_EQ(shown[0], shown[1]);
      EXPECT_NEAR(simulated[0], simulated[1], 1e-6 * std::fabs(simulated[1])) << "a simulation's results: SS";
    }
  }
}

// Spectra whose largest level is not 1, each the loading its levels stand
// for: Miner's sum of the levels' ranges (worked out here in double), or the
// infinite life where the largest range lies below the endurance range, as
// the constant amplitude of that range (or the spectrum written with its
// largest level at 1) has it.
TEST_F(SpectrumLargestLevel, ATableOfSpectraWithoutALevelAt1) {
  struct Case {
    const char* what;
    std::vector<gs::Level> levels;
    float upper, se, no, m, mExtension, cutOff;
    double blocks;  // 0: the infinite life
    std::vector<gs::Level> atOne;  // the same written with its largest level at 1 ...
    float atOneUpper;              // ... over its largest range
  };
  const double n180 = 1e7 * std::pow(150.0 / 180, 6), n60 = 1e7 * std::pow(150.0 / 60, 9);
  const Case cases[] = {
      {"levels 1.5 and 0.5 over 120 MPa: the largest range 180 MPa lies above the endurance range 150 MPa",
       {{1.5f, 1000}, {0.5f, 100}}, 120, 150, 1e7f, 6, 9, 0, 1 / (1000 / n180 + 100 / n60),
       {{1.0f, 1000}, {1.0f / 3, 100}}, 180},
      {"one level at 0.9 over 100 MPa: its range 90 MPa lies below the endurance range 100 MPa",
       {{0.9f, 1}}, 100, 100, 1e6f, 5, 5, 0, 0, {{1.0f, 1}}, 90},
      {"levels 0.9 and 0.5 over 100 MPa: the largest range 90 MPa lies below the endurance range",
       {{0.9f, 10}, {0.5f, 1000}}, 100, 100, 1e6f, 5, 5, 0, 0, {{1.0f, 10}, {0.5f / 0.9f, 1000}}, 90},
      {"levels 0.5 and 0.25 over 240 MPa: the largest range 120 MPa lies below the endurance range 150 MPa",
       {{0.5f, 10}, {0.25f, 100}}, 240, 150, 1e7f, 6, 9, 0, 0, {{1.0f, 10}, {0.5f, 100}}, 120},
  };
  std::vector<gs::Spectrum> spectra;
  for (const Case& c : cases) {
    spectra.push_back({c.levels, c.upper});
    spectra.push_back({c.atOne, c.atOneUpper});
  }
  ReadDatabaseOf(spectra);
  Options o;  // the mean stress neglected, the fatigue limit respected
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.what);
    Outcome outcomes[2];
    for (int copy = 0; copy < 2; ++copy) {
      ProgramState s = SpectrumJob(static_cast<int>(2 * k + 1 + copy), o);
      MaterialData& md = s.materialData;
      md.SeFrom = md.SeTo = c.se;
      md.EnduranceCycles = static_cast<int32_t>(c.no);
      md.SNExponent = c.m;
      md.SNExtensionExponent = c.mExtension;
      md.SNExtensionRatio = c.cutOff;
      outcomes[copy] = Calculate(s, o);
    }
    const float life = outcomes[0].results.LifeBlocks;
    if (c.blocks == 0) {
      EXPECT_GE(life, kInfinite) << "a life of " << life << " blocks";
      EXPECT_EQ(outcomes[0].results.InfiniteLifeFlag, 1);
    } else {
      EXPECT_NEAR(life / c.blocks, 1, 1e-5) << life << " blocks, Miner's sum " << c.blocks;
    }
    ExpectSameOutcome(outcomes[0], outcomes[1]);
    if (c.levels.size() == 1) {
      ProgramState constant = ConstantAmplitudeJob(c.atOneUpper, o);
      constant.materialData.SeFrom = constant.materialData.SeTo = c.se;
      constant.materialData.EnduranceCycles = static_cast<int32_t>(c.no);
      constant.materialData.SNExponent = c.m;
      constant.materialData.SNExtensionExponent = c.mExtension;
      ExpectSameOutcome(outcomes[0], Calculate(constant, o));
    }
  }
}

}  // namespace
