#pragma once

// The folders of one road: a fresh folder that is the program's current
// folder while the road runs, the jobs saved there, and beside them the
// databases a user keeps in two folders of their own, "alpha" and "beta",
// each with its material (fatigue) database, its loading database and the
// history of its history batch; "gamma", a loading database of one history
// long enough that work on it lets events through; "delta", a third user's,
// with a batch full of sets, a history of 100,000 points, a strain history,
// a spectrum without a level at 1 (its levels relative to an upper stress
// below its largest) and names with commas, quotes and blanks at their
// ends, and a batch as
// a hand-edited file may hold it: names that differ only in a blank at their
// end or in double quotes, and sets of a Pn of 0 and 100 (sets with a Pn
// other than 50 %, and names ending with a blank, stand in alpha, beta and
// delta; the histories of alpha, beta and delta's long one are sampled as
// measured, with points between their peaks and valleys and values held;
// gamma's is made of peaks and valleys only); "empty", a folder
// without databases; and job files of earlier layouts made by hand
// (older_layouts.h). The databases differ in every batch and set (their
// names begin with "Alpha", "Beta", "Gamma" and "Delta"), and so do the
// histories, so that data taken from one folder under the name of another
// shows.

#include <filesystem>
#include <string>
#include <vector>

#include "support/scoped_folder.h"

namespace roads {

// The folders that the data services' folder list goes to, relative to the
// road's folder ("." is the road's folder itself).
inline constexpr const char* kRoadFolders[] = {"alpha", "beta", "gamma", "delta", "empty", "."};

class RoadFolders {
 public:
  RoadFolders();
  // With ROADS_KEEP=<folder> set, the road's folder (its databases, the jobs
  // and reports it wrote) is copied there as it was left, for a look after
  // a replay.
  ~RoadFolders();
  const std::filesystem::path& root() const { return folder_.path(); }
  std::filesystem::path File(const std::string& name) const { return folder_.path() / name; }

 private:
  ScopedCurrentFolder folder_{"road"};
};

// Which of the users' databases a database is: "Alpha", "Beta", "Gamma",
// "Delta", or "" for one made anew in the editor (no batch name of theirs). By the names
// of its batches.
std::string DatabaseOrigin(const std::string& firstBatchName);
// The same for the database file of a folder ("" when it has none).
std::string FatigueFileOrigin(const std::filesystem::path& folder);
std::string LoadingFileOrigin(const std::filesystem::path& folder);

// The history file of the history batch that the user's databases name
// `batchName`, relative to the road's folder: the file beside the database
// that holds the batch ("" for a name of no history batch of theirs).
std::string HistoryFileOfBatch(const std::string& batchName);

// The database files of the road's folders, relative to the road's folder:
// the material and the loading database of each folder.
std::vector<std::string> DatabaseFiles();

}  // namespace roads
