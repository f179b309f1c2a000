#pragma once

// The cells of the material database's editor after every step: each shows
// the text it was filled with, or one its rule has taken or refilled, but
// the cell the user types in (on show, with the focus). A value typed and
// shown that no rule has judged would be lost unasked: the program ended,
// the editor closed, a job opened over it, another cell's rule sending the
// focus elsewhere. Asked to end with such a value in hand, the program takes
// it first (Exit and the close box are on offer then: end_steps.h).

#include "roads/road_failure.h"

class FormMain;

namespace roads {

class RoadUser;

// Whether the cell with the focus, on show, holds a text that no rule has
// judged yet.
bool TypedCellInHand(FormMain& main);

// The failure (check "typed cell") where a cell other than the one in hand
// shows a text that no rule has judged.
MaybeFailure TypedCellFault(RoadUser& user);

}  // namespace roads
