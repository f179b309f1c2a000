#include "engine/problem_definition.h"

#include "component/notch_inputs.h"
#include "component/summary_values.h"
#include "engine/endurance_limit_range.h"
#include "engine/job_checks.h"
#include "loading/batch_selection.h"
#include "loading/loading_units.h"
#include "loading/scaling_factor.h"
#include "loading/selected_batch.h"
#include "loading/stress_entries.h"
#include "program_state.h"
#include "shell/user_messages.h"

namespace {

void CommitTarget(ProgramState& s) {
  AnalysisOptions& ao = s.analysisOptions;
  const AnalysisDialogState& d = s.analysisDialogState;
  ao.AnalysisMode = d.DlgAnalysisMode;
  if (ao.AnalysisMode != analysis_mode::kMasterCurve) {
    ao.MasterCurveParameter = master_curve_parameter::kNone;
    ao.AnalysisKind = d.DlgParameter;
  } else {
    ao.MasterCurveParameter = d.DlgParameter;
    ao.AnalysisKind = analysis_kind::kDeterministic;
  }
}

void CommitSpecimen(ProgramState& s) {
  AnalysisOptions& ao = s.analysisOptions;
  ao.SNDataSpecimen = s.analysisDialogState.DlgSNDataSpecimen;
  ApplySpecimenNotchFactor(s);
  SetSpecimenTags(ao, ao.SNDataSpecimen);
}

void CommitNotchSensitivityAndApproach(ProgramState& s) {
  AnalysisOptions& ao = s.analysisOptions;
  const AnalysisDialogState& d = s.analysisDialogState;
  ao.NotchSensitivityMode = d.DlgNotchSensitivity;
  ao.JobNotchSensitivity = d.DlgNotchSensitivity;
  SetNotchSensitivityTags(ao, ao.NotchSensitivityMode);
  // Kf is worked out from Kt: the summary names the notch factors Kt again.
  if (ao.NotchSensitivityMode != notch_sensitivity::kNeglect) {
    s.componentData.KtRowWording = notch_wording::kKt;
    s.componentData.MseNotchWording = notch_wording::kKt;
  }
  ao.StressApproach = d.DlgStressApproach;
  ao.JobStressApproach = d.DlgStressApproach;
  SetStressApproachTags(ao, ao.StressApproach);
}

void CommitLoadingType(ProgramState& s) {
  AnalysisOptions& ao = s.analysisOptions;
  ao.LoadingType = s.analysisDialogState.DlgLoadingType;
  ao.MeanStressOption = s.analysisDialogState.DlgMeanStressOption;
  if (ao.LoadingType == loading_type::kDistribution) {
    s.loadingData.StressInputMode = 1;
    s.loadingData.CyclesPerBlock = s.loadingData.BlockVolumeEntry;
  }
}

constexpr const char* kNoDistributionQuestion =
    "Sorry, There is no Distribution in the Data Batch!\r"
    "Would you like to abandon the data batch\r"
    "and input arbitrary parameters through the keyboard?";

// A loading typed by its range that the job calculates at its one range box,
// StressRangeTo (anything but a master curve over the load level): the range
// typed last and the range in use follow it, so that the report and the job
// file tell the range the box shows, whichever end of a master curve over
// the load level was typed last.
void SettleSingleStressRange(ProgramState& s) {
  const AnalysisOptions& a = s.analysisOptions;
  if (a.LoadingType == loading_type::kHistory || LoadLevelMasterCurve(a)) return;
  LoadingData& ld = s.loadingData;
  ld.MaxStressInput = ld.StressRange = ld.StressRangeTo;
}

}  // namespace

OptionTags StressApproachTagsOf(int16_t approach) {
  if (approach == stress_approach::kNominal) return {"NomS/", "Nominal Strs/Strn"};
  return {"LocS/", "Local Strs/Strn"};
}

OptionTags NotchSensitivityTagsOf(int16_t mode) {
  if (mode == notch_sensitivity::kNeglect) return {"NS(-)/", "Notch Sensitivity (-)"};
  return {"NS(+)/", "Notch Sensitivity (+)"};
}

OptionTags SpecimenTagsOf(int16_t specimen) {
  if (specimen == sn_data_specimen::kFeature) return {"FS/", "Feature Specimen"};
  return {"PS/", "Plain Specimen"};
}

void SetStressApproachTags(AnalysisOptions& ao, int16_t approach) {
  const OptionTags t = StressApproachTagsOf(approach);
  ao.StressApproachTag = t.tag;
  ao.StressApproachText = t.text;
}

void SetNotchSensitivityTags(AnalysisOptions& ao, int16_t mode) {
  const OptionTags t = NotchSensitivityTagsOf(mode);
  ao.NotchSensitivityTag = t.tag;
  ao.NotchSensitivityText = t.text;
}

void SetSpecimenTags(AnalysisOptions& ao, int16_t specimen) {
  const OptionTags t = SpecimenTagsOf(specimen);
  ao.SpecimenTag = t.tag;
  ao.SpecimenText = t.text;
}

void ApplySpecimenNotchFactor(ProgramState& s) {
  ComponentData& cd = s.componentData;
  if (s.analysisOptions.SNDataSpecimen != sn_data_specimen::kFeature) {
    cd.SpecimenNotchFactor = cd.Kt;
    cd.Kf = cd.SpecimenNotchFactor;
  } else {
    cd.SpecimenNotchFactor = 1.0f;
  }
  // The notch factor shown and reported is the one of the specimen's row
  // (the Kt row, or the mean-stress row of a feature specimen), not the one
  // last typed into the other specimen's row.
  FollowShownNotchFactor(s);
}

void CommitProblemDefinition(ProgramState& s) {
  CommitTarget(s);
  s.loadingData.ScalingFactorApplied = NominalLoadingFactor(s);
  CommitSpecimen(s);
  CommitNotchSensitivityAndApproach(s);
  ResetKtForLocalApproach(s);
  CommitLoadingType(s);
  // A single case made after a master curve over Se works at its lower end,
  // one made after a master curve over the history's scaling factor at the
  // factor's upper end.
  SettleEnduranceLimit(s.materialData, s.analysisOptions);
  SettleScalingFactor(s.loadingData, s.analysisOptions);
  SettleSingleStressRange(s);
  FollowLoadingUnits(s);
  // The batch's strengths name its notch factor for a feature specimen only.
  FollowBatchStrengthTexts(s);
  ZeroNeglectedMeanStress(s);
  // The definition may leave a stress beside others that its box now
  // refuses (a master curve's lower end beside the minimum, levels of
  // another largest stress): it is taken as the box takes it.
  KeepStressesTaken(s);
}

void TakeStressesOfCommittedLoading(ProgramState& s) {
  LoadingData& ld = s.loadingData;
  const int16_t type = s.analysisOptions.LoadingType;
  if (s.loadingDatabase.BatchPointCount[SelectedBatchOf(s)] >= 1 && type >= loading_type::kSpectrum &&
      type <= loading_type::kDistribution) {
    ld.StressRangeTo = ld.LoadSmax - ld.LoadSmin;
    ld.StressRange = ld.StressRangeTo;
    ld.StressMinOrMeanInput = ld.StressInputMode == 2 ? (ld.LoadSmax + ld.LoadSmin) / 2.0f : ld.LoadSmin;
  }
  ld.StressMinOrMean = ld.StressMinOrMeanInput;
  ZeroNeglectedMeanStress(s);
  // A history's extremes taken as the range and minimum may leave a mean
  // that the boxes refuse beside the spectrum's levels.
  KeepStressesTaken(s);
}

bool ConfirmLoadingOnCommit(ProgramState& s, Host& host) {
  const int16_t type = s.analysisOptions.LoadingType;
  if (LoadingReadyFor(type, s)) return true;
  if (type == loading_type::kDistribution && s.loadingDatabase.BatchR[SelectedBatchOf(s)] == 0.0f) {
    const int answer = AlertBox(s.shellState, host, kNoDistributionQuestion, MsgButtons::YesNo, MsgIcon::Question, 1,
                                " Loading Data");
    if (answer == kAnswerYes) {
      s.loadingData.DistQInput = 3.0f;
      s.loadingData.DistRInput = 3.0f;
      LeaveBatchForKeyboard(s);
      return true;
    }
  }
  s.wizardFlags.LoadingDataReady = false;
  return false;
}

bool ConfirmMeanStressOnCommit(ProgramState& s, Host& host) {
  if (MeanStressQuestionWord(s).empty()) return true;
  s.wizardFlags.ApplyAccepted = false;  // while the question waits
  s.wizardFlags.ApplyAccepted = AskMeanStressQuestion(s, host) == MeanStressAnswer::Yes;
  return s.wizardFlags.ApplyAccepted;
}

void CommitJobProblemDefinition(AnalysisOptions& ao) {
  const AnalysisOptions start;
  ao.StressApproach = ao.JobStressApproach != 0 ? ao.JobStressApproach : start.StressApproach;
  SetStressApproachTags(ao, ao.StressApproach);
  ao.NotchSensitivityMode = ao.JobNotchSensitivity != 0 ? ao.JobNotchSensitivity : start.NotchSensitivityMode;
  SetNotchSensitivityTags(ao, ao.NotchSensitivityMode);
  SetSpecimenTags(ao, ao.SNDataSpecimen);
}

void PresetDialogFromOptions(ProgramState& s) {
  const AnalysisOptions& a = s.analysisOptions;
  AnalysisDialogState& d = s.analysisDialogState;
  d.DlgAnalysisMode = a.AnalysisMode;
  d.DlgParameter = a.MasterCurveParameter;
  d.DlgLoadingType = a.LoadingType;
  d.DlgMeanStressOption = a.MeanStressOption;
  d.DlgSNDataSpecimen = a.SNDataSpecimen;
  d.DlgStressApproach = a.StressApproach;
  d.DlgNotchSensitivity = a.NotchSensitivityMode;
}

void ReapplyProblemDefinition(ProgramState& s) {
  ApplySpecimenNotchFactor(s);
  if (s.analysisOptions.MeanStressOption == mean_stress_option::kNeglect) s.loadingData.StressMinOrMean = 0.0f;
  s.wizardFlags.LoadingDataReady = LoadingReadyFor(s.analysisOptions.LoadingType, s);
}
