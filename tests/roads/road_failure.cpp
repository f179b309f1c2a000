#include "roads/road_failure.h"

#include <cctype>

namespace roads {

namespace {
// A job file's record and item keep their numbers: they name what differs.
bool Numbered(const std::string& kind) {
  for (const char* word : {"record ", "item "}) {
    const size_t n = std::string(word).size();
    size_t at = kind.size();
    while (at > 0 && std::isdigit(static_cast<unsigned char>(kind[at - 1]))) --at;
    if (at >= n && kind.compare(at - n, n, word) == 0) return true;
  }
  return false;
}
}  // namespace

std::string KindOf(const Failure& f) {
  std::string kind = f.check + ": ";
  const std::string& w = f.what;
  // Its first three lines (a reopen's: what differed, and as each program had it).
  size_t end = 0;
  for (int line = 0; line < 3 && end != std::string::npos; ++line) end = w.find('\n', end ? end + 1 : 0);
  const std::string lines = w.substr(0, end);
  for (size_t i = 0; i < lines.size(); ++i) {
    const char c = lines[i];
    if (c == '/' && (i == 0 || lines[i - 1] == ' ')) {
      while (i + 1 < lines.size() && lines[i + 1] != ' ' && lines[i + 1] != ',') ++i;
      kind += "<folder>";
    } else if (std::isdigit(static_cast<unsigned char>(c)) && !Numbered(kind)) {
      if (kind.back() != '#') kind += '#';
    } else if (c == '.' && kind.back() == '#' && i + 1 < lines.size() && std::isdigit(static_cast<unsigned char>(lines[i + 1]))) {
    } else if (c == ' ' && kind.back() == ' ') {
    } else {
      kind += c == '\n' ? '|' : c;
    }
  }
  return kind;
}

}  // namespace roads
