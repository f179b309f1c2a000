#pragma once

// The figures that the program's help states for its examples, read from the
// help's own text. Each figure stands on a marked line
//   <mark><n> (<what it is>): `<figure as the program shows it>`, `<...>`
// for instance "Life of example 2 (block spectrum): `Fatigue life: ...`",
// so that a test can calculate each example and compare with what the help
// says, and the help and the program cannot part silently. The help's
// tables (a markdown table below a paragraph) are read the same way, for
// the tests that recompute an example by hand from the help's own numbers.

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// Example number -> the texts in backquotes on its marked line.
inline std::map<int, std::vector<std::string>> FiguresStatedInTheHelp(std::string_view help, std::string_view mark) {
  std::map<int, std::vector<std::string>> figures;
  for (size_t at = help.find(mark); at != std::string_view::npos; at = help.find(mark, at + 1)) {
    if (at > 0 && help[at - 1] != '\n') continue;  // a mark begins its line
    const size_t number = at + mark.size();
    const size_t lineEnd = std::min(help.find('\n', number), help.size());
    std::vector<std::string> texts;
    for (size_t open = help.find('`', number); open < lineEnd; open = help.find('`', open + 1)) {
      const size_t close = help.find('`', open + 1);
      if (close == std::string_view::npos || close > lineEnd) break;
      texts.emplace_back(help.substr(open + 1, close - open - 1));
      open = close;
    }
    if (!texts.empty()) figures[std::atoi(std::string(help.substr(number, lineEnd - number)).c_str())] = texts;
  }
  return figures;
}

// Example number -> the life shown, as the help states it.
inline std::map<int, std::string> LivesStatedInTheHelp(std::string_view help) {
  std::map<int, std::string> lives;
  for (const auto& [n, texts] : FiguresStatedInTheHelp(help, "Life of example ")) lives[n] = texts.front();
  return lives;
}

// Example number -> the one figure of its marked line (the first in backquotes).
inline std::map<int, std::string> FigureStatedInTheHelp(std::string_view help, std::string_view mark) {
  std::map<int, std::string> one;
  for (const auto& [n, texts] : FiguresStatedInTheHelp(help, mark)) one[n] = texts.front();
  return one;
}

// The text of example n: from its bold title "**Example n," to the next
// example or heading.
inline std::string ExampleTextInTheHelp(std::string_view help, int n) {
  const std::string title = "**Example " + std::to_string(n) + ",";
  const size_t at = help.find(title);
  if (at == std::string_view::npos) return {};
  size_t end = std::min(help.find("**Example ", at + title.size()), help.find("\n#", at));
  if (end == std::string_view::npos) end = help.size();
  return std::string(help.substr(at, end - at));
}

// The rows of the first markdown table in `text` (header and rule left
// out), each row its cells without the blanks around them.
inline std::vector<std::vector<std::string>> FirstTableRows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  bool inTable = false;
  int line = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view l = text.substr(at, end - at);
    at = end + 1;
    if (l.empty() || l.front() != '|') {
      if (inTable) break;
      continue;
    }
    inTable = true;
    if (line++ < 2) continue;  // the header and its rule
    std::vector<std::string> cells;
    for (size_t c = 1; c < l.size();) {
      const size_t next = std::min(l.find('|', c), l.size());
      std::string cell(l.substr(c, next - c));
      while (!cell.empty() && cell.front() == ' ') cell.erase(cell.begin());
      while (!cell.empty() && cell.back() == ' ') cell.pop_back();
      cells.push_back(cell);
      c = next + 1;
    }
    if (!cells.empty() && cells.back().empty()) cells.pop_back();
    rows.push_back(cells);
  }
  return rows;
}

// The numbers of a text as the help writes them ("4,000", "-0.5", "2.479E+5").
inline std::vector<std::string> NumbersIn(const std::string& text) {
  static const std::regex number(R"(-?[0-9][0-9,]*(\.[0-9]+)?(E[+-][0-9]+)?)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

inline double ValueOf(std::string text) {
  std::erase(text, ',');
  return std::stod(text);
}

// Whether `value` rounds to the figure `stated` at the digits the figure
// shows: within half a unit of its last digit.
inline bool RoundsTo(double value, const std::string& stated) {
  std::string digits = stated;
  std::erase(digits, ',');
  const size_t e = digits.find('E');
  const std::string mantissa = digits.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::stoi(digits.substr(e + 1));
  const size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const double unit = std::pow(10.0, exponent - decimals);
  return std::fabs(value - ValueOf(stated)) <= 0.5 * unit * (1 + 1e-9);
}
