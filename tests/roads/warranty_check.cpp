/*
 * Checks that a program whose warranty is declined ends without touching the road's folders. It
 * snapshots every regular file under the root with its bytes, has the user start and decline a
 * program, then snapshots again. A file that is new, changed or gone gives a "warranty" failure
 * naming it.
 */
#include "roads/warranty_check.h"

#include <filesystem>
#include <map>
#include <string>

#include "roads/road_folders.h"
#include "roads/road_user.h"
#include "support/scoped_folder.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// Every file under the folder with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
  std::map<std::string, std::string> files;
  // With the error code, a root that cannot be opened gives an empty map instead of throwing.
  std::error_code ec;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root, ec))
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = FileBytes(e.path());
  return files;
}

}  // namespace

MaybeFailure DeclinedStartFault(RoadUser& user) {
  const fs::path root = user.Folders().root();
  const std::map<std::string, std::string> before = FilesUnder(root);
  const std::optional<bool> ended = user.StartDeclined();
  // No answer means the user cannot start a second program, so there is nothing to check.
  if (!ended) return std::nullopt;
  if (!*ended) return Failure{"warranty", "the program whose warranty was declined did not end", 0};
  const std::map<std::string, std::string> after = FilesUnder(root);
  for (const auto& [name, bytes] : after) {
    auto was = before.find(name);
    if (was == before.end()) return Failure{"warranty", "the program whose warranty was declined wrote " + name, 0};
    if (was->second != bytes) return Failure{"warranty", "the program whose warranty was declined changed " + name, 0};
  }
  // Files only in the first snapshot are missed by the loop over the second, so removals need this
  // pass.
  for (const auto& [name, bytes] : before)
    if (!after.count(name)) return Failure{"warranty", "the program whose warranty was declined removed " + name, 0};
  return std::nullopt;
}

}  // namespace roads
