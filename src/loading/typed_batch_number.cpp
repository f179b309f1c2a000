/*
 * Checks a typed batch number against the number of batches the loading database holds, and words
 * the refusals for texts that name no batch. Both refusal builders test a text in order: first
 * whether it is a number at all, then its range or emptiness.
 */
#include "loading/typed_batch_number.h"

#include "loading/loading_records.h"
#include "platform/runtime/blanks.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "platform/runtime/whole_numbers.h"
#include "shell/user_messages.h"

namespace {

// The refusal of a text that is not wholly a number; "" for a number and
// for an empty box, which Select answers with words of its own.
std::string NoNumberBatchText(const std::string& text) {
  // An all-blank box gives "" here, so Select reports that no batch was typed instead of not a
  // number.
  if (TrimmedBlanks(text).empty()) return "";
  return NotANumberReason(text).empty() ? "" : NotANumberText(text);
}

}  // namespace

std::optional<int16_t> TypedLoadingBatch(const LoadingDbState& st, const std::string& text) {
  const std::optional<double> typed = WholeTypedNumber(text);
  int16_t n = 0;
  // A number that TryCInt cannot take, or that falls outside 1 .. LoadingBatchCount, gives
  // nothing. With no batches held, every text is refused.
  if (!typed || !TryCInt(*typed, n) || n < 1 || n > st.LoadingBatchCount) return std::nullopt;
  return n;
}

std::string TypedBatchRefusal(const LoadingDbState& st, const std::string& text) {
  if (TypedLoadingBatch(st, text)) return "";
  // The not-a-number reason wins over the range message, so "2x" is never reported as out of
  // range.
  if (std::string reason = NotANumberReason(text); !reason.empty()) return DataIncorrectText(reason);
  return DataIncorrectText("(Batch No. from 1 to " + NumberText(static_cast<int32_t>(st.LoadingBatchCount)) + ")");
}

std::string NoSuchLoadingBatchText(const LoadingDbState& st, const std::string& text) {
  if (std::string noNumber = NoNumberBatchText(text); !noNumber.empty()) return noNumber;
  const std::string typed(TrimmedBlanks(text));
  const std::string what = typed.empty() ? "Sorry, no batch number was typed!" :
                                           "Sorry, the Loading Database holds no batch " + typed + "!";
  return what + "\rType a batch number from 1 to " + NumberText(static_cast<int32_t>(st.LoadingBatchCount)) + ".";
}
