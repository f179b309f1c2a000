#include "loading/selected_batch.h"

#include <algorithm>

#include "loading/distribution_shape.h"
#include "program_state.h"

int SelectedBatchOf(const ProgramState& s) {
  return std::clamp<int>(s.loadingDbState.SelectedLoadingBatch, 0, kLoadingBatchMax);
}

void KeepLoadingAsTypedIn(ProgramState& s) {
  s.loadingDbState.SelectedLoadingBatch = 0;
  s.loadingDbState.LoadingSource = 2;
}

void LeaveBatchForKeyboard(ProgramState& s) {
  KeepLoadingAsTypedIn(s);
  s.jobTexts.LoadingName = "???";
}

void LeaveBatchLawForKeyboard(ProgramState& s) {
  LoadingData& l = s.loadingData;
  const LoadingDatabase& db = s.loadingDatabase;
  const int b = SelectedBatchOf(s);
  // Only the batch's own law keeps its Q over the largest range; a law chosen
  // over it holds its Q in stress already.
  const bool batchLaw = s.loadingDbState.LoadingSource == 1 &&
                        s.analysisOptions.LoadingType == loading_type::kDistribution &&
                        l.DistributionType == DistributionTypeOfBatch(db.BatchDistType[b]) && l.DistQInput == db.BatchQ[b];
  if (batchLaw) TypedFormOfNormalisedQ(l);
  LeaveBatchForKeyboard(s);
}
