#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct LoadingDbState;

// The loading browser's batch box: the number typed into it, as leaving the
// box, Return in it and the browser's Select take it.

// The batch a typed text names: the whole number nearest to its number
// (halves to even), when the text is wholly a number (WholeTypedNumber) and
// the database holds that batch (1 .. LoadingBatchCount); nothing otherwise.
std::optional<int16_t> TypedLoadingBatch(const LoadingDbState& st, const std::string& text);

// The batch box's refusal of a typed text that names no batch, which
// leaving the box and Return in it give alike: a text that is not wholly a
// number (an empty box too) as NotANumberText; a number whose nearest whole
// number lies outside the batches held, DataIncorrectText of the range the
// box takes: "Sorry, Data Incorrect! (Batch No. from 1 to 7)". "" for a
// text that names a batch (TypedLoadingBatch).
std::string TypedBatchRefusal(const LoadingDbState& st, const std::string& text);

// Select's refusal of a text that names no batch: a text that is no number
// ("2x", "abc") as NotANumberText, as the box refuses it; else "Sorry, the Loading Database holds no batch
// 6!", then "Type a batch number from 1 to 5." (the text as typed, without
// its outer blanks; "Sorry, no batch number was typed!" for an empty box).
std::string NoSuchLoadingBatchText(const LoadingDbState& st, const std::string& text);
inline constexpr const char* kNoSuchLoadingBatchTitle = "Current Data Batch";
