/*
 * Derives the numbers and titles of the master-curve axes: the factor from block lives to the
 * chosen life unit, and the divisor, factor, form and unit bracket of the varied parameter.
 * ParameterAxisTitle goes through ParameterDisplayOf, which takes its divisor from
 * StressInputDivisor, so title and values read the same state.
 */
#include "diagrams/master_curve_units.h"

#include "loading/cycles_per_block.h"
#include "platform/runtime/sng.h"
#include "program_state.h"

float MasterLifeUnitFactor(const ProgramState& s) {
  const int batch = s.loadingDbState.SelectedLoadingBatch;
  // A batch outside the records gives 0 before LifeUnit is read, whatever the unit.
  if (!BatchInRecords(batch)) return 0;
  switch (s.analysisOptions.LifeUnit) {
    case 1: {
      int32_t cycles = 0;
      // cycles is used only when CyclesPerBlockInUse reports success.
      return CyclesPerBlockInUse(s, cycles) ? static_cast<float>(cycles) : 0.0f;
    }
    case 2:
      return 1;
    case 3:
      return Sng(s.loadingDatabase.BatchBlockTime[batch] / 60.0);
    default:
      return 0;
  }
}

float StressInputDivisor(const ProgramState& s) {
  const int16_t mode = s.loadingData.StressInputMode;
  // Example: mode 2 gives 2; mode 0 or -1 gives 1.
  return mode >= 1 ? mode : 1;
}

ParameterDisplay ParameterDisplayOf(const ProgramState& s) {
  const AnalysisOptions& ao = s.analysisOptions;
  if (ao.MasterCurveParameter != 1)
    return {2, s.unitSettings.StressUnitFactor, ParameterForm::kAmplitude, s.unitSettings.StressUnitBracket};
  // Parameter 1 under LoadingType 1 is a scaling factor, shown unscaled and without a unit.
  if (ao.LoadingType == 1) return {1, 1, ParameterForm::kFactor, ""};
  // The form the values are shown in (StressInputDivisor), whether the mean
  // stress is neglected or not.
  const ParameterForm form = s.loadingData.StressInputMode == 2 ? ParameterForm::kAmplitude : ParameterForm::kRange;
  return {StressInputDivisor(s), s.loadingUnits.LoadUnitFactor, form, s.loadingUnits.LoadUnitBracket};
}

std::string LifeAxisTitle(const ProgramState& s) {
  const int unit = s.analysisOptions.LifeUnit;
  const auto& labels = s.lifeResults.LifeUnitLabel;
  // A LifeUnit outside the label list, such as -1, leaves the title as "Fatigue life " alone.
  return "Fatigue life " + (unit >= 0 && unit < static_cast<int>(labels.size()) ? labels[unit] : std::string());
}

std::string ParameterAxisTitle(const ProgramState& s) {
  const ParameterDisplay shown = ParameterDisplayOf(s);
  switch (shown.form) {
    case ParameterForm::kRange:
      return "PAR " + shown.unitBracket + "  (range)";
    case ParameterForm::kAmplitude:
      return "PAR " + shown.unitBracket + "  (amplitude)";
    // kFactor lands here, so its title carries no unit or form.
    default:
      return "PAR ";
  }
}
