#pragma once

// A value on show that Calculate refuses: the loading definition changed
// after the value was typed (a constant amplitude given by its minimum,
// then a master curve over the load level, whose lower end implies a
// negative mean), so that the box shows a value it would refuse typed
// again. Calculate refuses it with the box's own message and opens the box;
// the value on show is the value judged.

#include <optional>
#include <string>

#include "loading/loading_value_checks.h"

namespace roads {

struct ShownMessage;

// Whether `m`, shown when box `name` (`index`, -1 for a single box) was
// retyped with its own text, is the refusal that Calculate gives for that
// very box (`refusal`: RefusedLoadingValue of the job before the retype).
bool RefusedAsCalculateRefuses(const std::optional<LoadingValueRefusal>& refusal, const std::string& name, int index,
                               const ShownMessage& m);

}  // namespace roads
