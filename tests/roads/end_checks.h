#pragma once

// The checks at the end of a road, on the job the road made:
//   reopen, resave  saved, opened in a program started anew and calculated:
//                   the same life (or simulation summary), the same summary
//                   report, the same texts on show in the main window; saved
//                   again, the same bytes; and the job as the road left
//                   it, saved before Calculate (which may change what the
//                   input view shows) and opened in another program started
//                   anew, shows the same input view, but for the results
//                   of a calculation done on the road;
//   same-program    the job opened in the program that made it gives what
//                   it gives in the program started anew;
//   shown-value     in both programs, every value box on show retyped with
//                   its own text: the value in use is the value shown (within
//                   the box's rounding), and where it is the very same value
//                   the life is the same; so too the factor k that the label
//                   over a history scaled by one k shows, opened by its
//                   label and typed as the history's factor; in the program
//                   started anew, after Open, no box refuses its own text;
//   other-input-mode a deterministic single case of a constant amplitude or
//                   spectrum with the mean stress accounted, switched by its
//                   Mean Stress label to the other input mode: the same life
//                   (headless only);
//   hidden-input    each value the calculation reads, changed on its own in
//                   a copy of the job opened in a program started anew: where
//                   the life changes, what the job shows or prints changes
//                   too (hidden_inputs_check.h; headless only);
//   earlier layouts the job cut to each earlier layout of job files, and
//                   with its texts unquoted, opens to the values it holds and
//                   saved twice gives the same bytes;
//   set-shown       a job on a database set, opened from any layout, shows
//                   the set's values (set_shown_check.h);
//   set-typed       a job on a database set (a fit of test data taken into
//                   the database among them) gives the life of the set's
//                   numbers typed into the S-N boxes;
//   turning-points  a job calculated on a stress history that is not made of
//                   peaks and valleys alone, calculated again with the history
//                   replaced by its turning points, shows what it showed;
//   other-extreme   a deterministic job on a stress history gives the life of
//                   the same history repeated, begun at its other extreme
//                   (the block turned round at its deepest valley or largest
//                   peak), within the Single rounding of the sum's order;
//   fast-simulation a probabilistic job on a history or a spectrum simulated
//                   with "Fast Simulation Algorithm" ticked and cleared, on the
//                   same draws (fast_simulation_check.h; headless only);
//   test-data       the last test data file the road saved, opened in the
//                   editor of a program started anew (test_data_file_check.h);
//   and in both programs last, the material and the loading database
//   browsed from the data services as a user finds them, with the checks of
//   every step (folder_checks.h);
//   warranty        a program started in the road's folders and declined at
//                   the warranty ends at once, every file left as it was
//                   (warranty_check.h; headless only);
//   results-file    each results file (*.psn) the road saved from the results
//                   view, opened in a program started anew, shows the job as
//                   the view that saved it (results_file_checks.h).
// A probabilistic job is simulated with a small sample (the checks type it
// where the job holds a large one); where neither run started at random,
// the simulations give the same summary and the same work file (zp1pl.res).
// Each program is first led to its input view (settle): the frames on show
// closed by their Cancel or Close, the second window left, "Check/Change
// &Input Data..." where the view is not up.

#include <vector>

#include "roads/road_failure.h"

namespace roads {

class RoadRun;
class RoadUser;

// Which of the checks run: through real input only "reopen", "resave" and
// "test-data" (the user of a program that has ended cannot go back to it;
// the boxes' checks are done on the same roads headless).
struct EndChecks {
  bool shownValues = true;
  bool sameProgram = true;
  // The job cut to each earlier layout of job files, opened and saved twice
  // (older_layouts.h).
  bool earlierLayouts = true;
};

// Every check that failed, the first first (none: the road passed).
std::vector<Failure> CheckTheEnd(RoadRun& run, RoadUser& made, EndChecks which = {});

}  // namespace roads
