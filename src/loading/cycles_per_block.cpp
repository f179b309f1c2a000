/*
 * Turns a batch's stored block cycles into a 32-bit count and picks the cycles per block for the
 * loading type in use. BatchCyclesPerBlock is the only conversion. The refusal text and the
 * spectrum and database-distribution cases of CyclesPerBlockInUse all go through it, so one rule
 * decides what counts.
 */
#include "loading/cycles_per_block.h"

#include <limits>

#include "loading/selected_batch.h"
#include "loading/turning_points.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/whole_numbers.h"
#include "program_state.h"

bool BatchCyclesPerBlock(const LoadingDatabase& db, int b, int32_t& cycles) {
  int32_t n = 0;
  // A failed TryCLng or a negative n returns false before anything is written, so the caller's
  // cycles keep their old value.
  if (!TryCLng(db.BatchBlockCycles[b], n) || n < 0) return false;
  cycles = n;
  return true;
}

std::string BatchCyclesPerBlockRefusal(const LoadingDatabase& db, int b) {
  // The probe n is thrown away. Only success matters here, and success gives the empty string.
  if (int32_t n = 0; BatchCyclesPerBlock(db, b, n)) return "";
  return "Cycles per block = " + NumberText(db.BatchBlockCycles[b]) + " (expected 0 to " +
         NumberText(std::numeric_limits<int32_t>::max()) + ")";
}

bool CyclesPerBlockInUse(const ProgramState& s, int32_t& cycles) {
  const LoadingDatabase& db = s.loadingDatabase;
  const int b = SelectedBatchOf(s);
  switch (s.analysisOptions.LoadingType) {
    case loading_type::kHistory:
      cycles = HistoryCyclesPerBlock(s);
      return true;
    case loading_type::kSpectrum:
      return BatchCyclesPerBlock(db, b, cycles);
    case loading_type::kConstantAmplitude:
      cycles = 1;
      return true;
    // Only LoadingSource 1 takes the batch's value. Every other source uses the typed block
    // volume.
    case loading_type::kDistribution:
      // A batch's block cycles that are no count are none: the block volume
      // typed belongs to a loading typed in.
      if (s.loadingDbState.LoadingSource == 1) return BatchCyclesPerBlock(db, b, cycles);
      cycles = s.loadingData.BlockVolumeEntry;
      return true;
    default:
      return false;
  }
}
