/*
 * Judges one fatigue-database set by running its seven values through the S-N input checks in a
 * fixed order, and reports the first refusal along with the title of its input.
 */
#include "material/fatigue_set_checks.h"

#include "material/fatigue_db_records.h"
#include "material/sn_input_rules.h"
#include "platform/runtime/sng.h"

std::string FatigueSetRefusal(const FatigueDatabase& db, int b, int k, std::string& title) {
  struct Check {
    std::string reason;
    const char* title;
  };
  // All seven reasons are worked out before any is looked at, and the array's order decides which
  // refusal wins when several values fail.
  const Check checks[] = {
      {EnduranceLimitRefusal(SetEnduranceRange(db.FdbSe[b][k]), false, 0, 0, 0), kTitleEnduranceLimit},
      {EnduranceCyclesRefusal(db.FdbNo[b][k]), kTitleEnduranceCycles},
      {SnExponentRefusal(db.FdbM[b][k]), kTitleSnExponent},
      {SurvivalProbabilityRefusal(db.FdbPn[b][k]), kTitleSurvivalProbability},
      {StressRatioRefusal(db.FdbR[b][k]), kTitleStressRatio},
      {UltimateStrengthRefusal(db.FdbSu[b][k], 0), " Thickness Effect (Su)"},
      {YieldStrengthRefusal(db.FdbSy[b][k], db.FdbSu[b][k]), " Thickness Effect (Sy)"},
  };
  for (const Check& c : checks) {
    if (!c.reason.empty()) {
      title = c.title;
      return c.reason;
    }
  }
  return "";
}

// The doubling is done in double and narrowed by Sng, so an Se of 150 gives a range of 300.
float SetEnduranceRange(float se) { return Sng(2.0 * se); }
