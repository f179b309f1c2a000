/*
 * Decides whether the batch box may jump to a typed batch number, and returns the refusal text or
 * an empty string; editing also allows one new batch after the last.
 */
#include "material/typed_fatigue_batch.h"

#include <algorithm>

#include "material/fatigue_db_records.h"
#include "platform/runtime/number_text.h"

std::string FatigueBatchNumberRefusal(const FatigueDbState& st, bool browsing, std::optional<int16_t> typed) {
  const int last = browsing ? st.FatigueBatchCount : std::min<int>(st.FatigueBatchCount + 1, kFdbMaxBatches);
  if (!typed || *typed < 1 || *typed > last)
    return "(Batch No. from 1 to " + NumberText(static_cast<int32_t>(last)) + ")";
  if (!browsing && st.ShownBatchSetCount < 1 && *typed != st.CurrentFatigueBatch)
    return "(the batch on show holds no data set)";
  return "";
}
