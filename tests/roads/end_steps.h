#pragma once

// The steps that ask the program to end: "E&xit" of the File menu and the
// main window's close box. Where the fatigue database holds changes not
// saved the program asks whether they may be lost (OK ends it, Cancel keeps
// it); during long work the question comes while the work waits, and the
// work stops only when the program is to end. After every such step the
// program is either on screen and working, or gone: its end reached, no
// window on show, no work pending, and nothing said once it was to end.

#include <string>
#include <vector>

#include "roads/offered_steps.h"
#include "roads/road.h"
#include "roads/road_failure.h"

class FormMain;

namespace roads {

class RoadUser;
struct ShownMessage;

// Whether the step asks the program to end.
bool AsksTheEnd(const Step& step);

// The offers of the two steps in the main window: while the fatigue
// database holds changes not saved (the question comes) or a value typed
// into a cell of its editor is in hand (taken first, it may be a change),
// and now and then during long work (the work stops and the program ends).
void EndOffers(FormMain& main, std::vector<Offer>& offers);

// Whether the program is on screen and working (its main window loaded, a
// window on show, no end pending, no work left running after the step);
// `why` says what is not so.
bool OnScreenAndWorking(RoadUser& user, std::string& why);
// Whether the program is gone: its end reached, nothing loaded or on show,
// no work running or pending.
bool Gone(RoadUser& user, std::string& why);

// Right after a step that asked the program to end, its question answered:
// what is wrong with the program then, "" nothing. It is on screen and
// working (during long work: the work still runs, not asked to stop), or
// gone, or, asked during long work, to end once the work has stopped.
std::string StateAfterTheEndWasAsked(RoadUser& user, bool duringWork);

// The failure "end" where a step that asked the program to end (or one
// done during its work) left it neither on screen and working nor gone,
// where the question of the end came only after the work it was asked
// during had stopped, where a message came once the program was to end, or
// where the user found it otherwise right after an answer (`afterAnswers`,
// StateAfterTheEndWasAsked).
MaybeFailure EndFault(RoadUser& user, const Step& step, const std::vector<ShownMessage>& said,
                      const std::vector<std::string>& afterAnswers = {});

}  // namespace roads
