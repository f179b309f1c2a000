#include "roads/program_end.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "roads/end_steps.h"
#include "roads/road_folders.h"
#include "roads/road_rng.h"
#include "roads/road_user.h"

namespace roads {

namespace {

// A draw of its own, apart from the road's steps.
constexpr uint64_t kEndDraw = 0xe0d5e11dULL;
// The share of the roads that end the program, half by Exit, half by the
// close box; and of those, the share that first call the end off.
constexpr double kEndingShare = 0.4;
constexpr double kCancelFirstShare = 0.3;

// Every file under `root` with its bytes.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().lexically_relative(root).string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

// What differs between the files before and after, "" nothing.
std::string FilesChanged(const std::map<std::string, std::string>& before,
                         const std::map<std::string, std::string>& after) {
  std::ostringstream out;
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    if (now == after.end()) out << "\n  \"" << name << "\" is gone";
    else if (now->second != bytes) out << "\n  \"" << name << "\" was written";
  }
  for (const auto& [name, bytes] : after)
    if (!before.contains(name)) out << "\n  \"" << name << "\" was left behind";
  return out.str();
}

}  // namespace

ProgramEnd ProgramEndOf(uint64_t seed) {
  RoadRng draw(seed ^ kEndDraw);
  if (!draw.Chance(kEndingShare)) return ProgramEnd::kLeftRunning;
  return draw.Chance(0.5) ? ProgramEnd::kExit : ProgramEnd::kCloseBox;
}

bool CancelsFirst(uint64_t seed) {
  RoadRng draw(seed ^ kEndDraw);
  if (!draw.Chance(kEndingShare)) return false;
  draw.Chance(0.5);
  return draw.Chance(kCancelFirstShare);
}

const char* Describe(ProgramEnd end) {
  switch (end) {
    case ProgramEnd::kLeftRunning: return "left running";
    case ProgramEnd::kExit: return "by Exit";
    case ProgramEnd::kCloseBox: return "by the close box";
  }
  return "?";
}

MaybeFailure CheckTheProgramEnds(RoadUser& user, ProgramEnd how, bool cancelFirst) {
  if (how == ProgramEnd::kLeftRunning) return std::nullopt;
  const std::filesystem::path& root = user.Folders().root();
  const auto before = FilesUnder(root);
  const bool byCloseBox = how == ProgramEnd::kCloseBox;
  std::string what;
  std::optional<bool> ended;
  if (cancelFirst) {
    ended = user.EndProgram(byCloseBox, true);
    if (!ended) return std::nullopt;
    // Without a question the program ends at once; with Cancel it stays.
    std::string why;
    if (!*ended && !OnScreenAndWorking(user, why))
      what = std::string("the program's end ") + Describe(how) + " called off left it off the screen: " + why;
  }
  if (what.empty() && !(ended && *ended)) {
    ended = user.EndProgram(byCloseBox);
    if (!ended) return std::nullopt;
  }
  std::string why;
  if (what.empty() && !Gone(user, why)) what = std::string("the program ended ") + Describe(how) + " is not gone: " + why;
  const std::string changed = FilesChanged(before, FilesUnder(root));
  if (!changed.empty())
    what += (what.empty() ? std::string("the program ended ") + Describe(how) : std::string(",")) +
            " changed the road's files:" + changed;
  if (what.empty()) return std::nullopt;
  return Failure{"end", what, 0};
}

}  // namespace roads
