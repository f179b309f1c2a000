#pragma once

#include <optional>
#include <string>

namespace roads {

// A check that a road failed: its short id and what differed.
//   message      a message box that no step of the road provoked
//   folders      the folder the data services show and the database they read, list or edit disagree
//   disk         a step wrote a database file it should not have (another folder's, or without the question)
//   history      a history taken is not the history file of its batch's folder
//   open         a job opened on the road in the program that saved it is not the job its file holds
//   reopen       the job opened in a program started anew differs from the job saved
//   resave       the job saved again after Open is another file
//   same-program the job opened again in the program that made it differs from the job opened anew
//   shown-value  a value box on show does not show the value in use
//   fast-simulation  the fast simulation algorithm cracks other runs, says otherwise or, where its
//                equivalent is exact, gives other lives than the plain one (fast_simulation_check.h)
//   hidden-input a value the calculation reads changes the life and nothing on show or in the report
//                (hidden_inputs_check.h)
//   print        what a print step wrote is not what the program shows (print_checks.h)
//   results      a life, damage bar, master curve's point or summary report on show is not what a fresh
//                calculation of the job as it stands gives (results_on_show.h)
//   colour       a colour on show is not the colour in use (colour_steps.h)
//   warranty     a program declined at the warranty did not end, or touched a file (warranty_check.h)
//   real-input   a step done by real input did not do what it did headless
//   end          the program asked to end by Exit or its close box is neither on screen and working nor
//                gone, asked too late, said something once it was to end, or changed a file at the end
//                (end_steps.h, program_end.h)
struct Failure {
  std::string check;
  std::string what;
  // The step after which it was found (1 ..), 0 for the checks at the end.
  size_t step = 0;
};

using MaybeFailure = std::optional<Failure>;

// What kind of failure it is: the check and the first two lines of what it
// says, with numbers written "#" and folders "<folder>". A road shortened
// keeps failing with a failure of the same kind; the runner groups the
// failing roads by kind.
std::string KindOf(const Failure& f);

}  // namespace roads
