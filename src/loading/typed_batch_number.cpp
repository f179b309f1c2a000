#include "loading/typed_batch_number.h"

#include "loading/loading_records.h"
#include "platform/runtime/blanks.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "platform/runtime/whole_numbers.h"

std::optional<int16_t> TypedLoadingBatch(const LoadingDbState& st, const std::string& text) {
  int16_t n = 0;
  if (!TryCInt(Val(text), n) || n < 1 || n > st.LoadingBatchCount) return std::nullopt;
  return n;
}

std::string NoSuchLoadingBatchText(const LoadingDbState& st, const std::string& text) {
  const std::string typed(TrimmedBlanks(text));
  const std::string what = typed.empty() ? "Sorry, no batch number was typed!" :
                                           "Sorry, the Loading Database holds no batch " + typed + "!";
  return what + "\rType a batch number from 1 to " + NumberText(static_cast<int32_t>(st.LoadingBatchCount)) + ".";
}
