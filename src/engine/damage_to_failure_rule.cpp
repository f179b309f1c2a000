/*
 * Checks a critical damage sum d against its bounds, and takes a calculated life to a new d: a
 * distribution is calculated again, while a history or a levelled loading reuses the damage sum
 * kept in the results.
 */
#include "engine/damage_to_failure_rule.h"

#include <cmath>

#include "engine/damage.h"
#include "engine/history_point.h"
#include "program_state.h"
#include "shell/user_messages.h"

std::string DamageToFailureRefusal(double d) {
  // NaN is tested first because it fails every comparison, so the !(d > 0) test would otherwise
  // report it as crossing 0.
  if (std::isnan(d)) return "(DTF too small)";
  if (!(d > 0)) return BoundCrossed(d, 0, "(DTF < 0)");
  if (!(d < 10)) return BoundCrossed(d, 10, "(DTF >10)");
  return "";
}

void RescaleLifeToDamageToFailure(ProgramState& s, Host& host) {
  Results& res = s.results;
  switch (s.analysisOptions.LoadingType) {
    case loading_type::kDistribution:
      CalcDamageDistribution(s, host);
      return;
    case loading_type::kHistory:
      res.InfiniteLifeFlag = 1;
      StoreHistoryLife(s, res.CountedCycleCount, LoopTotals{res.TotalDamage, res.MaxLevelDamage, true});
      return;
    default:
      res.InfiniteLifeFlag = 1;
      StoreLevelsLife(s, res.TotalDamage, true);
      return;
  }
}
