#include "roads/found_roads.h"

namespace roads {

const std::vector<FoundRoad>& FoundRoads() {
  static const std::vector<FoundRoad> roads = {
      {"LowerEndOfALoadLevelMasterCurveShownAsSettled",
       // The lower end of the master curve showed the batch's range while
       // the calculation and the job took the typed range it was settled to.
       R"(road of seed 70297, 13 steps:
  1. click chk_beta_distrib "Distribution"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "beta"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Next "&Next"
  8. click Cmd_Load_Db_Next "&Next"
  9. click Cmd_Load_Db_OK "&Select"
  10. menu mnu_target "&Analysis > Define &Problem..."
  11. type "150" into DTSmaxt(1)
  12. click chk_master "Master Curve"
  13. click cmd_analysis_done "&OK"
)"},
      {"FeatureSpecimenAfterALocalApproachReportsItsOwnNotchFactor",
       // A local approach's Kt 1 stayed the reported notch factor of a feature
       // specimen committed next, which opened with its own mean-stress notch factor.
       R"(road of seed 40623, 11 steps:
  1. click chk_master "Master Curve"
  2. click chk_end_limit "Endurace Limit"
  3. click chk_beta_distrib "Distribution"
  4. click chk_local "Local Strs/Strn"
  5. click cmd_analysis_done "&OK"
  6. menu mnu_target "&Analysis > Define &Problem..."
  7. click chk_nominal "Nominal Strs/Strn"
  8. click chk_notched "Feature Specimen"
  9. click cmd_analysis_done "&OK"
  10. menu mnu_calculations "&Run > Check/Change &Input Data..."
  11. type "90" into SNset(1)
)"},
      {"FeatureSpecimenByNextAfterALocalApproachReportsItsOwnNotchFactor",
       // The same by Next with a distribution: the report kept the local
       // approach's Kt 1 where the reopened job shows the feature specimen's factor.
       R"(road of seed 304676, 7 steps:
  1. click chk_local "Local Strs/Strn"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_beta_distrib "Distribution"
  5. click chk_nominal "Nominal Strs/Strn"
  6. click chk_notched "Feature Specimen"
  7. click Cmd_analysis_next "&Run"
)"},
      {"PlainSpecimenInTheLocalApproachReportsTheKtOnShow",
       // The report's Kt (NS & MSE) was the factor typed into the feature
       // specimen's row, while the Kt box showed and the job reopened with Kt 3.
       R"(road of seed 301339, 6 steps:
  1. click Cmd_analysis_next "&Next"
  2. type "1" into DBmset(2)
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_local "Local Strs/Strn"
  5. click chk_ns_account "Account"
  6. click Cmd_analysis_next "&Next"
)"},
      {"PlainSpecimenCommittedByOkReportsTheKtOnShow",
       // The same by OK with a distribution: Kt (NS) reported the feature
       // specimen's factor, not the Kt on show.
       R"(road of seed 302122, 8 steps:
  1. click Cmd_analysis_next "&Next"
  2. type "1" into DBmset(2)
  3. menu mnu_target "&Analysis > Define &Problem..."
  4. click chk_unnotch "Plain Specimen"
  5. click chk_ns_account "Account"
  6. click chk_beta_distrib "Distribution"
  7. click chk_local "Local Strs/Strn"
  8. click cmd_analysis_done "&OK"
)"},
  };
  return roads;
}

}  // namespace roads
