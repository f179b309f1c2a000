#pragma once

#include <string>
#include <string_view>

// Blanks in the texts the runtime reads and the program shows.

// A blank between the items of a line: a space or a tab.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether `text` holds nothing but spaces (or nothing): a name left empty.
inline bool OnlyBlanks(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// `text` without the blanks (spaces and tabs) at its ends.
inline std::string_view TrimmedBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
