#pragma once

// A typo undone leaves no trace (check "typed-back"): a value typed into a
// box, and in the road's next step the text the box showed before typed
// back into it, leave the job (every value the calculation reads,
// CalculationInputsOf, compared field by field by InputFields) and what is
// on show (every text of the windows the user works in, the results on
// show, the report offered) as they were. A value shown rounded may come
// back within the rounding of the text typed back: then the job's values
// and the numbers on show may differ within that rounding (and of what
// follows from it), and the results may go. Results that the value typed
// took away, changing the job, stay away (a change undone does not bring
// them back), and a text typed back that its box refuses undoes nothing.
// What a question the user answered on the way changes by itself is no
// trace: a database set or batch given up for typed values keeps its
// numbers, not its name (and a typed Weibull's or log-normal's largest
// range follows from Q and R), a master curve given up for a typed law is
// a single case; there the job alone is judged. The click into the box
// does what it does apart from the value: another box in hand is left (no
// check then), a set of the material database's editor is marked, the test
// data editor's buttons turn to the commands of its cells. A box opened to
// type one value (the history's single scaling factor) is put away when it
// is left with its value taken, the value typed back too.
//
// The generator makes such a step now and then right after a typed one
// (RoadGenerator::NextStep), into whichever box the road typed into, and a
// road that types a box's text back by itself is checked the same way; a
// step with more of the user's doing (a popup's choice, steps in a modal
// window or during long work) is not.

#include <optional>
#include <string>
#include <vector>

#include "program_state.h"
#include "roads/road.h"
#include "roads/road_failure.h"

namespace roads {

class RoadUser;

// What a typed step found before it, kept until the road's next step.
struct TypedScene {
  Step step;             // the typed step
  std::string boxText;   // the box's text before it
  ProgramState state;    // the program's records before it
  std::vector<std::string> shown;  // the texts on show before it
  bool changedTheJob = false;      // the step changed what a calculation or simulation reads
};

class TypedBackCheck {
 public:
  // Before each of the road's own steps: a typed step's scene is kept
  // (none where a value typed into another box is still in hand, which
  // the step would take as well).
  void BeforeStep(RoadUser& user, const Step& step);
  // After it: where it typed back the text its box showed before the step
  // just before, the job and what is on show must be as they were then.
  // `refused`: the step's value was refused.
  MaybeFailure AfterStep(RoadUser& user, const Step& step, bool refused);

 private:
  std::optional<TypedScene> last_;  // the step before this one
  std::optional<TypedScene> now_;   // this step's, where it types
};

// The texts on show in the window the user works in (the main window, and
// the second window where it is up): each control on show, by name, with
// its text, and whether the report is offered.
std::vector<std::string> WindowTexts(RoadUser& user);

}  // namespace roads
