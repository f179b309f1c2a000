#include "loading/loading_units.h"

#include <cmath>
#include <string>

#include "loading/distribution_shape.h"
#include "loading/selected_batch.h"
#include "loading/stress_pair.h"
#include "platform/runtime/sng.h"
#include "program_state.h"

void FollowLoadingUnits(ProgramState& s) {
  LoadingUnits& lu = s.loadingUnits;
  const UnitSettings& us = s.unitSettings;
  if (lu.LoadQuantity == "Stress ") {
    lu.LoadToStressFactor = 1.0f;
    lu.LoadUnitFactor = us.StressUnitFactor;
    lu.LoadUnitBracket = us.StressUnitBracket;
    lu.LoadUnit = us.StressUnit;
    return;
  }
  // Single divisions: each quotient is the correctly rounded Single.
  const float e = s.materialData.YoungModulus;
  // A loading database read since the history was taken gives up the
  // selection, not the loading: the job's history still counts.
  if (s.loadingDatabase.BatchPointCount[SelectedBatchOf(s)] != 0 || TakenHistoryPointCount(s) != 0) {
    lu.LoadUnitFactor = 1.0f;
    lu.LoadToStressFactor = e / 1000000.0f;
  } else {
    lu.LoadUnitFactor = 1000000.0f / e;
    lu.LoadToStressFactor = 1.0f;
  }
  lu.LoadUnitBracket = std::string("[") + kMicroSign + "str]";
  lu.LoadUnit = std::string(kMicroSign) + "str";
}

namespace {

// A Weibull's or log-normal's Q typed in is held in stress (a Weibull's
// scale in MPa, a log-normal's mean of ln S): it scales with the stresses,
// so that it shows the same Q in micro-strain; a distribution of that law
// lies over the largest range it gives, placed as its diagram and Open place
// it. A batch's Q is told over its largest range (no unit), and a Beta's
// has none.
void RescaleTypedLaw(ProgramState& s, float ratio) {
  LoadingData& ld = s.loadingData;
  if (s.loadingDbState.LoadingSource == 1) return;
  if (ld.DistributionType == 2) ld.DistQInput = Sng(double{ld.DistQInput} * ratio);
  else if (ld.DistributionType == 3) ld.DistQInput = Sng(ld.DistQInput + std::log(double{ratio}));
  else return;
  if (s.analysisOptions.LoadingType != loading_type::kDistribution) return;
  ld.DistQ = ld.DistQInput;
  ld.DistR = ld.DistRInput;
  NormaliseTypedDistribution(ld);
}

}  // namespace

void RescaleStrainLoading(ProgramState& s, float oldE) {
  FollowLoadingUnits(s);
  LoadingData& ld = s.loadingData;
  const float ratio = s.materialData.YoungModulus / oldE;
  ld.StressRangeTo *= ratio;
  ld.StressRangeFrom *= ratio;
  ld.StressMinOrMean *= ratio;
  RescaleTypedLaw(s, ratio);
  ld.StressRange = ld.StressRangeTo;
  ld.StressMinOrMeanInput = ld.StressMinOrMean;
  DeriveStressPair(ld);
}
