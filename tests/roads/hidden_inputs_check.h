#pragma once

// No input a user cannot see: two jobs that show and print the same inputs
// calculate the same life. For the job at the end of a road, each value the
// calculation reads (each field of its input record, CalculationInputsOf:
// the material, the notch, the analysis options, the loading's values, the
// load to stress factor and the loading database's row in use) is changed,
// one at a time, to another value that differs at the digits shown; the
// job so changed is saved and opened in a program started anew beside the
// job itself, which fills its view from the job as Open does. Where the
// life changes (the life label's text, the life in blocks, the master
// curve's lives), what the program shows after Open (the texts of the main
// window's controls on show and the window's pixels, its drawings among
// them) or what the summary report prints of the job (its sections before
// the life: banner, material, loading, component, options) must change too.
// A change that Open does not take (a value the job file does not hold, or
// one that the database batch or history file named by the job gives back)
// is no input of a job that the user sees: values read from a batch or a
// history file count as shown by the batch the screen and report name.

#include <string>
#include <vector>

#include "roads/road_failure.h"

struct ProgramState;

namespace roads {

class RoadUser;

// A value of the calculation's inputs, by the record and member it lies in
// ("loadingData.ScalingFactorMean"; the loading database's row in use as
// "batchRow.BatchHistoryMax").
struct InputField {
  const char* name;
  // The value changed to its `nth` other value (0 ..): false where it has
  // no more.
  bool (*change)(ProgramState& s, int nth);
  // The value as text, for the failure's words.
  std::string (*text)(const ProgramState& s);
};

// Every member of the records the calculation's inputs are taken from,
// those the calculation does not read among them (a change of those changes
// no input and is passed over).
const std::vector<InputField>& InputFields();

// A value whose change gives another life and changes nothing on show.
struct HiddenInput {
  std::string field;
  std::string from, to;
  std::string lifeFrom, lifeTo;
};

// The hidden inputs of the job `made` holds, found by changing its values
// in a copy and opening each copy in one program started anew in the road's
// folders (headless users only: the program that made the job goes on).
std::vector<HiddenInput> HiddenInputsOf(RoadUser& made);

// The check at the end of a road (check "hidden-input"): every hidden input
// of the job the road made, none where there is none.
MaybeFailure HiddenInputsFault(RoadUser& made);

}  // namespace roads
