#pragma once

// The lives that the program's help states for its examples, read from the
// help's own text: each example has one line
//   Life of example <n> (<what it is>): `<the life as the program shows it>`
// so that a test can calculate each example and compare with what the help
// says, and the help and the program cannot part silently.

#include <map>
#include <string>
#include <string_view>

// Example number -> the life shown, as the help states it.
inline std::map<int, std::string> LivesStatedInTheHelp(std::string_view help) {
  constexpr std::string_view kMark = "Life of example ";
  std::map<int, std::string> lives;
  for (size_t at = help.find(kMark); at != std::string_view::npos; at = help.find(kMark, at + 1)) {
    const size_t number = at + kMark.size();
    const size_t open = help.find('`', number);
    const size_t close = open == std::string_view::npos ? open : help.find('`', open + 1);
    const size_t lineEnd = help.find('\n', number);
    if (close == std::string_view::npos || close > lineEnd) continue;
    lives[std::atoi(std::string(help.substr(number, open - number)).c_str())] =
        std::string(help.substr(open + 1, close - open - 1));
  }
  return lives;
}
