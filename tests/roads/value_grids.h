#pragma once

// The values a road types into each input box: a grid of values that the
// box takes, shown as typed (in either unit system: a stress typed in ksi
// is shown in ksi) or rounded where typed with more digits than the box
// shows, and values that it refuses, which a road types now and then. Texts
// hold commas, double quotes and blanks at their ends, as users type them.
// One row per box; a box without a row is not typed into.

#include <string>
#include <vector>

struct ProgramState;

namespace roads {

struct ValueGrid {
  std::vector<std::string> taken;
  std::vector<std::string> refused;
};

// The grid of box `name(index)` in the state at hand (the extension's first
// box holds Se'/Se or No' as the summary shows it); nullptr for a box that
// roads do not type into.
const ValueGrid* GridOf(const ProgramState& s, const std::string& name, int index);

}  // namespace roads
