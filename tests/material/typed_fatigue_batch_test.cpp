#include "material/typed_fatigue_batch.h"

#include <gtest/gtest.h>

#include "material/fatigue_db_records.h"

namespace {

// The batch box names the numbers it takes: the batches held when browsing,
// one more (up to 20) when editing, from a batch on show that holds a set.
TEST(FatigueBatchNumberRefusal, NamesTheNumbersTheBoxTakes) {
  const struct {
    const char* what;
    bool browsing;
    int16_t count, current, sets;
    std::optional<int16_t> typed;
    const char* reason;
  } cases[] = {
      {"browsing, a batch held", true, 7, 1, 2, 7, ""},
      {"browsing, beyond", true, 7, 1, 2, 8, "(Batch No. from 1 to 7)"},
      {"browsing, 0", true, 7, 1, 2, 0, "(Batch No. from 1 to 7)"},
      {"no Integer holds it", true, 7, 1, 2, std::nullopt, "(Batch No. from 1 to 7)"},
      {"editing, a new batch", false, 7, 1, 2, 8, ""},
      {"editing, beyond the new", false, 7, 1, 2, 9, "(Batch No. from 1 to 8)"},
      {"editing, at most 20", false, 20, 1, 2, 21, "(Batch No. from 1 to 20)"},
      {"editing from an empty batch", false, 7, 3, 0, 2, "(the batch on show holds no data set)"},
      {"editing, the empty batch on show", false, 7, 3, 0, 3, ""},
  };
  for (const auto& c : cases) {
    FatigueDbState st;
    st.FatigueBatchCount = c.count;
    st.CurrentFatigueBatch = c.current;
    st.ShownBatchSetCount = c.sets;
    EXPECT_EQ(FatigueBatchNumberRefusal(st, c.browsing, c.typed), c.reason) << c.what;
  }
}

}  // namespace
