#include "diagrams/display_choices.h"

#include <cmath>

#include "loading/distribution_blocks.h"
#include "loading/distribution_entries.h"
#include "loading/distribution_shape.h"
#include "loading/loading_units.h"
#include "loading/selected_batch.h"
#include "platform/runtime/sng.h"
#include "program_state.h"

void SettleMasterCurveEnds(ProgramState& s) {
  const AnalysisOptions& ao = s.analysisOptions;
  if (ao.AnalysisMode != 2 || ao.MasterCurveParameter != 1) return;
  LoadingData& ld = s.loadingData;
  if (ao.LoadingType == 1) {
    if (std::fabs(ld.ScalingFactorMin) > std::fabs(ld.ScalingFactorMax)) ld.ScalingFactorMax = ld.ScalingFactorMin;
  } else if (std::fabs(ld.StressRangeFrom) > std::fabs(ld.StressRangeTo)) {
    ld.StressRangeFrom = ld.StressRangeTo;
  }
}

void RaiseMasterCurveUpperEnd(ProgramState& s) {
  const AnalysisOptions& ao = s.analysisOptions;
  if (!LoadLevelMasterCurve(ao) || ao.LoadingType == loading_type::kHistory) return;
  LoadingData& ld = s.loadingData;
  if (ld.StressRangeTo < ld.StressRangeFrom) ld.StressRangeTo = ld.StressRangeFrom;
}

void AbandonBatchForQuantityChange(ProgramState& s) {
  LeaveBatchForKeyboard(s);
  if (s.loadingUnits.LoadQuantity != "Strain ") return;
  LoadingData& ld = s.loadingData;
  const double toStress = s.materialData.YoungModulus / 1e6;
  ld.StressRangeTo = Sng(ld.StressRangeTo * toStress);
  ld.StressRange = ld.StressRangeTo;
  ld.StressRangeFrom = Sng(ld.StressRangeFrom * toStress);
  ld.StressMinOrMean = Sng(ld.StressMinOrMean * toStress);
  ld.StressMinOrMeanInput = ld.StressMinOrMean;
}

void SetLoadQuantity(ProgramState& s, bool strain) {
  s.loadingUnits.LoadQuantity = strain ? "Strain " : "Stress ";
  FollowLoadingUnits(s);
  if (!strain) s.loadingUnits.LoadToStressFactor = 1;
}

DistributionLaw DistributionLawOf(const ProgramState& s) {
  const LoadingData& ld = s.loadingData;
  return {ld.DistributionType, ld.DistributionName, ld.DistQ, ld.DistR, ld.DistQInput, ld.DistRInput};
}

void RestoreDistributionLaw(ProgramState& s, const DistributionLaw& law) {
  LoadingData& ld = s.loadingData;
  ld.DistributionType = static_cast<int16_t>(law.type);
  ld.DistributionName = law.name;
  ld.DistQ = law.q;
  ld.DistR = law.r;
  ld.DistQInput = law.qInput;
  ld.DistRInput = law.rInput;
}

namespace {

// The first parameter whose shown text its box would refuse: the law change
// is kept from putting on show a value that is not the one used. A database
// batch's Q is held over the batch's own range and is typed only once the
// batch is given up, so only its R is read back as shown.
DistributionLawChange UnshowableParameter(const ProgramState& s, bool typed) {
  for (int index = typed ? 0 : 1; index < 2; ++index)
    if (std::string reason = ConvertedDistributionParameterRefusal(s, index); !reason.empty())
      return {false, index, std::move(reason)};
  return {true, -1, ""};
}

}  // namespace

DistributionLawChange ChangeDistributionLaw(ProgramState& s, int type) {
  LoadingData& ld = s.loadingData;
  LoadingDistributionBlocks& blocks = s.loadingDistributionBlocks;
  // A Weibull's scale and a log-normal's log-mean are told in stress over the
  // distribution's largest range, which must be above 0, as the diagram, the
  // calculation, the summary report and Open read them.
  if (LargestRangeRefusal(s, type, ld.StressRangeTo)) return {};
  const DistributionLaw before = DistributionLawOf(s);
  blocks.DistKindCode = ld.DistributionType;
  ld.DistributionType = static_cast<int16_t>(type);
  ld.DistributionName = DistributionNameOf(type);
  if (ld.DistQ == 0) return {true, -1, ""};
  blocks.DistLowestLevel = 0.1;
  blocks.DistBlockCount = 10;
  DiscretizeLoadingDistribution(s);
  const double top = ld.StressRangeTo;
  // A typed-in Weibull's scale and log-normal's log-mean are turned back into
  // stress by the largest range, as they are typed. A database batch keeps
  // its distribution over its own largest range, as its Q is read.
  const bool typed = s.loadingDbState.LoadingSource != 1;
  if (!FitLoadingDistribution(s)) {
    RestoreDistributionLaw(s, before);
    return {};
  }
  float q = ld.DistQ;
  if (typed && type == 2) q = Sng(ld.DistQ * top);
  if (typed && type == 3) q = Sng(ld.DistQ + std::log(top));
  if (!std::isfinite(q)) {
    RestoreDistributionLaw(s, before);
    return {};
  }
  ld.DistQ = q;
  ld.DistQInput = ld.DistQ;
  ld.DistRInput = ld.DistR;
  if (DistributionLawChange unshowable = UnshowableParameter(s, typed); !unshowable) {
    RestoreDistributionLaw(s, before);
    return unshowable;
  }
  // A typed-in Weibull's or log-normal's largest range follows from Q and R
  // when it is drawn; any other law keeps the one it is given.
  if (type == 1 || !typed) RaiseMasterCurveUpperEnd(s);
  return {true, -1, ""};
}

std::string DistributionQFault(const ProgramState& s) {
  const LoadingData& ld = s.loadingData;
  if (ld.DistributionType == 3) return ld.DistQ != 0 ? "" : "(Q = 0)";
  return ld.DistQ > 0 ? "" : BoundCrossed(ld.DistQ, 0, "(Q < 0)");
}
