/*
 * Builds a sequential output file in memory and saves it. Every item passes through Append, which
 * converts non-ASCII UTF-8 to Windows-1252 and tracks the print column; the column resets to 1
 * after CR or LF. Tab and NextZone pad with spaces from that column. A print-style number sets
 * afterNumber_ so that an empty PrintText right after it is quoted, and any later Append clears
 * the flag again. A non-finite number is left out and sets nonFinite_, which makes Save fail with
 * Overflow instead of writing.
 */
#include "platform/runtime/seq_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/cp1252.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/seq_items.h"
#include "platform/runtime/seq_text.h"

namespace {
// Zone width: zones start at columns 1, 15, 29 and so on.
constexpr int kZoneWidth = 14;
}

namespace {
// The value a reader gives back of `text`, or the infinity of `value`'s sign
// where the text reads beyond the range of its type.
template <typename Number, typename Read>
Number ReadBack(Number value, const std::string& text, Read read) {
  // A non-finite value is returned without asking the reader.
  if (!std::isfinite(value)) return value;
  try {
    return read(text);
  } catch (const RuntimeError&) {
    return std::copysign(std::numeric_limits<Number>::infinity(), value);
  }
}
}  // namespace

double AsWritten(double value) { return ReadBack(value, NumberText(value), SeqNumberValue); }
float AsWritten(float value) { return ReadBack(value, NumberText(value), SeqSingleValue); }
float AsWritten(ExactSingle single) { return ReadBack(single.value, ExactNumberText(single.value), SeqSingleValue); }

void SeqWriter::Append(std::string_view utf8) {
  afterNumber_ = false;
  const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  const std::size_t start = bytes_.size();
  if (std::all_of(utf8.begin(), utf8.end(), ascii)) bytes_ += utf8;  // the same bytes in both
  else bytes_ += Utf8ToCp1252(utf8);
  // Only the bytes just added are scanned, from `start`, so the column counts converted
  // Windows-1252 bytes.
  for (std::size_t i = start; i < bytes_.size(); ++i) {
    const char c = bytes_[i];
    // CR and LF both reset the column to 1, so a CR LF pair leaves it at 1.
    column_ = (c == '\r' || c == '\n') ? 1 : column_ + 1;
  }
}

void SeqWriter::PadTo(int column) {
  // Padding never moves backwards: at or past `column` nothing is written. For example, column_ 5
  // and column 10 give five spaces, and column_ ends at 10.
  if (column > column_) Append(std::string(static_cast<std::size_t>(column - column_), ' '));
}

bool SeqWriter::Writable(double value) {
  // The value is marked rather than thrown on. The item is left out, the remaining items still
  // print, and Save checks the mark.
  if (std::isfinite(value)) return true;
  nonFinite_ = true;
  return false;
}

void SeqWriter::EndLine() { Append("\r\n"); }

SaveResult SeqWriter::Save(const std::string& path) const {
  // This check comes before anything touches `path`, so the existing file stays untouched.
  if (nonFinite_) return SaveResult{false, kErrOverflow, RuntimeErrorText(kErrOverflow)};
  return WriteFileAtomically(path, bytes_);
}

SeqWriter& SeqWriter::PrintText(std::string_view text) {
  const std::string item = StorableText(text);
  if (NeedsQuotes(item) || (item.empty() && afterNumber_)) Append("\"" + item + "\"");
  else Append(item);
  return *this;
}

void SeqWriter::PrintNumber(const std::string& text) {
  Append(text);
  // The flag is set after Append, because Append clears it.
  afterNumber_ = true;
}

void SeqWriter::PrintItem(float value) {
  if (Writable(value)) PrintNumber(PrintSingle(value));
}
void SeqWriter::PrintItem(ExactSingle single) {
  if (Writable(single.value)) PrintNumber(PrintSingleExactly(single.value));
}
void SeqWriter::PrintItem(double value) {
  if (Writable(value)) PrintNumber(PrintDouble(value));
}
void SeqWriter::PrintItem(int16_t value) { PrintNumber(PrintInteger(value)); }
void SeqWriter::PrintItem(int32_t value) { PrintNumber(PrintInteger(value)); }
void SeqWriter::PrintItem(std::string_view text) { Append(WithoutControlCharacters(text, /*keepLineBreaks=*/true)); }

void SeqWriter::PrintItem(Tab tab) {
  // Columns below 1 count as 1. When the position is already past the target, a new line starts
  // and padding begins from column 1. When it is exactly at the target, nothing is written.
  const int column = tab.column < 1 ? 1 : tab.column;
  if (column_ > column) EndLine();
  PadTo(column);
}

// Moves to the first column of the next zone: column_ 1 goes to 15, 14 to 15, and 15 to 29. So
// even from a zone's first column it moves a whole zone.
void SeqWriter::PrintItem(NextZone) { PadTo(((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1); }

void SeqWriter::WriteItem(float value) {
  if (Writable(value)) Append(WriteNumberSingle(value));
}
void SeqWriter::WriteItem(ExactSingle single) {
  // Write style uses the same exact-digits text that AsWritten(ExactSingle) reads back.
  if (Writable(single.value)) Append(ExactNumberText(single.value));
}
void SeqWriter::WriteItem(double value) {
  if (Writable(value)) Append(WriteNumberDouble(value));
}
void SeqWriter::WriteItem(int16_t value) { Append(WriteNumberInteger(value)); }
void SeqWriter::WriteItem(int32_t value) { Append(WriteNumberInteger(value)); }
void SeqWriter::WriteItem(std::string_view text) {
  Append("\"");
  Append(StorableText(text, TextItemStyle::Write));
  Append("\"");
}
