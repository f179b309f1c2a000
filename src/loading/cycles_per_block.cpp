#include "loading/cycles_per_block.h"

#include "loading/selected_batch.h"
#include "loading/turning_points.h"
#include "platform/runtime/whole_numbers.h"
#include "program_state.h"

bool CyclesPerBlockInUse(const ProgramState& s, int32_t& cycles) {
  const LoadingDatabase& db = s.loadingDatabase;
  const int b = SelectedBatchOf(s);
  switch (s.analysisOptions.LoadingType) {
    case loading_type::kHistory:
      cycles = HistoryCyclesPerBlock(s);
      return true;
    case loading_type::kSpectrum:
      return TryCLng(db.BatchBlockCycles[b], cycles);
    case loading_type::kConstantAmplitude:
      cycles = 1;
      return true;
    case loading_type::kDistribution:
      // A batch's block cycles that do not fit a count leave the block volume.
      if (s.loadingDbState.LoadingSource == 1 && TryCLng(db.BatchBlockCycles[b], cycles)) return true;
      cycles = s.loadingData.BlockVolumeEntry;
      return true;
    default:
      return false;
  }
}
