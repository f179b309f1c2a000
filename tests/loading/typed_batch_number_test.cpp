#include "loading/typed_batch_number.h"

#include <gtest/gtest.h>

#include "loading/loading_records.h"

namespace {

// The batch box of a database of 7 batches: a number names the batch of its
// nearest whole number (halves to even) when the database holds it; any
// other text is refused, a number with the range the box takes, a text that
// is no number with its own words.
TEST(TypedBatchRefusal, ANumberThatNamesNoBatchIsRefusedWithTheRangeOfTheBatches) {
  LoadingDbState st;
  st.LoadingBatchCount = 7;
  const std::string range = "Sorry, Data Incorrect! (Batch No. from 1 to 7)";
  struct Case {
    const char* text;
    int named;  // 0: none
    std::string refusal;
  };
  const Case cases[] = {
      {"1", 1, ""},
      {" 7 ", 7, ""},
      {"2.5", 2, ""},
      {"6.7", 7, ""},
      {"7.5", 0, range},
      {"12", 0, range},
      {"0", 0, range},
      {"0.4", 0, range},
      {"-5", 0, range},
      {"1e39", 0, range},
      {"40000", 0, range},
      {"2x", 0, "Sorry, Data Incorrect! (\"2x\" is not a number)"},
      {"", 0, "Sorry, Data Incorrect! (\"\" is not a number)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TypedLoadingBatch(st, c.text).value_or(0), c.named);
    EXPECT_EQ(TypedBatchRefusal(st, c.text), c.refusal);
  }
}

}  // namespace
