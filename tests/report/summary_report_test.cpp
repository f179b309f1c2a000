/*
 * Tests the summary report of a job. SummaryReportLines builds the report's lines in a File or a
 * Printed variant and returns any error beside them; WriteReportToFile writes the lines and
 * reports a failure through the host. The fixture fills a constant-amplitude job with
 * PutConstantAmplitudeJob. Each test, or each row of a case table, changes fields of a
 * ProgramState, builds the report and checks chosen lines in order. The File variant's texts begin
 * at column 15 and the Printed variant's at column 20. A report that runs past an array or a batch
 * stops there and carries "Subscript out of range", and a failed write leaves the folder as it
 * was.
 */
#include "report/summary_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "loading/loading_units.h"
#include "platform/runtime/date_time.h"
#include "report_jobs.h"
#include "support/fake_host.h"
#include "support/scoped_folder.h"

namespace {

// The 43-dash rule that frames the master-curve table and, in the printed variant, follows the
// owner line.
const std::string kRule(43, '-');

// The constant-amplitude captions and a fixed date text are passed, so the expected lines never
// depend on the day the test runs.
ReportLines Report(ProgramState& s, ReportVariant variant = ReportVariant::File) {
  return SummaryReportLines(s, ConstantAmplitudeCaptions(), "01-02-2025", variant);
}

// Binary mode keeps the CR LF line ends for the byte-for-byte comparison. A file that cannot be
// opened reads as an empty string, which the fixture test rejects before it searches the text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SummaryReport : public ::testing::Test {
 protected:
  // Every test starts from the same constant-amplitude job; tests that need other kinds of job
  // change fields of `s` or fill a job of their own.
  SummaryReport() { PutConstantAmplitudeJob(s); }
  ProgramState s;
};

// In the File variant the report opens with two empty lines, the owner and date line, and the
// banner at index 6. It ends with an empty line followed by the cycle count.
TEST_F(SummaryReport, FileLinesOfAConstantAmplitudeJob) {
  const ReportLines r = Report(s);
  ASSERT_EQ(r.error, "");
  const std::vector<std::string>& l = r.lines;
  ASSERT_GE(l.size(), 7u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], Then(At(15, "Tester"), 48, "01-02-2025"));
  EXPECT_EQ(l[6], At(23, "PROGRAM  >>> D U V A K <<< "));
  EXPECT_TRUE(HasInOrder(l, {At(15, "Endurance Limit (ampl.)[MPa]  Se =  100.0 "),
                             Then(At(15, "Stress Amplitude [MPa]"), 42, "SSmax =  100.0"),
                             At(36, "MSE(+)Kt = 3.0"), At(15, "Total Damage:    D = 1.25E-4")}));
  EXPECT_EQ(l[l.size() - 2], "");
  EXPECT_EQ(l.back(), At(15, "No. of Cycles:   N = 1.2345E+4"));
}

// WriteReportToFile stamps the date of the moment it runs. The fixture's first fixed date text (10
// characters) is therefore swapped for today's text before the whole file is compared.
TEST_F(SummaryReport, FileMatchesTheFixtureByteForByte) {
  ScopedTempFolder folder("summary_report");
  const std::string path = (folder.path() / "job.txt").string();
  FakeHost host;
  const std::string today = DateText(LocalTimeNow());
  ASSERT_TRUE(WriteReportToFile(s, ConstantAmplitudeCaptions(), path, host));
  EXPECT_TRUE(host.messages.empty());
  std::string expected = ReadFile(std::filesystem::path(FLA_TESTS_DIR) / "report" / "constant_amplitude_report.txt");
  ASSERT_FALSE(expected.empty());
  expected.replace(expected.find("01-02-2025"), 10, today);
  EXPECT_EQ(ReadFile(path), expected);
}

// The printed variant moves every column 5 to the right (15 to 20, 48 to 53). It puts one empty
// line and a rule between the owner and the banner, and spells some captions differently from the
// file.
TEST_F(SummaryReport, PrintedVariantColumnsAndWordings) {
  const ReportLines r = Report(s, ReportVariant::Printed);
  ASSERT_EQ(r.error, "");
  const std::vector<std::string>& l = r.lines;
  ASSERT_GE(l.size(), 6u);
  EXPECT_EQ(l[2], Then(At(20, "Tester"), 53, "01-02-2025"));
  EXPECT_EQ(l[3], "") << "one empty line after the owner";
  EXPECT_EQ(l[4], At(20, kRule));
  EXPECT_EQ(l[5], At(29, "PROGRAM  >>> D U V A K <<< "));
  EXPECT_TRUE(HasInOrder(l, {At(20, "SUBJECT:   Bracket"), "", At(20, "MATERIAL DATA: S355")}));
  EXPECT_TRUE(HasInOrder(l, {Then(At(20, "Stress Amplitude [MPa]"), 47, "SSmax =  100.0"),
                             At(20, "Thickness Effect Exponent      k =  0.25"),
                             At(20, "Analysis Options:  Notch Sensitivity (-)"), At(39, "MSE(+)Kt = 3.0 ")}));
}

// A master curve drops the two leading empty lines, so the owner line is at index 0. Se prints as
// PAR, and the report ends with the table, not with a damage line.
TEST_F(SummaryReport, MasterCurveBeginsWithTheOwnerAndEndsWithTheTable) {
  AnalysisOptions& a = s.analysisOptions;
  a.AnalysisMode = 2;
  a.MasterCurveParameter = 2;
  a.MasterCurveSteps = 2;
  a.LifeUnit = 2;
  // Index 0 of the master arrays is unused; MasterCurveSteps 2 gives rows 1 to 3. Parameter 2 is
  // shown halved (100 to 50.0), and the life 9.9E29 is shown as infinite.
  s.lifeResults.MasterParam = {0, 100, 150, 200};
  s.lifeResults.MasterLife = {0, 2.5e6f, 1.25e5f, 9.9e29f};
  s.resultsDisplay.LifeUnitFactor = 1;
  s.resultsDisplay.LifeUnitFactor2 = 1;
  const ReportLines r = Report(s);
  ASSERT_EQ(r.error, "");
  const std::vector<std::string>& l = r.lines;
  EXPECT_EQ(l[0], Then(At(15, "Tester"), 48, "01-02-2025"));
  EXPECT_TRUE(HasInOrder(l, {At(15, "Endurance Limit (ampl.)[MPa]  Se =   PAR"), At(15, "FATIGUE LIFE:")}));
  // The last 7 lines are: rule, heading, rule, three rows, closing rule.
  const std::vector<std::string> table(l.end() - 7, l.end());
  EXPECT_EQ(table, (std::vector<std::string>{
                       At(15, kRule), Then(At(15, " PAR[MPa]"), 48, "N [blk] "), At(15, kRule),
                       Then(At(15, " 50.0"), 47, "2.5000E+6"),
                       Then(At(15, " 75.0"), 47, "1.2500E+5"),
                       Then(At(15, " 100.0"), 47, " infinite"), At(15, kRule)}));
  EXPECT_EQ(std::count(l.begin(), l.end(), At(15, "Total Damage:    D = 1.25E-4")), 0);
}

// The master-curve table names and shows its parameter as the master-curve
// diagram does: the stored value over the diagram's divisor (2 for the
// endurance limit and for what a master curve over Kt holds, the input's
// form for a load level, 1 for a history's scaling factor) times the display
// factor; a factor with the decimals that show each row as it is.
struct MasterTableCase {
  // Shown in the SCOPED_TRACE of a failing case.
  const char* what;
  std::function<void(ProgramState&)> change;
  // Written to MasterParam from index 1, so the first value is row 1.
  std::vector<float> params;  // stored, from row 1
  std::string heading;
  // Only the span from the parameter column up to the life column is compared; each text is padded
  // with spaces to that width.
  std::vector<std::string> column;  // the rows' parameter texts
  ReportVariant variant = ReportVariant::File;
};

// Both display factors are set to 1 so the parameter is shown only over its divisor; the strain
// case then sets LifeUnitFactor2 itself.
void MasterCurveOver(ProgramState& s, int16_t parameter, int16_t loading) {
  s.analysisOptions.AnalysisMode = 2;
  s.analysisOptions.MasterCurveParameter = parameter;
  s.analysisOptions.LoadingType = loading;
  s.resultsDisplay.LifeUnitFactor = 1;
  s.resultsDisplay.LifeUnitFactor2 = 1;
}

// A history's scaling factor from 0.5 to 2.0 in 20 steps, added up in
// Single as the damage routine steps it.
std::vector<float> ScalingFactorSteps() {
  // k is summed in float rather than computed as 0.5 + 0.075 * i, so the rows carry the summing's
  // rounding. The last of the 21 values is about 2.0, and the expected texts show each row rounded
  // to three decimals.
  std::vector<float> factors;
  float k = 0.5f;
  for (int i = 0; i <= 20; ++i, k += 0.075f) factors.push_back(k);
  return factors;
}

// A strain loading typed in, E = 200000 MPa: shown in micro-strain, 5 a MPa.
void StrainLoading(ProgramState& s) {
  // The trailing space is part of the quantity text. With E = 200000 MPa, 1 MPa is 1 / 200000 =
  // 5E-6 strain, or 5 micro-strain, which FollowLoadingUnits derives into the load unit factor.
  s.loadingUnits.LoadQuantity = "Strain ";
  s.materialData.YoungModulus = 200000;
  FollowLoadingUnits(s);
}

// Turns a brace list of C strings into the vector of strings that MasterTableCase::column holds.
std::vector<std::string> Texts(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

// Each row trace: stored value, over the divisor, times LifeUnitFactor2. For example, the strain
// spectrum gives 100 / 2 * 5 = 250.0.
const MasterTableCase kMasterTableCases[] = {
    {"a history's scaling factor, 0.5 to 2.0, as the diagram shows it",
     [](ProgramState& s) { MasterCurveOver(s, 1, 1); },
     ScalingFactorSteps(),
     " PAR",
     Texts({" 0.500", " 0.575", " 0.650", " 0.725", " 0.800", " 0.875", " 0.950", " 1.025", " 1.100", " 1.175",
            " 1.250", " 1.325", " 1.400", " 1.475", " 1.550", " 1.625", " 1.700", " 1.775", " 1.850", " 1.925",
            " 2.000"})},
    {"a scaling factor in tenths keeps one decimal",
     [](ProgramState& s) { MasterCurveOver(s, 1, 1); },
     {1.0f, 1.1f, 1.2f},
     " PAR",
     Texts({" 1.0", " 1.1", " 1.2"})},
    {"a constant amplitude typed as a range with the mean stress: ranges",
     [](ProgramState& s) {
       MasterCurveOver(s, 1, 3);
       // Input mode 1 marks the constant amplitude as typed as a range, so the stored values show
       // unhalved with the "(range)" tag.
       s.loadingData.StressInputMode = 1;
     },
     {100, 150},
     " PAR[MPa] (range)",
     Texts({" 100.0", " 150.0"})},
    {"a constant amplitude typed as an amplitude: amplitudes",
     [](ProgramState& s) { MasterCurveOver(s, 1, 3); },
     {100, 150},
     " PAR[MPa] (ampl.)",
     Texts({" 50.0", " 75.0"})},
    {"an amplitude with the mean stress neglected: amplitudes still",
     [](ProgramState& s) {
       MasterCurveOver(s, 1, 3);
       // Neglecting the mean stress does not change the divisor: 120 still shows as 60.0.
       s.analysisOptions.MeanStressOption = mean_stress_option::kNeglect;
     },
     {120, 240},
     " PAR[MPa] (ampl.)",
     Texts({" 60.0", " 120.0"})},
    {"a range with the mean stress neglected: ranges",
     [](ProgramState& s) {
       MasterCurveOver(s, 1, 3);
       s.analysisOptions.MeanStressOption = mean_stress_option::kNeglect;
       s.loadingData.StressInputMode = 1;
     },
     {120, 240},
     " PAR[MPa] (range)",
     Texts({" 120.0", " 240.0"})},
    {"a strain spectrum: in the loading's unit",
     [](ProgramState& s) {
       MasterCurveOver(s, 1, 2);
       StrainLoading(s);
       // The display factor becomes the loading's unit factor, 5 per MPa: 150 / 2 * 5 = 375.0,
       // with the micro-strain unit in the heading.
       s.resultsDisplay.LifeUnitFactor2 = s.loadingUnits.LoadUnitFactor;
     },
     {100, 150},
     std::string(" PAR[") + kMicroSign + "str] (ampl.)",
     Texts({" 250.0", " 375.0"})},
    {"the endurance limit of a job typed as ranges: amplitudes, as its line says",
     [](ProgramState& s) {
       MasterCurveOver(s, 2, 3);
       // The endurance limit is halved even for a job typed as ranges (80 to 40.0), and its
       // heading has no range or amplitude tag.
       s.loadingData.StressInputMode = 1;
     },
     {80, 140},
     " PAR[MPa]",
     Texts({" 40.0", " 70.0"})},
    {"Kt: the endurance limit over Kf it holds, as the diagram shows it",
     [](ProgramState& s) {
       MasterCurveOver(s, 3, 3);
       // A master curve over Kt also divides by 2; equal stored values give equal rows.
       s.loadingData.StressInputMode = 1;
     },
     {80, 80},
     " PAR[MPa]",
     Texts({" 40.0", " 40.0"})},
    {"printed: the endurance limit of a strain loading in the stress unit",
     [](ProgramState& s) {
       MasterCurveOver(s, 2, 3);
       // StrainLoading leaves LifeUnitFactor2 at 1, so the endurance limit stays in MPa. The
       // printed heading has a space before the bracket.
       StrainLoading(s);
     },
     {80, 140},
     " PAR [MPa]",
     Texts({" 40.0", " 70.0"}),
     ReportVariant::Printed},
};

TEST_F(SummaryReport, MasterCurveTableShowsItsParameterAsTheDiagram) {
  for (const MasterTableCase& c : kMasterTableCases) {
    SCOPED_TRACE(c.what);
    ProgramState job;
    PutConstantAmplitudeJob(job);
    job.analysisOptions.LifeUnit = 2;
    c.change(job);
    // The step count is one less than the rows, because rows run from 1 to steps.
    job.analysisOptions.MasterCurveSteps = static_cast<int16_t>(c.params.size() - 1);
    for (size_t i = 0; i < c.params.size(); ++i) {
      job.lifeResults.MasterParam[i + 1] = c.params[i];
      // The lives only fill the rows; the test reads just the parameter span.
      job.lifeResults.MasterLife[i + 1] = 1000.0f * (i + 1);
    }
    const ReportLines r = Report(job, c.variant);
    ASSERT_EQ(r.error, "");
    // The life column is 32 places after the parameter column in both variants, which makes the
    // compared span 32 characters wide.
    const int column = c.variant == ReportVariant::File ? 15 : 20;
    const int lifeColumn = c.variant == ReportVariant::File ? 47 : 52;
    // The last line is the closing rule, so the data rows are the params.size() lines just before
    // it.
    const auto rows = r.lines.end() - 1 - static_cast<std::ptrdiff_t>(c.params.size());
    ASSERT_EQ(*(rows - 1), At(column, kRule));
    // The heading sits two lines above the first row, with the rule between them, and is compared
    // up to its own end.
    EXPECT_EQ(rows[-2].substr(0, column - 1 + c.heading.size()), At(column, c.heading)) << rows[-2];
    // The character right after the heading must be a space, so a heading that runs on past the
    // expected text fails.
    EXPECT_EQ(rows[-2].substr(column - 1, c.heading.size() + 1).back(), ' ') << "nothing follows the heading";
    std::vector<std::string> column_texts;
    // Each row's span starts at index column - 1 because columns count from 1.
    for (auto row = rows; row != r.lines.end() - 1; ++row)
      column_texts.push_back(row->substr(column - 1, lifeColumn - column));
    std::vector<std::string> wanted;
    for (const std::string& text : c.column) {
      std::string padded = text;
      padded.resize(lifeColumn - column, ' ');
      wanted.push_back(padded);
    }
    EXPECT_EQ(column_texts, wanted);
  }
}

TEST_F(SummaryReport, InfiniteLifeEndsTheReport) {
  // With the infinite-life flag the cycles line, showing INFINITE, is the last line. A spectrum
  // job is used because it would otherwise go on to a blocks line.
  s.results.InfiniteLifeFlag = 1;
  s.analysisOptions.LoadingType = 2;  // a spectrum would have a blocks line
  const ReportLines r = Report(s);
  EXPECT_EQ(r.lines.back(), At(15, "No. of Cycles:   N =  INFINITE..."));
}

TEST_F(SummaryReport, ProbabilisticSingleCaseStoresTheLifeAtTheRequiredReliability) {
  // Probabilistic single case. Endurance-limit variable type 2 with COV 0.1 shows {L10}, and k
  // with type 0 shows {–}. Pf is 1 - 0.999 = 1.00E-3, and SF = 2000 / 800 = 2.50.
  s.analysisOptions.AnalysisKind = 2;
  s.randomVariableTable.RvType[1] = 2;
  s.randomVariableTable.RvCov[1] = 0.1f;
  s.randomVariableTable.RvType[2] = 0;
  s.mcsSettings.SimulationsDone = 1000;
  s.mcsResults.ProbabilityLevel = 0.999;
  s.mcsResults.ReferenceLife = 2000;
  s.mcsResults.LifeAtReliability = 800;
  s.loadingData.CyclesPerBlock = 1000;
  // LifeByUnit is expected as {0, 800000, 800, 400}: 800 blocks times 1000 cycles is 800000
  // cycles, and 800 * 30 / 60 = 400.
  s.loadingDatabase.BatchBlockTime[0] = 30;
  const ReportLines r = Report(s);
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(HasInOrder(r.lines, {At(15, "Endurance Limit (ampl.)[MPa]  Se =  100.0 {L10}"),
                                   Then(At(15, "Scaling factor"), 42, "    k =  1.0 {\u2013}"),
                                   At(15, "MCS: NoFL/FSA"), At(15, "Sampling: S = 1000 "), At(15, "Fit:  Log-normal"),
                                   At(15, "Failure Probability: Pf = 1.00E-3"),
                                   At(15, "Scatter Factor:      SF = 2.50"), "",
                                   At(15, "No. of Cycles:   N = 8.0000E+5")}));
  // A probabilistic report prints no total damage line.
  EXPECT_EQ(std::count_if(r.lines.begin(), r.lines.end(),
                          [](const std::string& x) { return x.find("Total Damage") != std::string::npos; }),
            0);
  // Building the report writes the life at the required reliability into lifeResults, so the
  // report has a side effect on the job.
  EXPECT_EQ(s.lifeResults.LifeByUnit, (std::array<float, 4>{0, 800000, 800, 400}));
}

// A simulation without statistics (a lower tail without spread) has no fit,
// failure probability or scatter factor, and leaves the job's life; a life at
// the required reliability of 0 has no scatter factor. The report comes out
// whole either way.
TEST_F(SummaryReport, MeasuresASimulationCannotHaveAreLeftOut) {
  struct Case {
    const char* what;
    int16_t readStatus;
    std::vector<std::string> measures;
    std::array<float, 4> life;
  };
  // Read status -3 prints the sampling line only, and the reference life 12345 stays as the life.
  // Status 0 with a zero life at the reliability prints the fit and Pf but no SF, and the life
  // becomes zeros.
  const Case cases[] = {
      {"no statistics", -3, {"Sampling: S = 100 "}, {0, 12345, 12345, 0}},
      {"no life at the reliability",
       0,
       {"Sampling: S = 100 ", "Fit:  Log-normal", "Failure Probability: Pf = 1.00E-3"},
       {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The job is reset for every case, because each case writes its result into lifeResults.
    PutConstantAmplitudeJob(s);
    s.analysisOptions.AnalysisKind = 2;
    s.mcsSettings.SimulationsDone = 100;
    s.mcsResults.ProbabilityLevel = 0.999;
    s.mcsResults.ReferenceLife = 12345;
    s.mcsResults.LifeAtReliability = 0;
    s.mcsResults.ResultsReadStatus = c.readStatus;
    for (const ReportVariant variant : {ReportVariant::File, ReportVariant::Printed}) {
      const ReportLines r = Report(s, variant);
      EXPECT_EQ(r.error, "");
      // The measures after the sampling line, an empty line, the life.
      const int column = variant == ReportVariant::File ? 15 : 20;
      std::vector<std::string> wanted;
      for (const std::string& text : c.measures) wanted.push_back(At(column, text));
      wanted.push_back("");
      // The measures are expected to follow the sampling line directly, then an empty line, then
      // the last line.
      const auto sampling = std::find(r.lines.begin(), r.lines.end(), wanted.front());
      ASSERT_NE(sampling, r.lines.end());
      EXPECT_EQ(std::vector<std::string>(sampling, r.lines.end() - 1), wanted);
      // Only the caption of the cycles line is checked: column + 20 characters cover the 20 places
      // before the text starts and the 21-character caption.
      EXPECT_EQ(r.lines.back().substr(0, column + 20), At(column, "No. of Cycles:   N = "));
    }
    EXPECT_EQ(s.lifeResults.LifeByUnit, c.life);
  }
}

// Forty steps go past the master-curve arrays. The report stops with the error and keeps exactly
// kMasterPointsMax rows after the last rule.
TEST_F(SummaryReport, RowsBeyondTheMasterCurveArraysStopTheReport) {
  s.analysisOptions.AnalysisMode = 2;
  s.analysisOptions.MasterCurveSteps = 40;
  s.resultsDisplay.LifeUnitFactor2 = 1;
  const ReportLines r = Report(s);
  EXPECT_EQ(r.error, "Subscript out of range");
  // Searching backwards finds the last rule; base() points just past it, at the first row.
  const auto firstRow = std::find(r.lines.rbegin(), r.lines.rend(), At(15, kRule)).base();
  EXPECT_EQ(r.lines.end() - firstRow, kMasterPointsMax);
}

// Batch 21 lies beyond the database. The report stops right after the scaling-factor line, before
// any of the batch's rows.
TEST_F(SummaryReport, ABatchBeyondTheDatabaseStopsTheReport) {
  s.analysisOptions.LoadingType = 1;
  s.loadingDbState.SelectedLoadingBatch = 21;
  const ReportLines r = Report(s);
  EXPECT_EQ(r.error, "Subscript out of range");
  EXPECT_EQ(r.lines.back(), Then(At(15, "Scaling factor"), 42, "    k =  0.0")) << "stops at the history's rows";
}

// The mean-stress text of a loading taken from a batch with a history, as
// the job opened again shows it: the batch the loading was taken from
// counts, not the row of the database in memory.
TEST_F(SummaryReport, TheRainflowMseLineFollowsTheBatchOfTheLoading) {
  // The Rainflow MSE line appears only when the loading source is 1 and the taken batch 2 holds as
  // many points (9) as the loading took. The selected batch does not count, and source 2, typed
  // in, never prints the line.
  struct Case {
    const char* what;
    int16_t source, selected;
    int32_t takenPoints;
    bool shown;
  } cases[] = {
      {"a history batch in use", 1, 2, 9, true},
      {"a history batch, another folder's database read since", 1, 0, 9, true},
      {"a batch without a history beside a history row", 1, 3, 0, false},
      {"typed in after a history batch", 2, 0, 9, false},
  };
  const std::string line = At(15, "Rainflow MSE:  DMSE(-)  ");
  for (const Case& c : cases) {
    ProgramState job;
    PutConstantAmplitudeJob(job);
    job.loadingDbState.LoadingSource = c.source;
    job.loadingDbState.SelectedLoadingBatch = c.selected;
    job.loadingDbState.TakenLoadingBatch = 2;
    job.loadingDatabase.BatchPointCount[2] = 9;
    job.loadingData.SelectedHistoryLength = c.takenPoints;
    const ReportLines r = Report(job);
    EXPECT_EQ(r.error, "") << c.what;
    EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), line), c.shown ? 1 : 0) << c.what;
  }
}

// Lines that appear or change with the job's options.
struct LineCase {
  const char* name;
  std::function<void(ProgramState&)> change;
  std::vector<std::string> lines;  // in this order
  ReportVariant variant = ReportVariant::File;
};

// History on batch 3 with extremes 120 and -80. The negative scale swaps them: Smax = -0.5 * -80 =
// 40 and Smin = -0.5 * 120 = -60. The blocks and hours are given directly in LifeByUnit.
void History(ProgramState& s) {
  s.analysisOptions.LoadingType = 1;
  s.loadingDbState.SelectedLoadingBatch = 3;
  s.loadingDbState.LoadingSource = 1;
  s.loadingDatabase.BatchPointCount[3] = 5000;
  s.loadingDatabase.BatchHistoryMax[3] = 120;
  s.loadingDatabase.BatchHistoryMin[3] = -80;
  s.loadingDatabase.BatchBlockTime[3] = 90;
  s.loadingData.HistoryScaleUsed = -0.5f;
  s.lifeResults.LifeByUnit = {0, 12345, 4.5f, 6.75f};
}

// A master curve over the history's load level (one point).
void HistoryOverTheLoadLevel(ProgramState& s) {
  // MasterCurveSteps 0 gives one point, and the history's extremes print unscaled (Smax 120.0)
  // with the rescale factor shown as PAR.
  History(s);
  s.analysisOptions.AnalysisMode = 2;
  s.analysisOptions.MasterCurveSteps = 0;
}

const LineCase kLineCases[] = {
    {"US units convert the material's stresses",
     [](ProgramState& s) {
       s.unitSettings = UnitsOf(UnitSystem::US);
       // The strain quantity makes the Young's modulus line print. The endurance limit of 100 MPa
       // converts to 14.5 ksi.
       s.loadingUnits.LoadQuantity = "Strain ";
     },
     {At(15, "Endurance Limit (ampl.)[ksi]  Se =  14.5 "), At(15, "Ultimate Strength [ksi]       Su =  72.6"),
      At(15, "Young's Modulus [ksi]          E =  30457"), At(15, "Hot Spot Thickness [in]        t =  1.0")}},
    {"a negative history scale swaps the extremes; blocks and hours follow",
     History,
     {At(15, "SN-Extention:             Se'/Se =  0.0"), At(15, "                              m' =  3.5"),
      Then(At(15, "No. of Points"), 43, " NOP =  5000"),
      Then(At(15, "Stress MAX [MPa]"), 43, "Smax =  40.0"),
      Then(At(15, "Stress MIN [MPa]"), 43, "Smin =  -60.0"),
      At(15, "Damage to Failure:  d =  1.0"), At(15, "No. of Cycles:   N = 1.2345E+4"),
      At(15, "No. of Blocks:  BL = 4.50000E+0"), At(15, "No. of Hours:    T = 6.75000E+0")}},
    {"the history over a load-level master curve: unscaled, PAR rows",
     HistoryOverTheLoadLevel,
     {Then(At(15, "Stress MAX [MPa]"), 43, "Smax =  120.0"),
      Then(At(15, "Rescale Factor"), 43, " RSF =  PAR"),
      Then(At(15, " PAR"), 48, "N [cyc] ")}},
    {"printed: the history's rescale line in capitals at 48",
     HistoryOverTheLoadLevel,
     {Then(At(20, "RESCALE FACTOR"), 48, " RSF =  PAR"),
      Then(At(20, " PAR "), 54, "N [cyc] ")},
     ReportVariant::Printed},
    {"a probabilistic history: k is the factor its runs scale the history by",
     [](ProgramState& s) {
       History(s);
       s.analysisOptions.AnalysisKind = 2;
       // The printed k is ScalingFactorMax (2.0); variable type 1 with COV 0.1 tags it {N10}.
       s.loadingData.ScalingFactorMax = 2.0f;
       s.randomVariableTable.RvType[2] = 1;
       s.randomVariableTable.RvCov[2] = 0.1f;
       s.mcsResults.LifeAtReliability = 1;
     },
     {Then(At(15, "Scaling factor"), 42, "    k =  2.0 {N10}"), Then(At(15, "No. of Points"), 43, " NOP =  5000")}},
    {"a plain specimen prints the thickness whose effect counts",
     [](ProgramState& s) {
       s.analysisOptions.SNDataSpecimen = 2;
       // A plain specimen, value 2, prints its 50 mm thickness and the thickness exponent under
       // COMPONENT.
       s.materialData.Thickness = 50.0f;
     },
     {At(15, "COMPONENT: "), At(15, "Hot Spot Thickness [mm]        t =  50.0"),
      At(15, "Thickenss Effect Exponent      k =  0.25")}},
    {"local stresses with the notch sensitivity neglected print no notch, and the thickness",
     [](ProgramState& s) {
       // Approach 2 on a plain specimen prints a dashed underline and the thickness, then one
       // empty line before OPTIONS.
       s.analysisOptions.StressApproach = 2;
       s.analysisOptions.SNDataSpecimen = 2;
       s.materialData.Thickness = 40.0f;
     },
     {At(15, "COMPONENT: "), At(15, "----------"), At(15, "Hot Spot Thickness [mm]        t =  40.0"),
      At(15, "Thickenss Effect Exponent      k =  0.25"), "", At(15, "OPTIONS: ")}},
    {"a constant amplitude prints the extension it counts on below the knee",
     [](ProgramState& s) {
       s.analysisOptions.LoadingType = 3;
       // A constant amplitude prints m' as the extension exponent 5.0 while the ratio line shows
       // 0.0.
       s.materialData.SNExtensionExponent = 5.0f;
     },
     {At(15, "S-N Curve Exponent             m =  5.0"), At(15, "SN-Extention:             Se'/Se =  0.0"),
      At(15, "                              m' =  5.0"), At(15, "Survival Probability [%]      Pn =  50.0")}},
    {"a deterministic history prints the one k it is scaled by, before the extremes it gives",
     [](ProgramState& s) {
       History(s);
       // Scaled by 2, the extremes are 2 * 120 = 240.0 and 2 * -80 = -160.0.
       s.loadingData.ScalingFactor = s.loadingData.ScalingFactorMax = s.loadingData.ScalingFactorMin = 2.0f;
       s.loadingData.HistoryScaleUsed = 2.0f;
     },
     {Then(At(15, "Scaling factor"), 42, "    k =  2.0"), Then(At(15, "No. of Points"), 43, " NOP =  5000"),
      Then(At(15, "Stress MAX [MPa]"), 43, "Smax =  240.0"), Then(At(15, "Stress MIN [MPa]"), 43, "Smin =  -160.0")}},
    {"a Weibull distribution from a database batch with a history",
     [](ProgramState& s) {
       s.analysisOptions.LoadingType = 4;
       LoadingData& ld = s.loadingData;
       ld.DistributionType = 2;
       ld.DistributionName = "Weibull ";
       // Q prints as DistQ times StressRangeTo: 0.5 * 300 = 150.0.
       ld.DistQ = 0.5f;
       ld.StressRangeTo = 300;
       ld.DistR = 1.25f;
       // This text prints on the Rainflow MSE line, because batch 2's 10 points match the 10 the
       // loading took.
       ld.BatchMseText = "DMSE(+)  ";
       s.loadingDbState.SelectedLoadingBatch = 2;
       s.loadingDbState.LoadingSource = 1;
       s.loadingDatabase.BatchPointCount[2] = 10;
       ld.SelectedHistoryLength = 10;  // as taking the batch counted its points
     },
     {At(15, "Type: Nominal Strs/Strn - Distr.Weibull "), At(15, "              PARAMETERS:      Q =  150.0"),
      At(15, "                               R =  1.25"), At(15, "Rainflow MSE:  DMSE(+)  "), "",
      At(15, "No. of Cycles:   N = 1.2345E+4"), At(15, "No. of Blocks:  BL = 1.23450E+4")}},
    {"a log-normal distribution shifts Q by the log of the range",
     [](ProgramState& s) {
       s.analysisOptions.LoadingType = 4;
       s.loadingData.DistributionType = 3;
       // Log-normal Q prints as DistQ plus the natural log of the range: 1 + ln 100 = 5.605, shown
       // 5.61. R comes from DistRInput.
       s.loadingData.DistQ = 1;
       s.loadingData.StressRangeTo = 100;
       s.loadingData.DistRInput = 0.5f;
     },
     {At(20, "              PARAMETERS:      Q =  5.61"), At(20, "                               R =  0.5")},
     ReportVariant::Printed},
    {"a spectrum typed as range and minimum",
     [](ProgramState& s) {
       s.analysisOptions.LoadingType = 2;
       s.loadingData.StressInputMode = 1;
       // Typed as a range (input mode 1), the caption reads Stress Range and the minimum prints as
       // Smin -20.0.
       s.loadingData.CyclesPerBlock = 1110;
       s.loadingData.LevelCount = 3;
       s.loadingData.StressMinOrMean = -20;
     },
     {Then(At(15, "No. of Cycles"), 43, "   N =  1110"),
      Then(At(15, "No. of Levels"), 43, "  NL =  3"),
      Then(At(15, "Stress Range [MPa]"), 42, "SSmax =  200.0"),
      At(15, "Stress Min [MPa]           Smin =  -20.0")}},
    {"local stress without notch sensitivity: one empty line for the component",
     [](ProgramState& s) { s.analysisOptions.StressApproach = 2; },
     {At(15, "Stress Mean [MPa]          Smean =  50.0"), "", At(15, "OPTIONS: ")}},
    {"a plain specimen with notch sensitivity: Kt, its tag, the notch radius",
     [](ProgramState& s) {
       s.analysisOptions.SNDataSpecimen = 2;
       s.analysisOptions.NotchSensitivityMode = 2;
       s.analysisOptions.AnalysisKind = 2;
       // Variable type 1 with COV 0.05 on Kt tags it {N5}, and notch sensitivity adds the radius
       // line.
       s.randomVariableTable.RvType[3] = 1;
       s.randomVariableTable.RvCov[3] = 0.05f;
       s.mcsResults.LifeAtReliability = 1;
       s.componentData.Kt = 2.5f;
       s.componentData.NotchRadius = 0.75f;
     },
     {At(15, "COMPONENT: "), At(15, "----------"), At(15, "Stress Conc. Factor:  Kt = 2.5 {N5}"),
      At(15, "Notch Radius:  r =  0.75"), "", At(15, "OPTIONS: ")}},
    {"a master curve over Kt: the stress stands, as on the master-curve screen",
     [](ProgramState& s) {
       s.analysisOptions.AnalysisMode = 2;
       // Over Kt the endurance limit prints PAR while the stress amplitude keeps its value, 100.0.
       s.analysisOptions.MasterCurveParameter = 3;
       s.analysisOptions.MasterCurveSteps = 0;
     },
     {At(15, "Endurance Limit (ampl.)[MPa]  Se =   PAR"),
      Then(At(15, "Stress Amplitude [MPa]"), 42, "SSmax =  100.0")}},
    {"US units: the notch radius in inches, as the thickness",
     [](ProgramState& s) {
       s.unitSettings = UnitsOf(UnitSystem::US);
       s.analysisOptions.SNDataSpecimen = 2;
       s.analysisOptions.NotchSensitivityMode = 2;
       s.componentData.Kt = 2.5f;
       // 2.54 mm converts to 0.1 in, like the thickness.
       s.componentData.NotchRadius = 2.54f;
     },
     {At(15, "Notch Radius:  r =  0.1"), "", At(15, "OPTIONS: ")}},
    {"local stress with notch sensitivity: the entered notch factor and its mean-stress mark",
     [](ProgramState& s) {
       s.analysisOptions.SNDataSpecimen = 2;
       s.analysisOptions.StressApproach = 2;
       s.analysisOptions.NotchSensitivityMode = 2;
       // A local stress with notch sensitivity prints the entered MSE notch factor 2.125 rather
       // than Kt, with its MSE(+) mark at column 36.
       s.componentData.MseNotchFactor = 2.125f;
     },
     {At(15, "Stress Conc. Factor:  Kt = 2.125 (NS & MSE)"), At(36, "MSE(+)")}},
};

TEST_F(SummaryReport, LinesFollowTheJobsOptions) {
  for (const LineCase& c : kLineCases) {
    ProgramState job;
    PutConstantAmplitudeJob(job);
    c.change(job);
    const ReportLines r = Report(job, c.variant);
    EXPECT_EQ(r.error, "") << c.name;
    // Bars around each line make trailing spaces visible in the failure output.
    std::string text;
    for (const std::string& line : r.lines) text += "|" + line + "|\n";
    EXPECT_TRUE(HasInOrder(r.lines, c.lines)) << c.name << "\n" << text;
  }
}

TEST_F(SummaryReport, AFailedReportLeavesTheFileThatWasThere) {
  ScopedTempFolder folder("summary_report");
  const std::string path = (folder.path() / "old.txt").string();
  folder.Write("old.txt", "the old report\r\n");
  // Batch 21 makes the report fail before anything is written, so the old file's content must
  // survive.
  s.analysisOptions.LoadingType = 1;
  s.loadingDbState.SelectedLoadingBatch = 21;
  FakeHost host;
  EXPECT_FALSE(WriteReportToFile(s, ConstantAmplitudeCaptions(), path, host));
  EXPECT_EQ(folder.Read("old.txt"), "the old report\r\n");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Subscript out of range");
  EXPECT_EQ(host.messages[0].title, "Printing to File ...");
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
  // The beep comes before the message box in the host's events.
  EXPECT_EQ(host.events.front(), "Beep");
}

TEST_F(SummaryReport, AMissingFolderIsReportedAndLeavesNoFile) {
  ScopedTempFolder folder("summary_report");
  const std::filesystem::path path = folder.path() / "no" / "job.txt";
  FakeHost host;
  // With beeping off, the failure shows its message but counts no beep.
  s.shellState.BeepEnabled = 0;
  EXPECT_FALSE(WriteReportToFile(s, ConstantAmplitudeCaptions(), path.string(), host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Path not found");
  EXPECT_EQ(host.beeps, 0);
  // No entry at all is left in the folder: neither the file nor the missing subfolder is created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
}

}  // namespace
