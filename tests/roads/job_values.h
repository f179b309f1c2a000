#pragma once

// The values a job holds, as its job file writes them: what the program has
// in use, record by record and item by item, compared with a tolerance
// (what a box shows may round what is in use).

#include <string>
#include <vector>

struct ProgramState;
class TextBox;

namespace roads {

// The job file's text of the job in memory (nothing is written).
std::string JobText(const ProgramState& s);

// The job text `text` with its material as typed in: record 10's source 1
// (a set of the material database) read as 2. What Open makes of a job
// whose set is gone from the database of its folder: the job's own S-N data
// stay, as typed-in data. A text of another source is given back as it is.
std::string WithMaterialTypedIn(const std::string& text);

// How two job texts differ.
struct JobDifference {
  bool any = false;       // an item differs at all
  std::string beyond;     // the first item that differs by more than allowed ("" none)
  std::vector<std::string> items;  // every such item, the first first
};

// Numbers may differ by `relative` of the larger one (and by `absolute`
// where both lie near 0); texts must be equal.
JobDifference CompareJobs(const std::string& before, const std::string& after, double relative, double absolute);

// What a job file `again`, opened in a program started anew from `saved`
// and saved straight away, holds that `saved` did not: every item that
// differs, the first first; none when the bytes are the expected ones.
// `setGone`: the job's set is gone from the database file of its folder, so
// Open kept its S-N data as typed in and record 10's source is to read 2.
std::vector<std::string> ResaveDifferences(const std::string& saved, const std::string& again, bool setGone);

// Half a unit of the last digit that `text` shows (in the text's own
// scale: "6.0" 0.05, "2E+6" 5E+5, "1.25" 0.005), and the number it shows;
// false where the text shows no number.
bool ShownRounding(const std::string& text, double& value, double& halfUnit);

// The relative rounding of what follows from the value `value` of `box`
// shown to half a unit `half` of its last digit: the box's own relative
// rounding, or more where a value follows from it by a steeper law (a
// typed Weibull's or log-normal's largest range from Q and R).
double RoundingOfWhatFollows(const ProgramState& s, const TextBox& box, double value, double half);

}  // namespace roads
