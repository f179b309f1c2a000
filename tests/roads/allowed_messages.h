#pragma once

// The message boxes that a step may bring up, as narrow as the roads allow:
// a value refused where a value is checked (typed into its box, its box
// left, or the values checked by a command that calculates), a question or
// report of the command the step gave, where the command asks or reports
// it. Anything else that comes up during a road is a fault (the check
// "message").

#include <filesystem>
#include <string>

#include "roads/road.h"

namespace roads {

class RoadUser;
struct ShownMessage;

// What the program was like before the step, as far as the rules ask.
struct BeforeStep {
  std::filesystem::path roadFolder; // the road's folder, which holds the jobs it saves
  bool boxHadFocus = false;         // a text box had the keyboard focus
  bool fatigueEditorUp = false;     // the fatigue database frame was on show
  bool readSelected = false;        // the data services' "Open" was selected
  bool editSelected = false;        // their "Edit" was selected
  bool saveSelected = false;        // their "Save" was selected
  bool fatigueService = false;      // they served the fatigue database
  std::string folderShown;          // their folder list's folder
  std::string fatigueDbFolder;      // the folder the material database in memory keeps as its own
  bool fatigueDbLoaded = false;     // a material database is in memory
  bool fatigueDbChanged = false;    // it was changed since it was read or saved, or a value typed
                                    // into its editor is in hand
};
BeforeStep StateBeforeStep(RoadUser& user);

// Whether the job file `job` takes its S-N data from a set of the material
// database that the database file of the job's folder does not hold, read
// as a program started anew reads it: the batch or the set was deleted and
// the database saved since the job was, or a set deleted or inserted before
// it left another set (another name) at its place. Open then says "Can't
// restore the Fatigue Data" and keeps the job's S-N data as typed in.
bool JobSetGoneFromItsFile(const std::filesystem::path& job);

// The rule that allows `m` during `step`, "" where none does.
std::string AllowingRule(const Step& step, const BeforeStep& before, const ShownMessage& m);

}  // namespace roads
