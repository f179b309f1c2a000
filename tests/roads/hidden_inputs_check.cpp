#include "roads/hidden_inputs_check.h"

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "engine/problem_definition.h"
#include "loading/selected_batch.h"
#include "montecarlo/calculation_inputs.h"
#include "platform/qt/window_grab.h"
#include "platform/runtime/runtime_error.h"
#include "program_state.h"
#include "report/report_builder.h"
#include "report/report_sections.h"
#include "report/ui/report_services.h"
#include "roads/job_values.h"
#include "roads/reach.h"
#include "roads/results_on_show.h"
#include "roads/road_folders.h"
#include "roads/road_user.h"
#include "shell/job_file.h"
#include "shell/ui/form_main.h"
#include "support/member_count.h"

namespace roads {

namespace {

// ---- the values changed

std::string NumberText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9G", v);
  return text;
}

// Another value, the `nth` one: large steps, so that the digits on show
// differ at any of the program's masks (0 becomes 1 or -1).
bool ChangeValue(float& v, int nth) {
  const float others[] = {v != 0 ? v * 1.5f : 1.0f, v != 0 ? v * 0.6f : -1.0f, v + 1.0f};
  if (nth >= static_cast<int>(std::size(others))) return false;
  v = others[nth];
  return true;
}
bool ChangeValue(int16_t& v, int nth) {
  const int16_t others[] = {static_cast<int16_t>(v + 1), static_cast<int16_t>(v - 1), static_cast<int16_t>(v + 2)};
  if (nth >= static_cast<int>(std::size(others))) return false;
  v = others[nth];
  return true;
}
bool ChangeValue(int32_t& v, int nth) {
  const int32_t others[] = {v != 0 ? v * 2 : 1, v > 1 ? v / 2 : v + 2, v + 1};
  if (nth >= static_cast<int>(std::size(others))) return false;
  v = others[nth];
  return true;
}
bool ChangeValue(uint64_t& v, int nth) {
  if (nth > 0) return false;
  ++v;
  return true;
}
bool ChangeValue(bool& v, int nth) {
  if (nth > 0) return false;
  v = !v;
  return true;
}
bool ChangeValue(std::string& v, int nth) {
  if (nth > 0) return false;
  v += "x";
  return true;
}
// A row of levels: its first level.
bool ChangeValue(std::array<float, kLevelMax + 1>& row, int nth) { return ChangeValue(row[1], nth); }

std::string ValueText(float v) { return NumberText(v); }
std::string ValueText(int16_t v) { return std::to_string(v); }
std::string ValueText(int32_t v) { return std::to_string(v); }
std::string ValueText(uint64_t v) { return std::to_string(v); }
std::string ValueText(bool v) { return v ? "true" : "false"; }
std::string ValueText(const std::string& v) { return "\"" + v + "\""; }
std::string ValueText(const std::array<float, kLevelMax + 1>& row) { return "level 1 " + NumberText(row[1]); }

// A member of one of the program's records, and a member of the loading
// database's row in use.
template <auto Record, auto Member>
InputField Field(const char* name) {
  return {name, [](ProgramState& s, int nth) { return ChangeValue((s.*Record).*Member, nth); },
          [](const ProgramState& s) { return ValueText((s.*Record).*Member); }};
}
template <auto Member>
InputField RowField(const char* name) {
  return {name,
          [](ProgramState& s, int nth) {
            const int b = SelectedBatchOf(s);
            return ChangeValue((s.loadingDatabase.*Member)[b], nth);
          },
          [](const ProgramState& s) { return ValueText((s.loadingDatabase.*Member)[SelectedBatchOf(s)]); }};
}

#define FIELD(record, member) \
  Field<&ProgramState::record, &decltype(ProgramState::record)::member>(#record "." #member)
#define ROW(member) RowField<&LoadingDatabase::member>("batchRow." #member)

const InputField kMaterial[] = {
    FIELD(materialData, Se),
    FIELD(materialData, SeFrom),
    FIELD(materialData, SeTo),
    FIELD(materialData, EnduranceCycles),
    FIELD(materialData, SNExponent),
    FIELD(materialData, SNExtensionExponent),
    FIELD(materialData, TypedExtensionExponent),
    FIELD(materialData, SNExtensionRatio),
    FIELD(materialData, SNExtensionCycles),
    FIELD(materialData, SNExtensionDisplay),
    FIELD(materialData, SNStressRatio),
    FIELD(materialData, SurvivalProbability),
    FIELD(materialData, YoungModulus),
    FIELD(materialData, Thickness),
    FIELD(materialData, ThicknessExponent),
    FIELD(materialData, ThicknessFactor),
    FIELD(materialData, DataSu),
    FIELD(materialData, DataSy),
    FIELD(materialData, Su),
    FIELD(materialData, Sy),
    FIELD(materialData, SuUsed),
    FIELD(materialData, SyUsed),
    FIELD(materialData, KtInput),
    FIELD(materialData, MaterialSpareValue),
    FIELD(materialData, MaterialSource),
};
static_assert(std::size(kMaterial) == MemberCount<MaterialData>(), "every member of MaterialData is listed");

const InputField kComponent[] = {
    FIELD(componentData, Kt),
    FIELD(componentData, SpecimenNotchFactor),
    FIELD(componentData, KtFrom),
    FIELD(componentData, KtTo),
    FIELD(componentData, Kf),
    FIELD(componentData, MseNotchFactor),
    FIELD(componentData, NotchRadius),
    FIELD(componentData, KtRowWording),
    FIELD(componentData, MseNotchWording),
};
static_assert(std::size(kComponent) == MemberCount<ComponentData>(), "every member of ComponentData is listed");

const InputField kAnalysis[] = {
    FIELD(analysisOptions, AnalysisMode),
    FIELD(analysisOptions, MasterCurveParameter),
    FIELD(analysisOptions, LoadingType),
    FIELD(analysisOptions, MeanStressOption),
    FIELD(analysisOptions, SNDataSpecimen),
    FIELD(analysisOptions, StressApproach),
    FIELD(analysisOptions, NotchSensitivityMode),
    FIELD(analysisOptions, AnalysisKind),
    FIELD(analysisOptions, MasterCurveSteps),
    FIELD(analysisOptions, LifeUnit),
    FIELD(analysisOptions, DamageToFailure),
    FIELD(analysisOptions, RelOption),
    FIELD(analysisOptions, RelValue),
    FIELD(analysisOptions, JobStressApproach),
    FIELD(analysisOptions, JobNotchSensitivity),
    FIELD(analysisOptions, SpecimenTag),
    FIELD(analysisOptions, SpecimenText),
    FIELD(analysisOptions, StressApproachTag),
    FIELD(analysisOptions, StressApproachText),
    FIELD(analysisOptions, NotchSensitivityTag),
    FIELD(analysisOptions, NotchSensitivityText),
};
static_assert(std::size(kAnalysis) == MemberCount<AnalysisOptions>(), "every member of AnalysisOptions is listed");

const InputField kLoading[] = {
    FIELD(loadingData, StressInputMode),
    FIELD(loadingData, MaxStressInput),
    FIELD(loadingData, StressRange),
    FIELD(loadingData, StressMinOrMean),
    FIELD(loadingData, StressMinOrMeanInput),
    FIELD(loadingData, StressRangeFrom),
    FIELD(loadingData, StressRangeTo),
    FIELD(loadingData, SpectrumSmax),
    FIELD(loadingData, SpectrumSmin),
    FIELD(loadingData, LoadSmax),
    FIELD(loadingData, LoadSmin),
    FIELD(loadingData, CyclesPerBlock),
    FIELD(loadingData, BlockVolumeEntry),
    FIELD(loadingData, LevelCount),
    FIELD(loadingData, SpectrumLevelCount),
    FIELD(loadingData, LevelStress),
    FIELD(loadingData, LevelCycles),
    FIELD(loadingData, DistributionType),
    FIELD(loadingData, DistributionName),
    FIELD(loadingData, DistQInput),
    FIELD(loadingData, DistRInput),
    FIELD(loadingData, DistQ),
    FIELD(loadingData, DistR),
    FIELD(loadingData, ScalingFactor),
    FIELD(loadingData, ScalingFactorMin),
    FIELD(loadingData, ScalingFactorMax),
    FIELD(loadingData, ScalingFactorMean),
    FIELD(loadingData, ScalingFactorApplied),
    FIELD(loadingData, HistoryScale),
    FIELD(loadingData, HistoryScaleUsed),
    FIELD(loadingData, HistoryRevision),
    FIELD(loadingData, SelectedHistoryLength),
    FIELD(loadingData, LoadedHistoryLength),
    FIELD(loadingData, HistoryStartFlag),
    FIELD(loadingData, HistoryLoaded),
    FIELD(loadingData, SpectrumDescending),
    FIELD(loadingData, BatchMseText),
    FIELD(loadingData, BatchMseText2),
    FIELD(loadingData, TakenBatchSu),
    FIELD(loadingData, TakenBatchSy),
    FIELD(loadingData, TakenBatchKf),
    FIELD(loadingData, HistMaxCaption),
};
static_assert(std::size(kLoading) == MemberCount<LoadingValues>(), "every member of LoadingValues is listed");

const InputField kBatchRow[] = {
    ROW(BatchBlockTime), ROW(BatchLevelCount), ROW(BatchPointCount), ROW(BatchHistoryMax),
    ROW(BatchHistoryMin), ROW(BatchLevelStress), ROW(BatchLevelCycles), ROW(BatchUpper),
    ROW(BatchLower), ROW(BatchBlockCycles), ROW(BatchQ), ROW(BatchR),
    ROW(BatchDistType), ROW(BatchSu), ROW(BatchSy), ROW(BatchKf),
};
static_assert(std::size(kBatchRow) == MemberCount<BatchRowInputs>(), "every member of BatchRowInputs is listed");

// The rest of CalculationInputs: the notch factor on the S-N data and the
// reliability option are members of the records above.
const InputField kUnits[] = {FIELD(loadingUnits, LoadToStressFactor)};
static_assert(MemberCount<SimulationInputs>() == 8 && MemberCount<CalculationInputs>() == 4,
              "a part added to the calculation's inputs is listed here");

// The simulation's options, which its options frame shows at each Calculate
// of a simulation and CalculationInputsOf leaves out: a deterministic job
// shows none of them, so none may change its life.
const InputField kSimulationOptions[] = {
    FIELD(mcsSettings, NeglectFatigueLimit),
    FIELD(mcsSettings, FastSimulation),
    FIELD(mcsSettings, RandomStart),
    FIELD(mcsSettings, OptionN),
};

#undef FIELD
#undef ROW

// ---- what a job gives and shows

// The life of a calculation as the program shows it.
struct Life {
  bool calculated = false;
  std::string caption;
  float blocks = 0.0f;
  std::vector<float> master;

  bool operator==(const Life&) const = default;
};

Life LifeOf(const FreshResults& f) { return {f.calculated, f.lifeCaption, f.lifeBlocks, f.masterLife}; }

std::string LifeText(const Life& l) {
  if (!l.calculated) return "no life";
  std::string text = l.caption.empty() ? NumberText(l.blocks) + " blocks" : l.caption;
  if (l.master.size() > 2) text += " (master curve, first point " + NumberText(l.master[1]) + " blocks)";
  return text;
}

// What a calculation reads; the history by its points, which each Open reads
// anew from the history file of the job's batch.
CalculationInputs InputsOf(const ProgramState& s) {
  CalculationInputs in = CalculationInputsOf(s);
  in.job.loading.HistoryRevision = 0;
  return in;
}

// The date the report sections are written with.
constexpr const char* kReportDate = "12-31-2024";

// The summary report's sections before the life, of the job as calculated.
std::vector<std::string> ReportedInputs(const ProgramState& calculated, const ReportCaptions& captions) {
  ReportBuilder r(ReportVariant::File);
  try {
    WriteBannerSection(r, calculated, kReportDate);
    WriteMaterialSection(r, calculated);
    WriteLoadingSection(r, calculated);
    WriteComponentSection(r, calculated, captions);
    WriteOptionsSection(r, calculated, captions);
  } catch (const RuntimeError& e) {
    std::vector<std::string> lines = r.CompletedLines();
    lines.push_back("stops: " + RuntimeErrorText(e.code()));
    return lines;
  }
  return r.CompletedLines();
}

// A job as a program that opened it shows it, and its life.
struct Opened {
  bool opened = false;
  CalculationInputs inputs;
  Life life;
  std::vector<std::string> texts;  // each control on show, by name, with its text
  QImage image;                    // the main window's pixels
  std::vector<std::string> report;

  bool ShowsAsMuchAs(const Opened& o) const { return texts == o.texts && image == o.image && report == o.report; }
};

// The job file the checks open.
constexpr const char* kChangedJob = "hidden_input.sns";

std::vector<std::string> TextsOnShow(RoadUser& user) {
  FormMain& main = user.Main();
  std::vector<std::string> texts{main.Caption()};
  for (Control* c : main.Controls())
    if (c->IsShowing() && main.FramesInFront(c).empty())
      texts.push_back(ElementName(c->Name(), c->Index()) + ": " + user.TextOf(*c));
  return texts;
}

// The job `s` saved and opened in `program`, as Open fills the view from
// the file; not opened where Open would refuse the file.
Opened OpenIn(RoadUser& program, const std::filesystem::path& file, const ProgramState& s) {
  Opened o;
  std::ofstream(file, std::ios::binary) << JobText(s);
  std::string error;
  if (!ReadJobFile(file.string(), error)) return o;
  Step open;
  open.act = Act::kOpenJob;
  open.text = file.filename().string();
  // A job on a strain batch asks again whether the strain is taken as
  // pseudostress: the user who opens their job goes on.
  if (s.loadingDbState.LoadingSource == 1 && s.loadingUnits.LoadQuantity == "Strain ") open.answers = {"Yes"};
  if (!program.Perform(open)) return o;
  const ProgramState& opened = program.State();
  o.opened = true;
  o.inputs = InputsOf(opened);
  const FreshResults fresh = CalculateAfresh(opened);
  o.life = LifeOf(fresh);
  o.texts = TextsOnShow(program);
  o.image = QImageOf(program.Main().ClientImage());
  o.report = ReportedInputs(*fresh.state, ReportCaptionsOf(program.Main()));
  return o;
}

// The job as Open makes it of its file, by the commit rules alone (its
// database batch as it is, not read again): a quick look at whether a
// change reaches the life through what Open derives from it.
ProgramState Committed(const ProgramState& s) {
  ProgramState c = s;
  const JobFile j = JobAsWritten(JobFileOf(s));
  CommitJobMaterial(j, c);
  CommitJobLoading(j, c);
  c.loadingDatabase = s.loadingDatabase;
  if (j.LoadingSource == 1) CommitJobLoadingOverBatch(j, c);
  CommitJobRandomDataAndUnits(j, c);
  ReapplyProblemDefinition(c);
  return c;
}

// Whether Calculate takes the job on show (no value refused): a value that
// the program's boxes refuse is no other value of the job.
bool CalculateTakes(RoadUser& program) {
  const size_t before = program.Messages().size();
  Step calculate;
  calculate.act = Act::kMenu;
  calculate.control = "mnu_calculate";
  if (!program.Perform(calculate)) return false;
  const std::vector<ShownMessage> said = program.Messages();
  for (size_t i = before; i < said.size(); ++i)
    if (said[i].text.find("Sorry") != std::string::npos) return false;
  return true;
}

// The largest number of other values tried for one field.
constexpr int kOtherValues = 2;

}  // namespace

const std::vector<InputField>& InputFields() {
  static const std::vector<InputField> fields = [] {
    std::vector<InputField> all;
    all.insert(all.end(), std::begin(kMaterial), std::end(kMaterial));
    all.insert(all.end(), std::begin(kComponent), std::end(kComponent));
    all.insert(all.end(), std::begin(kAnalysis), std::end(kAnalysis));
    all.insert(all.end(), std::begin(kLoading), std::end(kLoading));
    all.insert(all.end(), std::begin(kUnits), std::end(kUnits));
    all.insert(all.end(), std::begin(kBatchRow), std::end(kBatchRow));
    return all;
  }();
  return fields;
}

std::vector<HiddenInput> HiddenInputsOf(RoadUser& made) {
  const ProgramState job = made.State();
  const Life life = LifeOf(CalculateAfresh(job));
  if (!life.calculated) return {};
  const std::filesystem::path file = made.Folders().File(kChangedJob);
  std::unique_ptr<RoadUser> program = made.StartAnew();
  program->AnswerOthersByDefault();
  // The job itself, opened: what the changed jobs are compared with. A job
  // that opens to another life is the reopen checks' to judge.
  const Opened base = OpenIn(*program, file, job);
  std::vector<HiddenInput> hidden;
  if (!base.opened || !(base.life == life)) {
    std::filesystem::remove(file);
    return hidden;
  }
  const CalculationInputs inputs = CalculationInputsOf(job);
  const Life committedLife = LifeOf(CalculateAfresh(Committed(job)));
  for (const InputField& field : InputFields()) {
    for (int nth = 0; nth < kOtherValues; ++nth) {
      ProgramState changed = job;
      if (!field.change(changed, nth)) break;
      if (CalculationInputsOf(changed) == inputs) continue;   // no input of this job
      // Only a change that reaches the life, as the job stands or as Open
      // would make it of the file, is opened.
      if (LifeOf(CalculateAfresh(changed)) == life && LifeOf(CalculateAfresh(Committed(changed))) == committedLife)
        continue;
      const Opened opened = OpenIn(*program, file, changed);
      // Open took another value, or gave back the batch's or the history's.
      if (!opened.opened || opened.inputs == base.inputs || opened.life == base.life) continue;
      if (!opened.ShowsAsMuchAs(base)) break;
      if (!CalculateTakes(*program)) continue;
      hidden.push_back({field.name, field.text(job), field.text(changed), LifeText(base.life), LifeText(opened.life)});
      break;
    }
  }
  std::filesystem::remove(file);
  if (job.analysisOptions.AnalysisKind == analysis_kind::kDeterministic) {
    for (const InputField& field : kSimulationOptions) {
      for (int nth = 0; nth < kOtherValues; ++nth) {
        ProgramState changed = job;
        if (!field.change(changed, nth)) break;
        const Life other = LifeOf(CalculateAfresh(changed));
        if (other == life) continue;
        hidden.push_back({field.name, field.text(job), field.text(changed), LifeText(life), LifeText(other)});
        break;
      }
    }
  }
  return hidden;
}

MaybeFailure HiddenInputsFault(RoadUser& made) {
  const std::vector<HiddenInput> hidden = HiddenInputsOf(made);
  if (hidden.empty()) return std::nullopt;
  std::string what = "a value the calculation reads changes the life and nothing that the job shows or prints:";
  for (const HiddenInput& h : hidden)
    what += "\n  " + h.field + " " + h.from + " -> " + h.to + ": the life \"" + h.lifeFrom + "\" -> \"" + h.lifeTo + "\"";
  return Failure{"hidden-input", what, 0};
}

}  // namespace roads
