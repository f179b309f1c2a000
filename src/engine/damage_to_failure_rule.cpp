#include "engine/damage_to_failure_rule.h"

#include <cmath>

#include "shell/user_messages.h"

std::string DamageToFailureRefusal(double d) {
  if (std::isnan(d)) return "(DTF too small)";
  if (!(d > 0)) return BoundCrossed(d, 0, "(DTF < 0)");
  if (!(d < 10)) return BoundCrossed(d, 10, "(DTF >10)");
  return "";
}
