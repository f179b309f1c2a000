#pragma once

// The databases' folders, checked after every step against what the user
// sees and what lands on disk. A database in memory is shown, browsed,
// edited, saved and used with the folder it was read from:
//   - the data services act on the folder their list shows: a read takes
//     that folder's database, a save writes that folder's file only;
//   - where Browse is selected, the list shows the folder that holds the
//     database Browse lists, and the browser lists it with that folder on
//     show; the editor edits the database of the folder on show;
//   - a database file that was there is replaced only by the database read
//     from it (or saved to it), or after the overwrite question answered OK;
//     the loading database's files are never written;
//   - a history taken (or restored by Open) has the points of its batch's
//     own history file, the file beside the database that names the batch;
//   - the folder a database in memory keeps as its own holds it.
// The two databases of the user tell each other apart by their names
// (road_folders.h); a database made anew is followed by the folder the
// program keeps for it.

#include <map>
#include <string>
#include <vector>

#include "roads/road.h"
#include "roads/road_failure.h"

namespace roads {

class RoadUser;
struct ShownMessage;

// What the folders hold and the program shows before a step.
struct FolderScene {
  std::map<std::string, std::string> files;  // a database file of a road folder, by its path: its bytes ("" none)
  std::map<std::string, std::string> fileOrigins;  // ... and whose database it holds
  std::string shown;                         // the data services' folder list
  bool readSelected = false;                 // their "Open" option selected
  bool saveSelected = false;                 // their "Save" option selected
  bool fatigueService = false;               // they serve the material database
  std::string fatigueOwnFolder;              // the folder the material database in memory keeps
  std::string fatigueOrigin, loadingOrigin;  // whose the databases in memory are ("" none, or made anew)
  std::vector<float> history;                // the history points in use
};

FolderScene SceneBeforeStep(RoadUser& user);

// The first promise the step broke; `said` are the message boxes it brought up.
MaybeFailure FolderFault(RoadUser& user, const FolderScene& before, const Step& step,
                         const std::vector<ShownMessage>& said);

}  // namespace roads
