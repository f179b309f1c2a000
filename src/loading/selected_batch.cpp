/*
 * Works out which loading batch the job uses and how many history points and spectrum levels
 * count, clamping each index and count to the database's bounds. It also gives up a batch for
 * keyboard input in layers: each wrapper calls the narrower one first and then adds its own step.
 */
#include "loading/selected_batch.h"

#include <algorithm>

#include "loading/batch_rows.h"
#include "loading/distribution_shape.h"
#include "program_state.h"

int SelectedBatchOf(const ProgramState& s) {
  return std::clamp<int>(s.loadingDbState.SelectedLoadingBatch, 0, kLoadingBatchMax);
}

int32_t TakenHistoryPointCount(const ProgramState& s) {
  // Only LoadingSource 1 counts the taken history's length; any other source gives 0.
  return s.loadingDbState.LoadingSource == 1 ? s.loadingData.SelectedHistoryLength : 0;
}

int32_t HistoryPointsInUse(const ProgramState& s) {
  const LoadingData& ld = s.loadingData;
  // The last entry of HistoryPoints is not counted. With 11 entries, a batch count of 12 gives 10;
  // an empty vector gives 0.
  const int32_t available = ld.HistoryPoints.empty() ? 0 : static_cast<int32_t>(ld.HistoryPoints.size()) - 1;
  return std::clamp<int32_t>(s.loadingDatabase.BatchPointCount[SelectedBatchOf(s)], 0, available);
}

int LoadingLevelCount(const ProgramState& s) { return std::clamp<int>(s.loadingData.SpectrumLevelCount, 0, kLevelMax); }

bool SpectrumOfLoadingBatch(const ProgramState& s) {
  return s.analysisOptions.LoadingType == loading_type::kSpectrum && LoadingLevelCount(s) > 0;
}

void KeepLoadingAsTypedIn(ProgramState& s) {
  s.loadingDbState.SelectedLoadingBatch = 0;
  s.loadingDbState.LoadingSource = 2;
  // A typed-in loading has no batch of its own, nor its levels.
  ClearBatchRow(s.loadingDatabase, kTakenBatchRow);
  s.loadingData.SpectrumLevelCount = 0;
}

void LeaveBatchForKeyboard(ProgramState& s) {
  KeepLoadingAsTypedIn(s);
  s.jobTexts.LoadingName = "???";
}

void LeaveBatchLawForKeyboard(ProgramState& s) {
  LoadingData& l = s.loadingData;
  // A batch's distribution, under its own law or one chosen over it, holds
  // its Q over the largest range.
  const bool batchLaw =
      s.loadingDbState.LoadingSource == 1 && s.analysisOptions.LoadingType == loading_type::kDistribution;
  // batchLaw is read before LeaveBatchForKeyboard sets LoadingSource to 2, which would otherwise
  // make it false.
  if (batchLaw) TypedFormOfNormalisedQ(l);
  LeaveBatchForKeyboard(s);
}
